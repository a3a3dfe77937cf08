#pragma once
// The Qt face of ImStorDia (" Size and placing of image "): four labelled fields over an
// ImStorModel, with OK, Cancel and "Change Image". exec() gives the model's result codes.
#include <QDialog>
#include <array>

#include "drawing/shell/imstormodel.h"

class QLineEdit;

namespace shell {

class ImStorDia : public QDialog {
    Q_OBJECT
public:
    ImStorDia(ImStorModel& model, QWidget* parent = nullptr);

    // The field of a control id (102, 103, 104, 106), or nullptr.
    QLineEdit* field(int control) const;

private:
    void ok();

    ImStorModel& model_;
    std::array<QLineEdit*, 4> fields_{};
};

}  // namespace shell
