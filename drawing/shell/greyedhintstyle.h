#pragma once
// The style of the program's menus: greyed entries can be highlighted like the others, so
// moving over one shows its status-bar hint too (the toolkit's own styles skip them).
#include <QProxyStyle>

namespace shell {

class GreyedHintStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace shell
