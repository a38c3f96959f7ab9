// The forms of the Setup and Diagnostics tabs, each bound to its page object: one place, so
// that a new tab is one line here.

#include "app/pages/DiagnosticsStatusPage.h"
#include "app/pages/GnssPage.h"
#include "app/pages/SentDataPage.h"
#include "views/DiagGnssTab.h"
#include "views/DiagSentTab.h"
#include "views/DiagStatusTab.h"
#include "views/DiagnosticsWiring.h"
#include "views/MainForm.h"
#include "views/PlaceholderPages.h"

void TMainForm::CreateTabs() {
    auto* status = new TDiagnosticsStatusPage(m_controller, this);
    auto* gnss = new TGnssPage(m_controller, this);
    auto* sent = new TSentDataPage(m_controller, this);
    auto* statusTab = new TDiagStatusTab(*status);
    auto* receivedTab = new TDiagReceivedTab(m_controller, *status);
    m_diagnostics->SetTabContent(TDiagTab::Status, statusTab);
    m_diagnostics->SetTabContent(TDiagTab::Gnss, new TDiagGnssTab(*gnss));
    m_diagnostics->SetTabContent(TDiagTab::SentData, new TDiagSentTab(*sent));
    m_diagnostics->SetTabContent(TDiagTab::ReceivedData, receivedTab);
    WireDiagnostics(*this, {status, gnss, sent, statusTab, receivedTab});
}
