// The forms of the Setup and Diagnostics tabs, each bound to its page object: one place, so
// that a new tab is one line here.

#include "views/MainForm.h"

#include "app/Controller.h"
#include "app/pages/AdminMode.h"
#include "app/pages/AlarmPages.h"
#include "app/pages/CloudPage.h"
#include "app/pages/DiagnosticsStatusPage.h"
#include "app/pages/FlashPage.h"
#include "app/pages/GnssPage.h"
#include "app/pages/InterfacesPage.h"
#include "app/pages/RadarPage.h"
#include "app/pages/SentDataPage.h"
#include "app/pages/TransmitterPage.h"
#include "app/pages/WiFiModulePage.h"
#include "app/pages/WiFiStationPage.h"
#include "ui_MainForm.h"
#include "views/AdminTab.h"
#include "views/AlarmTabs.h"
#include "views/CloudTab.h"
#include "views/DiagGnssTab.h"
#include "views/DiagSentTab.h"
#include "views/DiagStatusTab.h"
#include "views/DiagnosticsWiring.h"
#include "views/FlashTab.h"
#include "views/InterfacesTab.h"
#include "views/PlaceholderPages.h"
#include "views/RadarTab.h"
#include "views/Styles.h"
#include "views/TransmitterTab.h"
#include "views/WiFiG1Tab.h"
#include "views/WiFiG2Tab.h"

// Each page object is built with m_controller, and the setup pages also with *m_popup, so m_popup
// must be set before this runs. Every page is created before its tab widget, because the tab
// receives the page by reference. The finished tab is handed to the Setup or Diagnostics container
// under its enum slot.
void TMainForm::CreateTabs() {
    // Long operations of a tab (format, module reset) speak in the status bar.
    const auto statusText = [this](const QString& text, const QString& tone) {
        ui->Label_StatusBar_Connection->setText(text);
        SetStyleProperty(ui->Label_StatusBar_Connection, "tone", tone);
    };
    auto* flash = new TFlashPage(m_controller, *m_popup, this);
    connect(flash, &TFlashPage::connectionStatus, this, statusText);
    m_setup->SetTabContent(TSetupTab::Flash, new TFlashTab(*flash));
    auto* module = new TWiFiModulePage(m_controller, *m_popup, this);
    connect(module, &TWiFiModulePage::connectionStatus, this, statusText);
    auto* moduleTab = new TWiFiG1Tab(*module);
    m_setup->SetTabContent(TSetupTab::WiFiG1, moduleTab);
    // The supply is read once a second: the USB programming mode note follows it.
    connect(&m_controller, &TKoraController::clockTicked, moduleTab, [this, moduleTab] {
        moduleTab->ShowUsbPowerNote(m_controller.KORA_Connected && m_controller.bUSBPowerOnly);
    });
    m_setup->SetTabContent(TSetupTab::WiFiG2,
                           new TWiFiG2Tab(*new TWiFiStationPage(m_controller, *m_popup, this)));
    m_setup->SetTabContent(TSetupTab::Interfaces,
                           new TInterfacesTab(*new TInterfacesPage(m_controller, *m_popup, this)));
    m_setup->SetTabContent(TSetupTab::AisTransmitter, new TTransmitterTab(*new TTransmitterPage(
                                                          m_controller, *m_popup, this)));
    // The CPA and anchor pages are kept in locals because each one also drives a status bar mark
    // through BindAlarmMark, besides filling its tab.
    auto* cpa = new TCpaPage(m_controller, *m_popup, this);
    m_setup->SetTabContent(TSetupTab::Cpa, new TCpaTab(*cpa));
    BindAlarmMark(ui->Label_StatusBar_CPA_UNI, *cpa);
    auto* anchor = new TAnchorPage(m_controller, *m_popup, this);
    m_setup->SetTabContent(TSetupTab::Anchor, new TAnchorTab(*anchor));
    BindAlarmMark(ui->Label_StatusBar_Anchor_UNI, *anchor);
    // The cloud, admin and radar pages are stored in members; the other pages here are held only
    // in locals.
    m_cloud = new TCloudPage(m_controller, this);
    m_setup->SetTabContent(TSetupTab::Cloud, new TCloudTab(m_controller, *m_cloud));
    m_admin = new TAdminMode(m_controller, *m_popup, this);
    m_setup->SetTabContent(TSetupTab::Admin, new TAdminTab(m_controller, *m_admin));
    // One status page backs two tabs, Status and Received data. The status, GNSS and sent-data
    // pages and the two status-driven tabs stay in locals so they can be wired together at the
    // end.
    auto* status = new TDiagnosticsStatusPage(m_controller, this);
    auto* gnss = new TGnssPage(m_controller, this);
    auto* sent = new TSentDataPage(m_controller, this);
    auto* statusTab = new TDiagStatusTab(*status);
    auto* receivedTab = new TDiagReceivedTab(m_controller, *status);
    m_diagnostics->SetTabContent(TDiagTab::Status, statusTab);
    m_diagnostics->SetTabContent(TDiagTab::Gnss, new TDiagGnssTab(*gnss));
    m_diagnostics->SetTabContent(TDiagTab::SentData, new TDiagSentTab(*sent));
    m_diagnostics->SetTabContent(TDiagTab::ReceivedData, receivedTab);
    m_radar = new TRadarPage(m_controller, this);
    m_diagnostics->SetTabContent(TDiagTab::Radar, new TRadarTab(*m_radar));
    // WireDiagnostics gets this form and the five diagnostics objects in one call. It runs last,
    // after every diagnostics tab has its content.
    WireDiagnostics(*this, {status, gnss, sent, statusTab, receivedTab});
}
