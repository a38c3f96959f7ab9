/*
 * Builds the three tabbed pages from their generated forms and lets callers put a content widget
 * into any of their tabs. SetTabPageContent hides a tab page's placeholder labels, removes the
 * page's margins and appends a frameless, resizable scroll area holding the content to the page's
 * layout. On a language change each page re-runs its form's retranslation through RetranslateForm.
 * The Setup page then sets its module tab title again, so the LAN or Wi-Fi choice wins over
 * whatever the retranslation wrote.
 */
#include "views/PlaceholderPages.h"

#include "ui_DiagnosticsPage.h"
#include "ui_MessengerPage.h"
#include "ui_SetupPage.h"
#include "views/Styles.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>

void SetTabPageContent(QTabWidget* tabs, int index, QWidget* content) {
    // An index outside the tab widget makes widget() return null; that case and a null content
    // both return before anything changes.
    QWidget* page = tabs->widget(index);
    if (!page || !content) return;
    // The short line stays hidden rather than deleted: the form's retranslation still sets it.
    for (QLabel* placeholder : page->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (placeholder->objectName().endsWith(u"_Placeholder")) placeholder->hide();
    // The form must give each tab page a layout; the margins go to zero so the scroll area meets
    // the tab's edges.
    page->layout()->setContentsMargins(0, 0, 0, 0);
    // A form larger than the smallest window scrolls instead of squeezing its labels.
    auto* scroll = new QScrollArea(page);
    // For example, content named "TabContent_DiagnosticsRadar" gets a scroll area named
    // "TabContent_DiagnosticsRadar_Scroll".
    scroll->setObjectName(content->objectName() + QStringLiteral("_Scroll"));
    scroll->setProperty("tabPage", true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A resizable scroll area stretches the content to the viewport and shows scroll bars only
    // when the content's minimum size is larger.
    scroll->setWidgetResizable(true);
    // With no background fill on the viewport, the tab page's own background shows behind the
    // content.
    scroll->viewport()->setAutoFillBackground(false);
    // The scroll area becomes the content's parent and deletes it with the tab.
    scroll->setWidget(content);
    page->layout()->addWidget(scroll);
}

TSetupPage::TSetupPage(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::SetupPage>()) {
    ui->setupUi(this);
}
TSetupPage::~TSetupPage() = default;
void TSetupPage::SetModuleLan(bool lan) {
    // The flag is kept because changeEvent must apply it again after each retranslation.
    m_moduleLan = lan;
    showModuleTabText();
}
void TSetupPage::showModuleTabText() {
    // The TSetupTab value doubles as the tab's index in the form.
    ui->TabControl_Setup->setTabText(int(TSetupTab::WiFiG1), m_moduleLan ? tr("LAN") : tr("Wi-Fi"));
}
void TSetupPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    showModuleTabText();
}
QTabWidget* TSetupPage::tabs() const {
    return ui->TabControl_Setup;
}
void TSetupPage::SetTabContent(TSetupTab tab, QWidget* content) {
    SetTabPageContent(ui->TabControl_Setup, int(tab), content);
}

TDiagnosticsPage::TDiagnosticsPage(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::DiagnosticsPage>()) {
    ui->setupUi(this);
}
TDiagnosticsPage::~TDiagnosticsPage() = default;
void TDiagnosticsPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateForm(this, [this] { ui->retranslateUi(this); });
}
QTabWidget* TDiagnosticsPage::tabs() const {
    return ui->TabControl_Diagnostics;
}
void TDiagnosticsPage::SetTabContent(TDiagTab tab, QWidget* content) {
    SetTabPageContent(ui->TabControl_Diagnostics, int(tab), content);
}

TMessengerPage::TMessengerPage(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::MessengerPage>()) {
    ui->setupUi(this);
}
TMessengerPage::~TMessengerPage() = default;
void TMessengerPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateForm(this, [this] { ui->retranslateUi(this); });
}

QTabWidget* TMessengerPage::tabs() const {
    return ui->TabControl_Messenger;
}
void TMessengerPage::SetTabContent(TTab tab, QWidget* content) {
    SetTabPageContent(ui->TabControl_Messenger, int(tab), content);
}
