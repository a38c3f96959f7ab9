/*
 * Holds two widgets: a help window that shows the router-setup guide for the running system, and
 * the first-generation module tab. The tab forwards its buttons to TWiFiModulePage and never
 * changes state itself. It redraws every control from the page's View() in show(). show() runs
 * when the page emits viewChanged, after a language change, at construction, and whenever a
 * connection-type radio button is clicked. Across redraws the tab keeps only m_marked, the field
 * refused at the last redraw, so a field shakes only when it newly becomes refused.
 */
#include "views/WiFiG1Tab.h"

#include "app/pages/WiFiModulePage.h"
#include "ui_WiFiG1Tab.h"
#include "ui_WiFiHelp.h"
#include "views/Styles.h"
#include "views/SvgIcon.h"

#include <QDesktopServices>
#include <QEvent>
#include <QUrl>

// --- the help window ---------------------------------------------------------------------------

TWiFiHelpWindow::TWiFiHelpWindow(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::WiFiHelp>()) {
    ui->setupUi(this);
    // Both guide variants get the same sketch. The window's device pixel ratio is passed so the
    // pixmap is rendered for the screen's density. The ratio is read once, at construction.
    for (QLabel* picture : {ui->Image_Win, ui->Image_Mac})
        picture->setPixmap(SvgPixmap(QStringLiteral("connection-sketch"), QSize(96, 72),
                                     devicePixelRatioF()));
}

TWiFiHelpWindow::~TWiFiHelpWindow() = default;

void TWiFiHelpWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // The generated retranslateUi is wrapped by RetranslateForm and runs only for LanguageChange;
    // every other change event stops at the base class.
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
}

void TWiFiHelpWindow::ShowGuide(bool mac) {
    // Exactly one of the two panels is visible. raise() brings a window that is already open to
    // the front, because show() alone leaves its stacking unchanged.
    ui->Rectangle_Win->setVisible(!mac);
    ui->Rectangle_Mac->setVisible(mac);
    show();
    raise();
}

// --- the tab -----------------------------------------------------------------------------------

TWiFiG1Tab::TWiFiG1Tab(TWiFiModulePage& page, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::WiFiG1Tab>()), m_page(page) {
    ui->setupUi(this);
    // Parented to the tab, so Qt deletes it with the tab; m_help only points at it and owns
    // nothing.
    m_help = new TWiFiHelpWindow(this);
    connect(ui->Button_SetupWiFi_Router, &QPushButton::clicked, &m_page,
            &TWiFiModulePage::RouterClicked);
    connect(ui->Button_SetupWiFi_Rescan, &QPushButton::clicked, &m_page,
            &TWiFiModulePage::RescanClicked);
    connect(ui->Button_SetupWiFi_Reset, &QPushButton::clicked, &m_page,
            &TWiFiModulePage::ResetClicked);
    connect(ui->Layout_SetupWiFi_LANInterface_OpenInterface, &QPushButton::clicked, &m_page,
            &TWiFiModulePage::WebInterfaceClicked);
    // The connection type is shown, not chosen: a click puts the shown state back.
    for (QRadioButton* r : {ui->RadioButton_SetupWiFi_TypePC, ui->RadioButton_SetupWiFi_TypeRouter,
                            ui->RadioButton_SetupWiFi_TypeNoConnection})
        connect(r, &QRadioButton::clicked, this, &TWiFiG1Tab::show);
    // Every change the page reports leads to a full redraw from its view; the tab keeps no copy of
    // the page's state.
    connect(&m_page, &TWiFiModulePage::viewChanged, this, &TWiFiG1Tab::show);
    // The page only supplies the address; the tab opens it with the system's URL handler.
    connect(&m_page, &TWiFiModulePage::openUrlRequested, this,
            [](const QString& address) { QDesktopServices::openUrl(QUrl(address)); });
    // A product type of "macos" selects the Mac panel; any other system gets the Windows panel.
    connect(&m_page, &TWiFiModulePage::helpRequested, this,
            [this] { m_help->ShowGuide(QSysInfo::productType() == u"macos"); });
    // The USB-power note starts hidden and only ShowUsbPowerNote changes it; the following show()
    // draws the initial state.
    ui->Panel_SetupWiFi_USBPower->hide();
    show();
}

TWiFiG1Tab::~TWiFiG1Tab() = default;

void TWiFiG1Tab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    // retranslateUi restores the designer's texts, so the titles and the reset text built from the
    // module word are rebuilt by redrawing afterwards.
    show();
}

void TWiFiG1Tab::ShowUsbPowerNote(bool on) {
    ui->Panel_SetupWiFi_USBPower->setVisible(on);
}

void TWiFiG1Tab::show() {
    const TWiFiModuleView& v = m_page.View();
    const QString word = ModuleWord(v.lan);
    const QString device = v.lan ? QStringLiteral("KoraS") : QStringLiteral("Kora");
    // A LAN module (v.lan) hides the router box, the connection-type box and the SSID and password
    // rows, and shows the LAN interface row instead; a Wi-Fi module shows the reverse.
    ui->GroupBox_SetupWiFi_Router->setVisible(!v.lan);
    ui->GroupBox_SetupWiFi_Type->setVisible(!v.lan);
    ui->Layout_SetupWiFi_LANInterface->setVisible(v.lan);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Label_SetupWifi_SSID, ui->Edit_SetupWifi_SSID,
                                                     ui->Label_SetupWifi_PW, ui->Edit_SetupWifi_PW})
        w->setVisible(!v.lan);
    ui->GroupBox_SetupWiFi_Parameters->setTitle(tr("%1 Information").arg(word));
    ui->GroupBox_SetupWiFi_Reset->setTitle(tr("Reset %1").arg(word));
    ui->Label_SetupWiFi_Reset->setText(
        tr("%1 Settings of the %2 will be reset into factory state.\n"
           "Reset can only be done over USB!")
            .arg(word, device));

    // The box stays enabled during a reset even when resetEnabled is false, so the progress bar
    // inside it does not look disabled.
    ui->GroupBox_SetupWiFi_Reset->setEnabled(v.resetEnabled || v.resetting);

    const struct {
        QLineEdit* edit;
        const QString& text;
    } edits[] = {{ui->Edit_SetupWifi_IP, v.ip},
                 {ui->Edit_SetupWifi_Port, v.port},
                 {ui->Edit_SetupWifi_SSID, v.ssid},
                 {ui->Edit_SetupWifi_PW, v.password}};
    // setText is called only when the text differs, because it moves the cursor and drops the undo
    // history of a field the user may be typing in.
    for (const auto& e : edits)
        if (e.edit->text() != e.text) e.edit->setText(e.text);
    // A text the module command refuses is marked at its field, with the reason.
    const struct {
        QLineEdit* edit;
        TModuleField field;
    } marks[] = {{ui->Edit_SetupWifi_SSID, TModuleField::SSID},
                 {ui->Edit_SetupWifi_PW, TModuleField::Password}};
    for (const auto& m : marks) {
        const bool refused = v.refusedField == m.field;
        SetStyleName(m.edit, refused ? QStringLiteral("editstyle_Error") : QStringLiteral("editstyle"));
        m.edit->setToolTip(refused ? v.refusedReason : QString());
        // m_marked holds the field refused at the previous redraw, so a shake starts only when the
        // refusal moves to this field. A second redraw with the SSID still refused leaves its
        // running shake alone.
        if (refused && m_marked != int(m.field)) Shake(m.edit, v.refusedReason);
        if (!refused) StopShake(m.edit);
    }
    m_marked = int(v.refusedField);

    // These mirror the module's connection; a user click on a radio runs show() again, which puts
    // the checks back.
    ui->RadioButton_SetupWiFi_TypePC->setChecked(v.connection == TModuleConnection::ToPC);
    ui->RadioButton_SetupWiFi_TypeRouter->setChecked(v.connection == TModuleConnection::ToHotspot);
    ui->RadioButton_SetupWiFi_TypeNoConnection->setChecked(v.connection ==
                                                           TModuleConnection::NotConnected);

    // The button and the progress bar take turns: while resetting only the bar shows, filled to
    // v.progress out of ModuleResetTicks.
    ui->Button_SetupWiFi_Reset->setVisible(!v.resetting);
    ui->ProgressBar_SetupWiFi_Reset->setVisible(v.resetting);
    ui->ProgressBar_SetupWiFi_Reset->setMaximum(ModuleResetTicks);
    ui->ProgressBar_SetupWiFi_Reset->setValue(v.progress);
}
