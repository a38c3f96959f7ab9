#include "views/PlaceholderPages.h"

#include "ui_DiagnosticsPage.h"
#include "ui_MessengerPage.h"
#include "ui_SetupPage.h"

TSetupPage::TSetupPage(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::SetupPage>()) {
    ui->setupUi(this);
}
TSetupPage::~TSetupPage() = default;
QTabWidget* TSetupPage::tabs() const {
    return ui->TabControl_Setup;
}

TDiagnosticsPage::TDiagnosticsPage(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::DiagnosticsPage>()) {
    ui->setupUi(this);
}
TDiagnosticsPage::~TDiagnosticsPage() = default;
QTabWidget* TDiagnosticsPage::tabs() const {
    return ui->TabControl_Diagnostics;
}

TMessengerPage::TMessengerPage(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::MessengerPage>()) {
    ui->setupUi(this);
}
TMessengerPage::~TMessengerPage() = default;
