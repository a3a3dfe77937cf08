#pragma once
// The push buttons of the word dialogs: named "button<id>" after their control ids, and never
// the default merely for having the focus, so Enter keeps meaning the dialog's own default.
#include <QPushButton>
#include <QString>

namespace words {

inline QPushButton* dialogButton(const QString& text, int id, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("button%1").arg(id));
    b->setAutoDefault(false);
    return b;
}

}  // namespace words
