/*
 * Binds the connection page's widgets to the controller in both directions. User edits write
 * straight into the controller's fields (UsbSelected, ComPortDevice, PortValue) or call its
 * actions, and the controller's signals refill the host list, feed the status log and the
 * terminal, and drive the scan indicator. Callers set the page's look through ShowConnectionState,
 * ShowDiscoveryRunning and ShowBusy, which enable or disable the link groups. m_state and
 * m_discovering keep the last state, so showConnectTexts can put the switch's words back after a
 * language change. Signal blockers guard each place where the page sets a control itself, so those
 * writes are not echoed back into the controller.
 */
#include "views/ConnectionPage.h"

#include "app/Controller.h"
#include "app/pages/ConnectionTexts.h"
#include "link/SerialLink.h"
#include "ui_ConnectionPage.h"
#include "views/Styles.h"
#include "views/SvgIcon.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QToolButton>

namespace {

/// Clicking a link's group chooses that link, also while the group's controls are greyed out.
class GroupClick : public QObject {
public:
    // The filter is parented to the page, so it lives and dies with it, and it runs its callback
    // on every mouse release it sees in the object it watches.
    GroupClick(QObject* parent, std::function<void()> onClick)
        : QObject(parent), m_onClick(std::move(onClick)) {}

protected:
    // Returning false only observes the release and leaves it to be handled as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) m_onClick();
        return false;
    }

private:
    std::function<void()> m_onClick;
};

// True when the line starts with one or more digits directly followed by ". ". For example, "12.
// Requesting" gives digits = 2 and mid(2, 2) == ". ", so it is true; ". x" has no digits and "3.x"
// lacks the space, so both are false.
bool isRequestLine(const QString& line) {
    qsizetype digits = 0;
    while (digits < line.size() && line.at(digits).isDigit())
        ++digits;
    return digits > 0 && line.mid(digits, 2) == u". ";
}

// CRLF is replaced before a lone CR, so "a\r\nb\rc" becomes "a\nb\nc" with one break for each line
// end; doing it the other way round would turn each CRLF into two breaks.
QString multiLine(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

} // namespace

TConnectionPage::TConnectionPage(TKoraController& controller, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ConnectionPage>()), m_controller(controller) {
    ui->setupUi(this);
    // The form's own tooltip is saved before any port is listed, so a typed path can get it back
    // later.
    m_portToolTip = ui->ComboBox_Connection_ComPort->toolTip();
    // Renders both pictures now; the two hide calls below keep both out of view until a later
    // ShowDevicePicture call picks one.
    ShowDevicePicture(true);
    // The picture's place stays reserved while no transponder is known, so the page does not
    // move when it appears.
    QSizePolicy keep = ui->Image_Connection_KORA->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    ui->Image_Connection_KORA->setSizePolicy(keep);
    ui->Image_Connection_KORA->hide();
    ui->Image_Connection_KORAS->hide();
    connect(ui->Button_Connection_Advanced, &QToolButton::toggled, this,
            [this] { showTerminal(); });
    // Applies the Advanced button's initial checked state, since no toggle has fired yet.
    showTerminal();
    // The log stays hidden until an attempt starts (state 1) or a failed attempt leaves text in
    // it.
    ui->Label_Connection_Log->hide();
    ui->Memo_Connection_Status->hide();

    auto* usb = ui->RadioButton_Connection_SelectUSB;
    auto* wifi = ui->RadioButton_Connection_SelectWiFi;
    // Only the button that turns on acts, so one choice calls selectUsb once rather than once for
    // each of the two toggles.
    connect(usb, &QRadioButton::toggled, this, [this](bool on) {
        if (on) selectUsb(true);
    });
    connect(wifi, &QRadioButton::toggled, this, [this](bool on) {
        if (on) selectUsb(false);
    });
    // A click anywhere in a group checks its radio button, which then runs the toggled handler
    // above; nothing happens while that radio is disabled, as during a scan or a connection.
    ui->GroupBox_USB->installEventFilter(new GroupClick(this, [usb] {
        if (usb->isEnabled()) usb->setChecked(true);
    }));
    ui->GroupBox_WiFi->installEventFilter(new GroupClick(this, [wifi] {
        if (wifi->isEnabled()) wifi->setChecked(true);
    }));
    // Restores the controller's stored choice; selectUsb sets the radios under blockers, so this
    // does not loop back through the handlers.
    selectUsb(m_controller.UsbSelected);

    // A listed port stands for its device path (the item's data); a typed text is the path.
    connect(ui->ComboBox_Connection_ComPort, &QComboBox::currentTextChanged, this,
            [this](const QString& text) {
                QComboBox* box = ui->ComboBox_Connection_ComPort;
                // A text that is not listed, or a listed item with empty data, becomes the device
                // as typed with spaces trimmed, and the box shows its own tooltip again; a listed
                // item hands over its data and its tooltip.
                const int listed = box->findText(text, Qt::MatchExactly);
                const QString device = listed >= 0 ? box->itemData(listed).toString() : QString();
                m_controller.ComPortDevice = device.isEmpty() ? text.trimmed() : device;
                box->setToolTip(listed >= 0 ? box->itemData(listed, Qt::ToolTipRole).toString()
                                            : m_portToolTip);
            });
    connect(ui->Button_Connection_Refresh, &QPushButton::clicked, this,
            &TConnectionPage::RefreshComPorts);

    // HostChanged may change PortValue, so the port box is refreshed under a blocker; otherwise
    // its valueChanged would write the same value straight back. An empty host leaves the port as
    // it is.
    connect(ui->ComboEdit_Connection_IPs, &QComboBox::currentTextChanged, this,
            [this](const QString& text) {
                ui->ComboEdit_Connection_IPs->setToolTip(text);
                m_controller.HostChanged(text);
                if (!text.isEmpty()) {
                    const QSignalBlocker block(ui->NumberBox_Connection_Port);
                    ui->NumberBox_Connection_Port->setValue(m_controller.PortValue);
                }
            });
    connect(ui->NumberBox_Connection_Port, &QSpinBox::valueChanged, this,
            [this](int value) { m_controller.PortValue = value; });
    // The indicator is shown, and the list and edit are emptied, before the controller is asked to
    // rescan, so the old hosts never stand next to a running scan.
    connect(ui->Button_Connection_Rescan, &QPushButton::clicked, this, [this] {
        ShowDiscoveryRunning(true);
        ui->ComboEdit_Connection_IPs->clear();
        ui->ComboEdit_Connection_IPs->setEditText(QString());
        m_controller.Rescan();
    });
    connect(&m_controller, &TKoraController::hostsChanged, this, &TConnectionPage::fillHosts);
    connect(&m_controller, &TKoraController::hostEntryCleared, this, [this] {
        ui->ComboEdit_Connection_IPs->clear();
        ui->ComboEdit_Connection_IPs->setEditText(QString());
    });
    connect(&m_controller, &TKoraController::discoveryIndicator, this,
            &TConnectionPage::ShowDiscoveryRunning);

    // The overlay acts as the page's connect button; what a click does is left entirely to the
    // controller.
    connect(ui->Rectangle_ConnectOverlay, &QAbstractButton::clicked, this,
            [this] { m_controller.ConnectClicked(); });

    connect(&m_controller, &TKoraController::connectionLog, this, &TConnectionPage::appendLog);
    // The remembered request block no longer exists once the log is cleared, so the index is
    // reset.
    connect(&m_controller, &TKoraController::connectionLogCleared, this, [this] {
        ui->Memo_Connection_Status->clear();
        m_requestLine = -1;
    });
    connect(&m_controller, &TKoraController::connectionLogPrepended, this,
            [this](const QString& line) {
                // Inserting at the start pushes every block down by one per CR in the line plus
                // the added newline, so the remembered request line moves by the same amount. For
                // example, "a\rb" adds two blocks and moves 3 to 5.
                QTextCursor cursor(ui->Memo_Connection_Status->document());
                cursor.movePosition(QTextCursor::Start);
                cursor.insertText(multiLine(line) + u'\n');
                if (m_requestLine >= 0) m_requestLine += int(line.count(u'\r')) + 1;
            });
    connect(&m_controller, &TKoraController::connectionTerminalLine, ui->Memo_Connection_Terminal,
            &QPlainTextEdit::appendPlainText);
    connect(&m_controller, &TKoraController::connectionTerminalCleared,
            ui->Memo_Connection_Terminal, &QPlainTextEdit::clear);
}

TConnectionPage::~TConnectionPage() = default;

// A "..." line is added to the end of the remembered request block: after "2. Requesting" as block
// 4, it gives "2. Requesting...". Any other line is appended as a new block. findBlockByNumber(-1)
// yields an invalid block, which the checks rule out.
void TConnectionPage::appendLog(const QString& line) {
    // The sequencer's progress dots continue the request line they belong to.
    QPlainTextEdit* memo = ui->Memo_Connection_Status;
    const QTextBlock request = memo->document()->findBlockByNumber(m_requestLine);
    if (line == u"..." && m_requestLine >= 0 && request.isValid()) {
        QTextCursor cursor(request);
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText(line);
    } else {
        memo->appendPlainText(multiLine(line));
        // The read-out's request lines are numbered ("1. Requesting ..."), in any language.
        if (isRequestLine(line)) m_requestLine = memo->document()->blockCount() - 1;
    }
    // The log scrolls to the bottom after each line, so the newest one stays visible.
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
}

// Stores the choice and sets both radios under blockers, so their toggled handlers do not call
// back into this method; only the chosen group is enabled. When switching to Wi-Fi while not
// connected, the scan display is applied again, and a scan that is still running keeps the Wi-Fi
// group locked.
void TConnectionPage::selectUsb(bool usb) {
    m_controller.UsbSelected = usb;
    {
        const QSignalBlocker a(ui->RadioButton_Connection_SelectUSB);
        const QSignalBlocker b(ui->RadioButton_Connection_SelectWiFi);
        ui->RadioButton_Connection_SelectUSB->setChecked(usb);
        ui->RadioButton_Connection_SelectWiFi->setChecked(!usb);
    }
    ui->Layout_USB->setEnabled(usb);
    ui->Layout_WiFi->setEnabled(!usb);
    if (!usb && !m_controller.KORA_Connected) ShowDiscoveryRunning(m_controller.bDiscoveryRunning);
}

void TConnectionPage::EnableSelectedGroup() {
    // While connected, ShowConnectionState(2) has locked both groups, and they stay locked.
    if (m_controller.KORA_Connected) return;
    ui->Layout_USB->setEnabled(m_controller.UsbSelected);
    ui->Layout_WiFi->setEnabled(!m_controller.UsbSelected);
}

void TConnectionPage::SetExtraPorts(const QStringList& ports) {
    m_extraPorts = ports;
    RefreshComPorts();
}

// BuildPortList merges the extra ports, the system's entries and the last used port into items and
// a chosen index. list.chosen must index one of the items, since it is read back below.
void TConnectionPage::RefreshComPorts() {
    const TPortList list =
        BuildPortList(m_extraPorts, SerialLink::AvailablePortEntries(), m_controller.LastComPort());
    QComboBox* box = ui->ComboBox_Connection_ComPort;
    if (list.items.isEmpty()) return; // the list and the chosen device stay as they are
    // Without the blocker, clear and addItem would fire currentTextChanged and write intermediate
    // texts into ComPortDevice; the device is set once at the end instead.
    const QSignalBlocker block(box);
    box->clear();
    for (const TPortItem& item : list.items) {
        box->addItem(item.text, item.device);
        box->setItemData(box->count() - 1, item.toolTip, Qt::ToolTipRole);
    }
    box->setCurrentIndex(list.chosen);
    // The descriptions may be longer than the box: the list opens as wide as they need.
    box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + 8);
    box->setEnabled(true);
    const TPortItem& chosen = list.items.at(list.chosen);
    box->setToolTip(chosen.toolTip);
    m_controller.ComPortDevice = chosen.device;
}

// The host list is rebuilt under a blocker, so the controller's own HostText is not sent back to
// HostChanged.
void TConnectionPage::fillHosts() {
    QComboBox* box = ui->ComboEdit_Connection_IPs;
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(m_controller.HLK_IPs);
    box->addItems(m_controller.NINA_IPs);
    box->setEditText(m_controller.HostText);
    ui->NumberBox_Connection_Port->setValue(m_controller.PortValue);
}

// Each call made with on advances the label's text from its current text, so repeated calls
// animate it. While a scan runs, both radios and the Wi-Fi group are locked; the overlay and the
// switch also stay locked while the controller is busy. The USB group is not touched here.
void TConnectionPage::ShowDiscoveryRunning(bool on) {
    QLabel* label = ui->Label_Connection_Connect;
    ui->AniIndicator_Connection_Discovery->setRunning(on);
    if (on) {
        SetStyleProperty(label, "tone", QStringLiteral("yellow"));
        label->setText(NextScanningText(label->text()));
    } else {
        SetStyleProperty(label, "tone", QStringLiteral("light"));
        label->setText(tr("connect"));
    }
    // Kept so that showConnectTexts can rebuild the scanning text after a language change.
    m_discovering = on;
    ui->Layout_WiFi->setEnabled(!on && !m_controller.UsbSelected);
    ui->RadioButton_Connection_SelectUSB->setEnabled(!on);
    ui->RadioButton_Connection_SelectWiFi->setEnabled(!on);
    ui->Rectangle_ConnectOverlay->setEnabled(!on && !m_controller.Busy());
    ui->Switch_Connection->setEnabled(!on && !m_controller.Busy());
}

// State 1 is connecting, 2 is connected and any other value is disconnected. The accessible name
// tells what a click on the overlay will do. A running scan restarts its text from an empty
// string, because the old text is in the previous language.
void TConnectionPage::showConnectTexts() {
    QLabel* label = ui->Label_Connection_Connect;
    switch (m_state) {
    case 1:
        label->setText(tr("please wait..."));
        ui->Rectangle_ConnectOverlay->setAccessibleName(tr("Cancel connecting"));
        break;
    case 2:
        label->setText(tr("disconnect"));
        ui->Rectangle_ConnectOverlay->setAccessibleName(tr("Disconnect"));
        break;
    default:
        label->setText(m_discovering ? NextScanningText(QString()) : tr("connect"));
        ui->Rectangle_ConnectOverlay->setAccessibleName(tr("Connect"));
        break;
    }
}

// retranslateUi resets the port box's tooltip to the form's text. That new text becomes
// m_portToolTip, and a tooltip that came from a listed port is put back; the host tooltip is its
// current text again.
void TConnectionPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // The form's texts come back in the new language; the switch's words, the port's and the
    // host's tooltips are the state's and go back on.
    QComboBox* box = ui->ComboBox_Connection_ComPort;
    const QString portTip = box->toolTip();
    // The comparison is made before retranslation, because afterwards the form's own tooltip is in
    // the new language.
    const bool portTipOwn = portTip == m_portToolTip;
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    m_portToolTip = box->toolTip();
    if (!portTipOwn) box->setToolTip(portTip);
    ui->ComboEdit_Connection_IPs->setToolTip(ui->ComboEdit_Connection_IPs->currentText());
    showConnectTexts();
}

void TConnectionPage::ShowConnectionState(int state) {
    QLabel* label = ui->Label_Connection_Connect;
    m_state = state;
    // Any connection state ends the scan display, so a later language change shows the plain
    // words.
    m_discovering = false;

    showConnectTexts();
    switch (state) {
    // While connecting, the switch is locked and the log is shown to follow the attempt.
    case 1:
        SetStyleProperty(label, "tone", QStringLiteral("yellow"));
        ui->Switch_Connection->setEnabled(false);
        ui->Label_Connection_Log->show();
        ui->Memo_Connection_Status->show();
        break;
    // While connected, the link choice is fully locked and the log is hidden.
    case 2:
        ui->RadioButton_Connection_SelectUSB->setEnabled(false);
        ui->RadioButton_Connection_SelectWiFi->setEnabled(false);
        ui->Layout_USB->setEnabled(false);
        ui->Layout_WiFi->setEnabled(false);
        SetStyleProperty(label, "tone", QStringLiteral("green"));
        ui->Switch_Connection->setEnabled(true);
        ui->Switch_Connection->setOn(true);
        ui->Label_Connection_Log->hide();
        ui->Memo_Connection_Status->hide();
        break;
    default: {
        SetStyleProperty(label, "tone", QStringLiteral("light"));
        // A factory reset still running holds the lock: the switch waits for its last step.
        ui->Switch_Connection->setEnabled(!m_controller.Busy());
        ui->Switch_Connection->setOn(false);
        ui->Rectangle_ConnectOverlay->setEnabled(!m_controller.Busy());

        ui->RadioButton_Connection_SelectUSB->setEnabled(true);
        ui->RadioButton_Connection_SelectWiFi->setEnabled(true);
        ui->Layout_USB->setEnabled(m_controller.UsbSelected);
        ui->Layout_WiFi->setEnabled(!m_controller.UsbSelected);
        ui->ComboBox_Connection_ComPort->setEnabled(true);
        ui->Button_Connection_Refresh->setEnabled(true);
        ui->ComboEdit_Connection_IPs->setEnabled(true);
        ui->Button_Connection_Rescan->setEnabled(true);
        ui->NumberBox_Connection_Port->setEnabled(true);
        // A log with something to say stays in view after a failed attempt.
        const bool hasLog = !ui->Memo_Connection_Status->document()->isEmpty();
        ui->Label_Connection_Log->setVisible(hasLog);
        ui->Memo_Connection_Status->setVisible(hasLog);
        QScrollBar* bar = ui->Memo_Connection_Status->verticalScrollBar();
        bar->setValue(bar->maximum());
        break;
    }
    }
}

void TConnectionPage::ShowAdminMode(bool on) {
    m_adminMode = on;
    showTerminal();
}

void TConnectionPage::showTerminal() {
    // The terminal shows the tool's own counters: for the administrator, or on request.
    QToolButton* advanced = ui->Button_Connection_Advanced;
    // The administrator always sees the terminal and has no Advanced button; others follow the
    // button's checked state, with a down arrow while it is open.
    const bool shown = m_adminMode || advanced->isChecked();
    advanced->setVisible(!m_adminMode);
    advanced->setArrowType(shown ? Qt::DownArrow : Qt::RightArrow);
    ui->Label_Connection_Terminal->setVisible(shown);
    ui->Memo_Connection_Terminal->setVisible(shown);
}

void TConnectionPage::ShowBusy(bool on) {
    // Only the links panel is disabled; the connect overlay and the switch are left as they are
    // here.
    ui->Panel_Connection_Links->setEnabled(!on);
}

void TConnectionPage::ShowDevicePicture(bool koraS) {
    // Both pictures are rendered at the first image's minimum size and the screen's pixel ratio,
    // so swapping them keeps the same size.
    const QSize size = ui->Image_Connection_KORA->minimumSize();
    ui->Image_Connection_KORA->setPixmap(
        SvgPixmap(QStringLiteral("device-kora"), size, devicePixelRatioF()));
    ui->Image_Connection_KORAS->setPixmap(
        SvgPixmap(QStringLiteral("device-koras"), size, devicePixelRatioF()));
    ui->Image_Connection_KORA->setVisible(!koraS);
    ui->Image_Connection_KORAS->setVisible(koraS);
}
