// The forms of the Setup and Diagnostics tabs, each bound to its page object: one place, so
// that a new tab is one line here.

#include "views/MainForm.h"

#include "app/pages/AdminMode.h"
#include "app/pages/CloudPage.h"
#include "views/AdminTab.h"
#include "views/CloudTab.h"
#include "views/PlaceholderPages.h"

void TMainForm::CreateTabs() {
    m_cloud = new TCloudPage(m_controller, this);
    m_setup->SetTabContent(TSetupTab::Cloud, new TCloudTab(m_controller, *m_cloud));
    m_admin = new TAdminMode(m_controller, *m_popup, this);
    m_setup->SetTabContent(TSetupTab::Admin, new TAdminTab(m_controller, *m_admin));
}
