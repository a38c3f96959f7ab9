// The forms of the Setup and Diagnostics tabs, each bound to its page object: one place, so
// that a new tab is one line here.

#include "app/pages/FlashPage.h"
#include "app/pages/WiFiModulePage.h"
#include "app/pages/WiFiStationPage.h"
#include "ui_MainForm.h"
#include "views/FlashTab.h"
#include "views/MainForm.h"
#include "views/PlaceholderPages.h"
#include "views/Styles.h"
#include "views/WiFiG1Tab.h"
#include "views/WiFiG2Tab.h"

void TMainForm::CreateTabs() {
    // Long operations of a tab (format, module reset) speak in the status bar.
    const auto status = [this](const QString& text, const QString& tone) {
        ui->Label_StatusBar_Connection->setText(text);
        SetStyleProperty(ui->Label_StatusBar_Connection, "tone", tone);
    };
    auto* flash = new TFlashPage(m_controller, *m_popup, this);
    connect(flash, &TFlashPage::connectionStatus, this, status);
    m_setup->SetTabContent(TSetupTab::Flash, new TFlashTab(*flash));
    auto* module = new TWiFiModulePage(m_controller, *m_popup, this);
    connect(module, &TWiFiModulePage::connectionStatus, this, status);
    m_setup->SetTabContent(TSetupTab::WiFiG1, new TWiFiG1Tab(*module));
    m_setup->SetTabContent(TSetupTab::WiFiG2,
                           new TWiFiG2Tab(*new TWiFiStationPage(m_controller, *m_popup, this)));
}
