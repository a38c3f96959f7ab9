// The forms of the Setup and Diagnostics tabs, each bound to its page object: one place, so
// that a new tab is one line here.

#include "app/pages/AlarmPages.h"
#include "app/pages/InterfacesPage.h"
#include "app/pages/TransmitterPage.h"
#include "ui_MainForm.h"
#include "views/AlarmTabs.h"
#include "views/InterfacesTab.h"
#include "views/MainForm.h"

#include "app/pages/AdminMode.h"
#include "app/pages/CloudPage.h"
#include "views/AdminTab.h"
#include "views/CloudTab.h"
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
    m_cloud = new TCloudPage(m_controller, this);
    m_setup->SetTabContent(TSetupTab::Cloud, new TCloudTab(m_controller, *m_cloud));
    m_admin = new TAdminMode(m_controller, *m_popup, this);
    m_setup->SetTabContent(TSetupTab::Admin, new TAdminTab(m_controller, *m_admin));
}
