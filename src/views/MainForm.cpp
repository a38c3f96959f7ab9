/*
 * Builds the main window around the controller. The constructor creates the pages, pop-ups and
 * messenger objects, places them in the tab holders, and connects the navigation buttons, status
 * bar panels and controller signals. The shown page travels both ways: the tab handlers report it
 * with SetPageShown, and syncPageFromController applies the controller's page with m_syncing set,
 * so that echo is not reported back. SetConnectionState, SetBusy, ApplyDeviceType and
 * ShowAdminMode turn controller state into enabled buttons, visible tabs and status marks. The
 * first show runs FormShow, which starts the controller; closing waits for the controller's
 * callback.
 */
#include "views/MainForm.h"

#include "app/Controller.h"
#include "app/config/ConfigPage.h"
#include "app/messenger/Messenger.h"
#include "app/pages/AdminMode.h"
#include "app/pages/CloudPage.h"
#include "app/pages/ConnectionTexts.h"
#include "app/pages/DeviceInfo.h"
#include "app/pages/FirmwareUpdater.h"
#include "app/pages/InformationPopup.h"
#include "app/pages/RadarPage.h"
#include "app/pages/StaticDataPage.h"
#include "share/SharingControl.h"
#include "ui_ConnectionPage.h"
#include "ui_MainForm.h"
#include "views/AlarmTabs.h"
#include "views/BaseInputPage.h"
#include "views/ConnectionPage.h"
#include "views/InformationPopupDialog.h"
#include "views/Lamp.h"
#include "views/MessengerTabs.h"
#include "views/MessengerWiring.h"
#include "views/PlaceholderPages.h"
#include "views/RecordPanel.h"
#include "views/SharingPanel.h"
#include "views/StartPage.h"
#include "views/Styles.h"
#include "views/SvgIcon.h"
#include "views/TargetWindows.h"
#include "views/VerInfoPopup.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

namespace {

// The smallest size of the content area. Pages taller than this are the reason addPage can wrap
// them in a scroll area.
constexpr int kMinWidth = 640;
constexpr int kMinHeight = 480;

/// `scrolled`: a page taller than the smallest window scrolls instead of squeezing its form
/// (the Setup and Diagnostics pages scroll in each tab).
void addPage(QWidget* holder, QWidget* page, bool scrolled = false) {
    if (!scrolled) {
        holder->layout()->addWidget(page);
        return;
    }
    // The scroll area takes the holder's name plus "_Scroll" and carries the dynamic property
    // tabPage. It resizes the page with its viewport, and its viewport paints no background of its
    // own, so the holder's background shows through.
    auto* scroll = new QScrollArea(holder);
    scroll->setObjectName(holder->objectName() + QStringLiteral("_Scroll"));
    scroll->setProperty("tabPage", true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(page);
    holder->layout()->addWidget(scroll);
}

} // namespace

TMainForm::TMainForm(TKoraController& controller, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::MainForm>()), m_controller(controller) {
    // setupUi comes first: every ui-> member used below is created by it.
    ui->setupUi(this);
    ui->Content->setMinimumSize(kMinWidth, kMinHeight);
    setWindowIcon(SvgIcon(QStringLiteral("kora-tool")));

    // The popup must exist before the dialog and the static data page, both of which are given
    // *m_popup.
    m_popup = new TInformationPopup(controller, this);
    m_popupDialog = new TInformationPopupDialog(*m_popup, this);
    m_staticData = new TStaticDataPage(controller, *m_popup, this);

    // These pages start without a parent. The layout or scroll area in addPage reparents each one
    // to its holder.
    m_start = new TStartPage;
    m_connection = new TConnectionPage(controller);
    m_baseInput = new TBaseInputPage(*m_staticData);
    m_setup = new TSetupPage;
    m_diagnostics = new TDiagnosticsPage;
    m_messenger = new TMessengerPage;
    addPage(ui->MainTab_Start, m_start);
    addPage(ui->MainTab_Connection, m_connection, true);
    addPage(ui->MainTab_BaseInput, m_baseInput, true);
    addPage(ui->MainTab_Setup, m_setup);
    addPage(ui->MainTab_Diagnostics, m_diagnostics);
    addPage(ui->MainTab_Messenger, m_messenger);
    // m_config is created before m_verInfo, which is handed *m_config.
    m_config = new TConfigPage(controller, this);
    m_verInfo = new TVerInfoPopup(controller, *m_config, this);
    connect(m_verInfo, &TVerInfoPopup::message, m_popup, &TInformationPopup::Show);
    CreateTabs();
    m_targets = new TTargetWindows(controller, this);
    m_messengerState = new TMessenger(controller, this);
    WireMessenger(*m_messengerState, *m_messenger, *m_targets);
    // The radar marks the same buddies as the ship list and the map.
    const auto markBuddies = [this] {
        // Each buddy's MMSI goes into a set, so duplicates collapse. The whole set replaces the
        // radar's marks in one call.
        QSet<std::int32_t> mmsis;
        for (const TBuddy& buddy : m_messengerState->Buddies().Buddies())
            mmsis.insert(buddy.MMSI);
        m_radar->SetBuddies(mmsis);
    };
    connect(m_messengerState, &TMessenger::buddiesChanged, this, markBuddies);
    // Runs once now, so buddies already present are marked before any buddiesChanged arrives.
    markBuddies();
    m_banner = new TNotifyBanner(ui->Content);
    // Index 0 puts the banner above everything else in the content layout. The cast requires
    // Layout_Content to be a box layout.
    static_cast<QBoxLayout*>(ui->Layout_Content)->insertWidget(0, m_banner);
    m_notifier = new TNotifier(*m_messengerState, m_banner, this);
    connect(m_banner, &TNotifyBanner::opened, this, [this] {
        m_banner->hide();
        // The tab follows the last notification: Buddies after a BuddyInRange event, History for
        // anything else. ShowPage then runs MessengerTabShown, which marks texts read only on
        // History.
        m_messenger->tabs()->setCurrentIndex(m_lastNotifyBuddy ? TMessengerPage::Buddies
                                                               : TMessengerPage::History);
        ShowPage(TMainPage::Messenger);
    });
    connect(m_messengerState, &TMessenger::notify, this, [this](const TNotification& n) {
        // Kept only for the banner's opened handler, which reads it later.
        m_lastNotifyBuddy = n.Event == TNotifyEvent::BuddyInRange;
    });
    connect(m_messengerState, &TMessenger::unreadChanged, this, [this](int count) {
        ShowMessengerUnread(count);
        // Texts that arrive while the user reads the history are read.
        if (count > 0 && isActiveWindow()) MessengerTabShown();
    });
    connect(m_messengerState, &TMessenger::problem, this,
            [this](const QString& text) { m_popup->Show(tr("Error!"), text); });
    // Switching the messenger's inner tabs to History also marks the texts read, but only while
    // the Messenger page is in front.
    connect(m_messenger->tabs(), &QTabWidget::currentChanged, this, &TMainForm::MessengerTabShown);
    m_sharing = new TSharingControl(controller, nullptr, this);
    // The sharing panel and then the record panel are appended to the Connection page's data
    // layout, in that order.
    m_connection->form().Layout_Connection_Data->addWidget(new TSharingPanel(*m_sharing));
    m_connection->form().Layout_Connection_Data->addWidget(new TRecordPanel(controller));
    // Both shortcuts belong to this window, so they act while it is the active window.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this, this, &TMainForm::ShowShipList);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), this, this, &TMainForm::ShowMap);

    // Navigation.
    const QColor navInk(0xE8, 0xEE, 0xF4);
    const struct {
        QToolButton* button;
        const char* icon;
    } icons[] = {{ui->Button_Connection, "nav-connection"}, {ui->Button_BaseInput, "nav-basic-setup"},
                 {ui->Button_Setup, "nav-setup"},           {ui->Button_Diagnostics, "nav-diagnostics"},
                 {ui->Button_Messenger, "nav-messenger"},   {ui->Button_Admin, "nav-setup"},
                 {ui->Button_Info, "nav-info"}};
    // Each navigation button gets its icon tinted in navInk. The Admin button reuses the Setup
    // icon.
    for (const auto& i : icons)
        i.button->setIcon(SvgIcon(QString::fromLatin1(i.icon), navInk));
    connect(ui->Button_Connection, &QToolButton::clicked, this, [this] {
        ShowPage(TMainPage::Connection);
        // Only the Connection button also asks the page to enable its selected group after showing
        // it.
        m_connection->EnableSelectedGroup();
    });
    // The start page's request clicks the Connection button, so it runs the same lambda. A
    // disabled button ignores click().
    connect(m_start, &TStartPage::connectRequested, ui->Button_Connection, &QToolButton::click);
    connect(ui->Button_BaseInput, &QToolButton::clicked, this,
            [this] { ShowPage(TMainPage::StaticData); });
    connect(ui->Button_Setup, &QToolButton::clicked, this, [this] {
        {
            // The tab is reset with signals blocked, so TabControl_SetupChange does not report tab
            // 0. ShowPage then picks the first visible tab and reports the whole page once.
            const QSignalBlocker block(m_setup->tabs());
            m_setup->tabs()->setCurrentIndex(0);
        }
        ShowPage(TMainPage::Setup);
    });
    connect(ui->Button_Diagnostics, &QToolButton::clicked, this, [this] {
        {
            const QSignalBlocker block(m_diagnostics->tabs());
            m_diagnostics->tabs()->setCurrentIndex(0);
        }
        ShowPage(TMainPage::Diagnostics);
    });
    connect(ui->Button_Messenger, &QToolButton::clicked, this,
            [this] { ShowPage(TMainPage::Messenger); });
    connect(ui->Button_Admin, &QToolButton::clicked, this,
            [this] { ShowSetupTab(TSetupTab::Admin); });
    // A left click opens the version popup. The filter installed next watches the same button for
    // the Alt right-press.
    connect(ui->Button_Info, &QToolButton::clicked, m_verInfo, &TVerInfoPopup::Popup);
    ui->Button_Info->installEventFilter(this);

    connect(ui->TabControl_Main, &QStackedWidget::currentChanged, this,
            &TMainForm::TabControl_MainChange);
    // Tab changes inside Setup and Diagnostics report only their own field of the shown page.
    connect(m_setup->tabs(), &QTabWidget::currentChanged, this, &TMainForm::TabControl_SetupChange);
    connect(m_diagnostics->tabs(), &QTabWidget::currentChanged, this,
            &TMainForm::TabControl_DiagnosticsChange);

    // The status bar leads to the pages its panels speak of.
    const struct {
        TClickablePanel* panel;
        std::function<void()> go;
    } panels[] = {
        {ui->Panel_StatusBar_Anchor, [this] { ShowSetupTab(TSetupTab::Anchor); }},
        {ui->Panel_StatusBar_CPA, [this] { ShowSetupTab(TSetupTab::Cpa); }},
        {ui->Panel_StatusBar_Device, [this] { ShowDiagnosticsTab(TDiagTab::Status); }},
        {ui->Panel_StatusBar_GNSS, [this] { ShowDiagnosticsTab(TDiagTab::Gnss); }},
        {ui->Panel_StatusBar_Messenger, [this] { ShowPage(TMainPage::Messenger); }},
        {ui->Panel_StatusBar_Admin, [this] { ShowPage(TMainPage::Messenger); }},
        {ui->Panel_StatusBar_MIOT, [this] { ShowSetupTab(TSetupTab::Cloud); }},
        {ui->Panel_StatusBar_CloudConnection, [this] { ShowSetupTab(TSetupTab::Cloud); }},
    };
    // Each panel's clicked signal gets its own copy of the std::function from the table.
    for (const auto& p : panels)
        connect(p.panel, &TClickablePanel::clicked, this, p.go);

    // The controller's state.
    connect(&controller, &TKoraController::connectionStateChanged, this,
            &TMainForm::SetConnectionState);
    // Busy, device type, shown page and navigation unlock all arrive as signals; the handlers
    // below turn them into widget state.
    connect(&controller, &TKoraController::busyChanged, this, &TMainForm::SetBusy);
    connect(&controller, &TKoraController::deviceTypeChanged, this, &TMainForm::ApplyDeviceType);
    connect(&controller, &TKoraController::pageShownChanged, this,
            &TMainForm::syncPageFromController);
    connect(&controller, &TKoraController::navigationUnlocked, this, &TMainForm::UnlockNavigation);
    // A factory reset asked for in the version popup goes straight to the controller, with nothing
    // from this window in between.
    connect(m_verInfo, &TVerInfoPopup::factoryResetRequested, &controller,
            &TKoraController::ResetDevice);
    connect(m_verInfo, &TVerInfoPopup::firmwareUpdateRequested, this,
            &TMainForm::startFirmwareUpdate);

    // Alt with the right button on the anchor or the cloud panel: the administrator mode.
    for (TClickablePanel* panel : {ui->Panel_StatusBar_Anchor, ui->Panel_StatusBar_MIOT})
        connect(panel, &TClickablePanel::pressed, this,
                [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
                    m_admin->Gesture(button, button, modifiers);
                });
    // A change of administrator mode redraws the admin controls. A cloud state change redraws only
    // the cloud marks.
    connect(m_admin, &TAdminMode::adminModeChanged, this, &TMainForm::ShowAdminMode);
    connect(m_cloud, &TCloudPage::stateChanged, this, &TMainForm::ShowCloudState);
}

// Defaulted here rather than in the header because Ui::MainForm is complete only in this file. The
// unique_ptr needs the full type to delete it.
TMainForm::~TMainForm() = default;

// --- start-up ----------------------------------------------------------------------------------

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show runs FormShow. Showing the window again after a hide or minimise does
    // not restart the controller.
    if (m_shown) return;
    m_shown = true;
    FormShow();
}

void TMainForm::FormShow() {
    setWindowTitle(MainWindowCaption(QStringLiteral(KORA_VERSION)));
    // Pieces that only some device groups have wait for the transponder to say which it is.
    ui->Panel_StatusBar_MIOT->hide();
    ui->Panel_StatusBar_CloudConnection->hide();
    ui->Panel_StatusBar_Admin->hide();
    ShowMessengerUnread(m_messengerState->UnreadCount());
    ui->Button_Admin->hide();
    ui->CornerButton_Admin->hide();
    ui->Rectangle_LED->hide();
    m_setup->tabs()->setTabVisible(int(TSetupTab::Admin), false);
    // If Start is already current, setCurrentIndex emits no currentChanged. TabControl_MainChange
    // is then called directly, so it runs exactly once either way.
    if (ui->TabControl_Main->currentIndex() != int(TMainPage::Start))
        ui->TabControl_Main->setCurrentIndex(int(TMainPage::Start));
    else
        TabControl_MainChange();
    // Listing the serial ports asks the system and takes a while: after the first paint.
    QTimer::singleShot(0, m_connection, &TConnectionPage::RefreshComPorts);
    // The controller is started last, once the window is in its start state.
    m_controller.Start();
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Only gaining activation calls FormActivate; losing it does nothing.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_controller.FormActivate();
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void TMainForm::retranslate() {
    // The form's own texts come back in the new language; what this window put there from code
    // (the caption, the status bar) is put there again. The pages and tabs do the same in theirs.
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    // Before the first show the caption is left for FormShow to set.
    if (m_shown) setWindowTitle(MainWindowCaption(QStringLiteral(KORA_VERSION)));
    showConnectionText();
    ShowMessengerUnread(m_messengerState->UnreadCount());
    // An alarm mark without a name has no state to tell (no transponder).
    for (QLabel* mark : {ui->Label_StatusBar_Anchor_UNI, ui->Label_StatusBar_CPA_UNI})
        if (!mark->accessibleName().isEmpty()) NameAlarmMark(mark);

    // Connected, the cloud marks get their real names in the new language; otherwise they get the
    // names for an unknown state.
    if (m_controller.KORA_Connected)

        ShowCloudState();
    else
        showCloudUnknown();
}

// --- messenger ---------------------------------------------------------------------------------

void TMainForm::OpenMessenger(const QString& folder) {
    m_messengerState->Open(folder);
    const QStringList problems = m_messengerState->Problems();
    // Each problem becomes one line of a single popup. An empty list shows nothing.
    if (!problems.isEmpty()) m_popup->Show(tr("Error!"), problems.join(u'\n'));
}

void TMainForm::ShowMessengerUnread(int count) {
    // The panel is shown on every call, even at zero. Example: count 3 gives "✉ 3 new" in yellow
    // and a plural accessible name; count 0 gives "Messenger" with no tone.
    ui->Panel_StatusBar_Messenger->show();
    // Short enough for the status bar of the smallest window; the panel's name says the rest.
    ui->Label_StatusBar_Messenger->setText(count > 0 ? tr("✉ %1 new").arg(count) : tr("Messenger"));
    SetStyleProperty(ui->Label_StatusBar_Messenger, "tone",
                     count > 0 ? QStringLiteral("yellow") : QString());
    ui->Panel_StatusBar_Messenger->setAccessibleName(
        count > 0 ? tr("Messenger, %n unread safety messages", nullptr, count) : tr("Messenger"));
}

void TMainForm::MessengerTabShown() {
    // Both conditions must hold: the Messenger page in front and its History tab current.
    if (ui->TabControl_Main->currentIndex() == int(TMainPage::Messenger) &&
        m_messenger->tabs()->currentIndex() == TMessengerPage::History)
        m_messengerState->MarkAllRead();
}

// --- navigation --------------------------------------------------------------------------------

void TMainForm::ShowPage(TMainPage page) {
    // Asking for the page already shown re-runs TabControl_MainChange, which refreshes the
    // navigation marks and reports to the controller again.
    if (ui->TabControl_Main->currentIndex() == int(page))
        TabControl_MainChange();
    else
        ui->TabControl_Main->setCurrentIndex(int(page));
}

void TMainForm::ShowSetupTab(TSetupTab tab) {
    ShowPage(TMainPage::Setup);
    // ShowPage first moves to the first visible tab; this line then selects the requested one, and
    // its currentChanged reports it.
    m_setup->tabs()->setCurrentIndex(int(tab));
}

void TMainForm::ShowDiagnosticsTab(TDiagTab tab) {
    ShowPage(TMainPage::Diagnostics);
    m_diagnostics->tabs()->setCurrentIndex(int(tab));
}

void TMainForm::TabControl_MainChange() {
    // Assumes the stacked widget's page order matches the TMainPage values.
    const auto page = TMainPage(ui->TabControl_Main->currentIndex());
    const struct {
        QFrame* corner;
        QToolButton* button;
        TMainPage page;
    } navs[] = {{ui->CornerButton_Connection, ui->Button_Connection, TMainPage::Connection},
                {ui->CornerButton_BaseInput, ui->Button_BaseInput, TMainPage::StaticData},
                {ui->CornerButton_Setup, ui->Button_Setup, TMainPage::Setup},
                {ui->CornerButton_Diagnostics, ui->Button_Diagnostics, TMainPage::Diagnostics},
                {ui->CornerButton_Messenger, ui->Button_Messenger, TMainPage::Messenger}};
    for (const auto& n : navs) {
        // Only the matching entry gets its corner frame and the active style. On Start no entry
        // matches, so all are off.
        n.corner->setVisible(n.page == page);
        SetStyleProperty(n.button, "active", n.page == page);
    }
    ui->Rectangle_LED->setVisible(page != TMainPage::Start);
    if (page == TMainPage::Messenger) MessengerTabShown();
    // Entering the Setup page starts at its first tab; the controller echoing the page shown
    // back (m_syncing) must not move the user off the tab just chosen.
    if (page == TMainPage::Setup && !m_syncing) {
        QTabWidget* tabs = m_setup->tabs();
        // The Admin tab's visibility is refreshed from bAdminMode on each entry to Setup.
        tabs->setTabVisible(int(TSetupTab::Admin), m_controller.bAdminMode);
        // The first tab this device has.
        const QSignalBlocker block(tabs);
        // Example: if tab 0 is hidden for this device and tab 1 is visible, tab 1 becomes current.
        // Blocked signals leave the report to the SetPageShown below. With no visible tab the
        // index stays.
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i)) {
                tabs->setCurrentIndex(i);
                break;
            }
    }
    // While syncing, the controller already holds this page, so nothing is reported back.
    if (m_syncing) return;
    // Starts from the controller's current value, so fields not set here keep their values.
    TPageShown shown = m_controller.PageShown();
    shown.main = page;
    shown.setup = TSetupTab(m_setup->tabs()->currentIndex());
    shown.diag = TDiagTab(m_diagnostics->tabs()->currentIndex());
    m_controller.SetPageShown(shown);
}

void TMainForm::TabControl_SetupChange() {
    // During a sync the tab change comes from the controller and is not reported back.
    if (m_syncing) return;
    TPageShown shown = m_controller.PageShown();
    shown.setup = TSetupTab(m_setup->tabs()->currentIndex());
    m_controller.SetPageShown(shown);
}

void TMainForm::TabControl_DiagnosticsChange() {
    if (m_syncing) return;
    TPageShown shown = m_controller.PageShown();
    shown.diag = TDiagTab(m_diagnostics->tabs()->currentIndex());
    m_controller.SetPageShown(shown);
}

void TMainForm::syncPageFromController(const TPageShown& page) {
    // A restore moves the controller from page to page so that each group's answers reach their
    // handler; the window stays where it is under the restore dialog.
    if (m_controller.QuietProgramming) return;
    // The controller moved the window (connected, disconnected): show that page without asking
    // for its data twice.
    m_syncing = true;
    // Same pattern as in FormShow: TabControl_MainChange runs once, and with m_syncing set it
    // neither resets the Setup tab nor reports.
    if (ui->TabControl_Main->currentIndex() != int(page.main))
        ui->TabControl_Main->setCurrentIndex(int(page.main));
    else
        TabControl_MainChange();
    // The tab the controller speaks of stays the one shown (entering the page picked the first).
    for (const auto& [tabs, index] : {std::pair{m_setup->tabs(), int(page.setup)},
                                      std::pair{m_diagnostics->tabs(), int(page.diag)}}) {
        // A hidden tab on this device is not selected; the tab chosen on entry stays. Blocked
        // signals keep the tab handlers quiet.
        const QSignalBlocker block(tabs);
        if (tabs->isTabVisible(index)) tabs->setCurrentIndex(index);
    }
    // Cleared only after both tab widgets are set, so the whole sync counts as one controller
    // move.
    m_syncing = false;
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // Only presses count. The right button must be the only button held and Alt the only modifier.
    if (watched == ui->Button_Info && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // Alt with the right button, nothing else: the pages open without a transponder.
        if (press->button() == Qt::RightButton && press->buttons() == Qt::RightButton &&
            press->modifiers() == Qt::AltModifier)
            m_controller.UnlockNavigation();
    }
    // The press is passed on to the base filter and not consumed here.
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::UnlockNavigation() {
    // Connection and Info are left as they are; only the page buttons and the page holders open.
    for (QToolButton* b : {ui->Button_Setup, ui->Button_Admin, ui->Button_BaseInput,
                           ui->Button_Diagnostics, ui->Button_Messenger})
        b->setEnabled(true);
    for (QWidget* tab :
         {ui->MainTab_BaseInput, ui->MainTab_Setup, ui->MainTab_Diagnostics, ui->MainTab_Messenger})
        tab->setEnabled(true);
    // Pages browsed without a transponder are for looking only: nothing there can be sent.
    setPagesEditable(m_controller.KORA_Connected);
}

void TMainForm::setPagesEditable(bool on) {
    // Only the contents are disabled; the tab bars stay usable, so pages can be browsed.
    m_baseInput->setEnabled(on);
    // The Setup tabs can still be switched; their contents cannot be edited.
    QTabWidget* tabs = m_setup->tabs();
    for (int i = 0; i < tabs->count(); ++i)
        tabs->widget(i)->setEnabled(on);
}

void TMainForm::setNavigationEnabled(bool on, bool withConnectionAndInfo) {
    for (QToolButton* b : {ui->Button_Setup, ui->Button_Admin, ui->Button_BaseInput,
                           ui->Button_Diagnostics, ui->Button_Messenger})
        b->setEnabled(on);
    // When false, the Connection and Info buttons keep their current state.
    if (withConnectionAndInfo) {
        ui->Button_Connection->setEnabled(on);
        ui->Button_Info->setEnabled(on);
    }
}

// --- states ------------------------------------------------------------------------------------

void TMainForm::SetBusy(bool on) {
    // The end of a job opens the pages only where they are open at all: while connected, or
    // browsed after the navigation unlock.
    const bool pagesOpen = m_controller.KORA_Connected || m_controller.NavigationUnlocked();
    // Example: a job ends while disconnected and not unlocked, so pagesOpen is false and the page
    // buttons stay disabled.
    setNavigationEnabled(!on && pagesOpen, false);
    ui->Button_Connection->setEnabled(!on);
    ui->Button_Info->setEnabled(!on);
    // The saving indicator runs only while busy and when one of these four holds.
    const bool indicator =
        on && (m_controller.KORA_Connected || m_controller.bFactoryResetRunning ||
               m_controller.bModuleResetPending || m_controller.IsFormattingSDCard);
    ui->AniIndicator_Saving->setRunning(indicator);
    for (QWidget* tab :
         {ui->MainTab_BaseInput, ui->MainTab_Setup, ui->MainTab_Diagnostics, ui->MainTab_Messenger})
        tab->setEnabled(!on);
    m_connection->ShowBusy(on);
    ui->StatusBar->setEnabled(!on);
    // The version popup is only re-enabled here; a busy start leaves it as it was.
    if (!on) m_verInfo->setEnabled(true);
}

void TMainForm::showConnectionText() {
    // State 1 reads Connecting and 2 Connected; every other value reads Disconnected.
    ui->Label_StatusBar_Connection->setText(m_connectionState == 1   ? tr("Connecting...")
                                            : m_connectionState == 2 ? tr("Connected")
                                                                     : tr("Disconnected"));
}

void TMainForm::SetConnectionState(int state) {
    QLabel* status = ui->Label_StatusBar_Connection;
    m_connectionState = state;
    m_connection->ShowConnectionState(state);
    // Only 1 and 2 return early. Any other state falls through to the disconnected reset below.
    switch (state) {
    case 1:
        ui->AniIndicator_Saving->setRunning(true);
        showConnectionText();
        SetStyleProperty(status, "tone", QStringLiteral("yellow"));
        return;
    case 2:
        // The update button is hidden when connected other than over USB.
        if (!m_controller.UsbSelected) m_verInfo->ShowUpdateButton(false);
        setPagesEditable(true);
        // The cloud answer came during the read-out: the status bar shows it from now on.
        ShowCloudState();
        ui->AniIndicator_Saving->setRunning(false);
        ui->Panel_StatusBar_Device->setEnabled(true);
        status->setEnabled(true);
        showConnectionText();
        SetStyleProperty(status, "tone", QStringLiteral("green"));
        return;
    default:
        break;
    }
    // Disconnected: the status marks are cleared and the admin, cloud and lamp displays are reset
    // to off.
    ui->AniIndicator_Saving->setRunning(false);
    showConnectionText();
    SetStyleProperty(status, "tone", QStringLiteral("grey"));
    for (QLabel* l :
         {ui->Label_StatusBar_DeviceStatus, ui->Label_StatusBar_Anchor_UNI,
          ui->Label_StatusBar_CPA_UNI, ui->Label_StatusBar_GNSSStatus, ui->Label_StatusBar_MIOT})
        l->clear();
    for (QLabel* mark : {ui->Label_StatusBar_Anchor_UNI, ui->Label_StatusBar_CPA_UNI})
        mark->setAccessibleName({});
    SetStyleProperty(ui->Label_StatusBar_CloudConnection, "tone", QStringLiteral("grey"));
    ui->Glyph_StatusBar_CloudConnection->setPixmap(
        SvgIcon(QStringLiteral("cloud-disconnected"), QColor(0x9A, 0xA8, 0xB6)).pixmap(18, 18));
    ui->Panel_StatusBar_Device->setEnabled(false);
    ShowAdminMode(false);
    ui->Label_StatusBar_MIOT_UNI->clear();
    showCloudUnknown();
    for (TLamp* lamp : ui->Layout_LED->findChildren<TLamp*>())
        lamp->setOff();
    // The page buttons are disabled; Connection and Info follow the controller's busy state on the
    // next lines.
    setNavigationEnabled(false, false);
    // A factory reset still running keeps the lock: a connect now would take its port.
    ui->Button_Connection->setEnabled(!m_controller.Busy());
    ui->Button_Info->setEnabled(!m_controller.Busy());
    for (QFrame* corner :
         {ui->CornerButton_Connection, ui->CornerButton_BaseInput, ui->CornerButton_Setup,
          ui->CornerButton_Diagnostics, ui->CornerButton_Messenger})
        corner->hide();
    // With no link the update button is offered again.
    m_verInfo->ShowUpdateButton(true);
}

void TMainForm::ApplyDeviceType(TDeviceGroup group, bool lan) {
    // Tab visibility and the status panels all follow this one layout, derived from the group and
    // the lan flag.
    const TDeviceLayout layout = DeviceLayoutFor(group, lan);
    m_connection->ShowDevicePicture(layout.pictureKoraS);
    QTabWidget* tabs = m_setup->tabs();
    tabs->setTabVisible(int(TSetupTab::Flash), layout.tabFlash);
    tabs->setTabVisible(int(TSetupTab::WiFiG1), layout.tabWiFiG1);
    m_setup->SetModuleLan(layout.moduleLan);
    tabs->setTabVisible(int(TSetupTab::WiFiG2), layout.tabWiFiG2);
    tabs->setTabVisible(int(TSetupTab::Cloud), layout.tabCloud);
    {
        const QSignalBlocker block(tabs);
        // The Setup tabs are reset to Interfaces with signals blocked, so this choice is not
        // reported to the controller.
        tabs->setCurrentIndex(int(TSetupTab::Interfaces));
    }
    ui->Panel_StatusBar_MIOT->setVisible(layout.cloudPanels);
    ui->Panel_StatusBar_CloudConnection->setVisible(layout.cloudPanels);
}

void TMainForm::ShowAdminMode(bool on) {
    m_setup->tabs()->setTabVisible(int(TSetupTab::Admin), on);
    ui->Panel_StatusBar_Admin->setVisible(on);
    m_connection->ShowAdminMode(on);
    ui->Image_StatusBar_AdminPW->setVisible(on);
    // The dongle image is hidden whether the mode is on or off.
    ui->Image_StatusBar_AdminDongle->setVisible(false);
    ui->Button_Admin->setVisible(on);
    // The admin mode hides or restores the cloud picture. ShowCloudState does nothing while
    // disconnected.
    ShowCloudState();
}

void TMainForm::showCloudUnknown() {
    ui->Label_StatusBar_MIOT_UNI->setAccessibleName(tr("Cloud service state not known"));
    ui->Glyph_StatusBar_CloudConnection->setAccessibleName(tr("Cloud not connected"));
}

void TMainForm::ShowCloudState() {
    // Disconnected, the marks are set by SetConnectionState and showCloudUnknown instead.
    if (!m_controller.KORA_Connected) return;
    ui->Label_StatusBar_MIOT->setText(QStringLiteral("SABLO"));
    const bool on = m_cloud->CloudOn();
    ui->Label_StatusBar_MIOT_UNI->setText(on ? QStringLiteral("✔") : QStringLiteral("✖"));
    ui->Label_StatusBar_MIOT_UNI->setAccessibleName(on ? tr("Cloud service on")
                                                       : tr("Cloud service off"));
    SetStyleProperty(ui->Label_StatusBar_MIOT_UNI, "tone",
                     on ? QStringLiteral("green") : QStringLiteral("orange"));
    // No cloud picture while the administrator mode is on.
    if (m_controller.bAdminMode) {
        ui->Glyph_StatusBar_CloudConnection->clear();
        ui->Glyph_StatusBar_CloudConnection->setAccessibleName(tr("Cloud state hidden"));
        return;
    }
    // Reached only outside the administrator mode; the glyph's picture, tint and name follow
    // CloudConnected.
    const bool connected = m_cloud->CloudConnected();
    ui->Glyph_StatusBar_CloudConnection->setAccessibleName(connected ? tr("Cloud connected")
                                                                     : tr("Cloud not connected"));
    ui->Glyph_StatusBar_CloudConnection->setPixmap(
        SvgIcon(connected ? QStringLiteral("cloud-connected")
                          : QStringLiteral("cloud-disconnected"),
                connected ? QColor(0x5B, 0xD2, 0x7A) : QColor(0x9A, 0xA8, 0xB6))
            .pixmap(18, 18));
    SetStyleProperty(ui->Label_StatusBar_CloudConnection, "tone",
                     connected ? QStringLiteral("green") : QStringLiteral("grey"));
}

// --- the firmware updater ------------------------------------------------------------------------

void TMainForm::startFirmwareUpdate() {
    // The updater needs the serial port for itself: the link is dropped without its goodbye,
    // but only once the updater is known to be there, so a missing one costs no connection.
    const QString dir = QCoreApplication::applicationDirPath();
    // With no updater found the link stays up; the popup shows whatever StartFirmwareUpdater
    // returns.
    if (FindFirmwareUpdater(dir).isEmpty()) {
        m_popup->Show(tr("Error!"), StartFirmwareUpdater(dir));
        return;
    }
    // The serial link is dropped only while it is open.
    if (m_controller.SerialOpen()) m_controller.HandleDisconnectUSB(false);
    const QString error = StartFirmwareUpdater(dir);
    if (!error.isEmpty()) m_popup->Show(tr("Error!"), error);
}

// --- close -------------------------------------------------------------------------------------

void TMainForm::closeEvent(QCloseEvent* event) {
    // The second pass, after the controller's callback, is the one that lets the window go.
    if (m_closeFinished) {
        event->accept();
        return;
    }
    // The first request is always ignored; the window stays until the controller calls back.
    event->ignore();
    // Further close requests are dropped while the first one waits.
    if (m_closing) return;
    ui->Button_Connection->setEnabled(false);
    ui->Button_Info->setEnabled(false);
    m_closing = true;
    // The callback sets m_closeFinished and calls close() again, which then takes the accept
    // branch.
    const bool accepted = m_controller.RequestClose([this] {
        m_closeFinished = true;
        close();
    });
    if (!accepted) {
        // A format or a module reset runs: the window stays; the clock runs again at the next
        // activation.
        m_closing = false;
        emit closeRefused();
    }
}

void TMainForm::ShowShipList() {
    // Delegates to the target windows, which own the ship list and the map.
    m_targets->ShowShipList();
}

void TMainForm::ShowMap() {
    m_targets->ShowMap();
}
