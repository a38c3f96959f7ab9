// The forms of the Setup and Diagnostics tabs, each bound to its page object: one place, so
// that a new tab is one line here.

#include "app/pages/AlarmPages.h"
#include "app/pages/InterfacesPage.h"
#include "app/pages/TransmitterPage.h"
#include "ui_MainForm.h"
#include "views/AlarmTabs.h"
#include "views/InterfacesTab.h"
#include "views/MainForm.h"
#include "views/PlaceholderPages.h"
#include "views/TransmitterTab.h"

void TMainForm::CreateTabs() {
    m_setup->SetTabContent(TSetupTab::Interfaces,
                           new TInterfacesTab(*new TInterfacesPage(m_controller, *m_popup, this)));
    m_setup->SetTabContent(TSetupTab::AisTransmitter, new TTransmitterTab(*new TTransmitterPage(
                                                          m_controller, *m_popup, this)));
    auto* cpa = new TCpaPage(m_controller, *m_popup, this);
    m_setup->SetTabContent(TSetupTab::Cpa, new TCpaTab(*cpa));
    BindAlarmMark(ui->Label_StatusBar_CPA_UNI, *cpa);
    auto* anchor = new TAnchorPage(m_controller, *m_popup, this);
    m_setup->SetTabContent(TSetupTab::Anchor, new TAnchorTab(*anchor));
    BindAlarmMark(ui->Label_StatusBar_Anchor_UNI, *anchor);
}
