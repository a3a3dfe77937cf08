#include "setup/wizard/pages/tfrmbackground.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/qtcp1252.h"
#include "setup/common/languages.h"
#include "setup/common/texts.h"
#include "setup/wizard/pages/restorewhenminimised.h"

namespace wizard::pages {

TfrmBackground::TfrmBackground(QWidget* parent) : QWidget(parent) {
    setObjectName("TfrmBackground");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The application's title, as task lists show it. Not the application display name: the
    // toolkit would append that to every caption.
    setWindowTitle(platform::qtFromCp1252(uiTexts().applicationTitle));
    RestoreWhenMinimised::install(this, false);
    // Selected by object name: a class selector would have to spell the namespace.
    setStyleSheet("#TfrmBackground, #panTitle { background-color: navy; }");
    setAttribute(Qt::WA_StyledBackground);
    titlePanel = new QWidget(this);
    titlePanel->setObjectName("panTitle");
    titlePanel->setAttribute(Qt::WA_StyledBackground);
    titlePanel->setFixedHeight(121);
    titleLabel = new QLabel(platform::qtFromCp1252(uiTexts().backdropTitle), titlePanel);
    titleLabel->setObjectName("lbTitle");
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setStyleSheet("color: white;");
    QFont font("Times New Roman");
    font.setBold(true);
    if (knownLanguage(UiLanguage) == German) {
        font.setPointSize(26);
    } else {
        font.setPixelSize(37);
    }
    titleLabel->setFont(font);
}

void TfrmBackground::showEvent(QShowEvent* event) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->geometry());
    }
    titlePanel->setGeometry(0, 0, width(), 121);
    titleLabel->setGeometry(0, 0, width(), 121);
    QWidget::showEvent(event);
}

void TfrmBackground::closeEvent(QCloseEvent* event) {
    emit closed();
    QWidget::closeEvent(event);
}

}  // namespace wizard::pages
