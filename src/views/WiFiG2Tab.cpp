/*
 * Binds the second-generation station tab to TWiFiStationPage. The router choice is a combo box
 * over the page's scan model, drawn as a table. Buttons, password edits and a list choice are
 * forwarded to the page. show() redraws every control from the page's View() on viewChanged, on a
 * reset of the scan model, after a language change and at construction. An event filter tells the
 * page when the user enters the list. m_marked carries the last refused field between redraws, so
 * a field shakes only when it newly becomes refused.
 */
#include "views/WiFiG2Tab.h"

#include "app/pages/WiFiStationPage.h"
#include "ui_WiFiG2Tab.h"
#include "views/Styles.h"
#include "views/SvgIcon.h"

#include <QEvent>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeView>

TWiFiG2Tab::TWiFiG2Tab(TWiFiStationPage& page, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::WiFiG2Tab>()), m_page(page) {
    ui->setupUi(this);
    QComboBox* ssids = ui->ComboBox_SetupWiFiG2_StationSSIDs;
    // A flat tree view is a table with a header and whole-row selection, without the corner
    // button a table view would add.
    auto* table = new QTreeView(ssids);
    table->setObjectName(QStringLiteral("Table_SetupWiFiG2_StationSSIDs"));
    table->setRootIsDecorated(false);
    table->setUniformRowHeights(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The model is set before the view, because setView hands the combo's model to the view, so
    // the header already has its columns when the resize modes are set below.
    ssids->setModel(&m_page.Networks());
    ssids->setView(table);
    table->header()->setStretchLastSection(false);
    table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // All columns fit their contents except the network column, which takes the remaining width of
    // the 360-pixel minimum.
    table->header()->setSectionResizeMode(TWiFiScanModel::ColNetwork, QHeaderView::Stretch);
    table->setMinimumWidth(360);
    // The closed combo box shows only the network column of the selected row.
    ssids->setModelColumn(TWiFiScanModel::ColNetwork);
    ssids->setMinimumContentsLength(18);
    ssids->installEventFilter(this);
    // activated is emitted only for a choice made by the user, so selecting a row from show() is
    // never reported back as a choice.
    connect(ssids, &QComboBox::activated, &m_page, &TWiFiStationPage::SsidChosen);

    connect(ui->Edit_SetupWiFiG2_ST_PW, &QLineEdit::textEdited, &m_page,
            &TWiFiStationPage::PasswordEdited);
    connect(ui->Button_SetupWiFiG2_StationPW_HideShow, &QToolButton::clicked, &m_page,
            &TWiFiStationPage::TogglePasswordShown);
    connect(ui->Button_SetupWiFiG2_ScanWiFi, &QPushButton::clicked, &m_page,
            &TWiFiStationPage::ScanClicked);
    connect(ui->Button_SetupWiFiG2_StationSave, &QPushButton::clicked, &m_page,
            &TWiFiStationPage::SaveClicked);
    connect(ui->Button_SetupWiFiG2_Reset, &QPushButton::clicked, &m_page,
            &TWiFiStationPage::ResetClicked);
    connect(ui->Button_SetupWiFiG2_ST_Update, &QPushButton::clicked, &m_page,
            &TWiFiStationPage::UpdateClicked);
    connect(&m_page, &TWiFiStationPage::viewChanged, this, &TWiFiG2Tab::show);
    // A model reset (a new scan) clears the combo's current index, so the redraw selects
    // v.selectedRow again.
    connect(&m_page.Networks(), &QAbstractItemModel::modelReset, this, &TWiFiG2Tab::show);
    ui->Panel_SetupWiFiG2_USBPower->hide();
    show();
}

TWiFiG2Tab::~TWiFiG2Tab() = default;

void TWiFiG2Tab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    show();
}

bool TWiFiG2Tab::eventFilter(QObject* watched, QEvent* event) {
    // Focus and mouse press both count, so entering the list by keyboard or by mouse is reported;
    // the event still goes on to the combo, because the base class result is returned.
    if (watched == ui->ComboBox_SetupWiFiG2_StationSSIDs &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress))
        m_page.SsidListEntered();
    return QWidget::eventFilter(watched, event);
}

void TWiFiG2Tab::show() {
    const TWiFiStationView& v = m_page.View();
    {
        // The blocker keeps the combo's index-change signals quiet while the row from the view is
        // set; it is released at the end of the block, before the other fields are drawn.
        const QSignalBlocker block(ui->ComboBox_SetupWiFiG2_StationSSIDs);
        ui->ComboBox_SetupWiFiG2_StationSSIDs->setCurrentIndex(v.selectedRow);
    }
    QLineEdit* pw = ui->Edit_SetupWiFiG2_ST_PW;
    if (pw->text() != v.password) pw->setText(v.password);
    // The echo mode and the eye icon both follow v.passwordShown; the accessible name describes
    // what a click will do next.
    pw->setEchoMode(v.passwordShown ? QLineEdit::Normal : QLineEdit::Password);
    QToolButton* eye = ui->Button_SetupWiFiG2_StationPW_HideShow;
    eye->setIcon(SvgIcon(v.passwordShown ? QStringLiteral("eye-open") : QStringLiteral("eye-closed"),
                         QColor(0x4A, 0x59, 0x68)));
    eye->setAccessibleName(v.passwordShown ? tr("Hide password") : tr("Show password"));

    const struct {
        QLineEdit* edit;
        const QString& text;
    } edits[] = {{ui->Edit_SetupWiFiG2_ST_IP, v.stationIp},
                 {ui->Edit_SetupWiFiG2_ST_Port, v.stationPort},
                 {ui->Edit_SetupWifiG2_AP_IP, v.apIp},
                 {ui->Edit_SetupWifiG2_AP_Port, v.apPort},
                 {ui->Edit_SetupWifiG2_AP_SSID, v.apSsid},
                 {ui->Edit_SetupWifiG2_AP_PW, v.apPassword}};
    // Only differing texts are set, so a redraw does not move the cursor or clear the undo history
    // of a field being edited.
    for (const auto& e : edits)
        if (e.edit->text() != e.text) e.edit->setText(e.text);

    ui->Button_SetupWiFiG2_StationSave->setEnabled(v.saveEnabled);
    // While connected over the router, station settings cannot be changed, the reset box is hidden
    // and a note explains why.
    ui->GroupBox_SetupWiFiG2_Station->setEnabled(!v.connectedOverRouter);
    ui->GroupBox_SetupWiFiG2_Reset->setVisible(!v.connectedOverRouter);
    ui->Panel_SetupWiFiG2_ConnectedOverStation->setVisible(v.connectedOverRouter);

    // A text that cannot be sent is marked at its field, with the reason below.
    const struct {
        QWidget* field;
        TStationField which;
    } marks[] = {{ui->ComboBox_SetupWiFiG2_StationSSIDs, TStationField::SSID},
                 {ui->Edit_SetupWiFiG2_ST_PW, TStationField::Password}};
    for (const auto& m : marks) {
        const bool refused = v.refusedField == m.which;
        SetStyleName(m.field,
                     refused ? QStringLiteral("editstyle_Error") : QStringLiteral("editstyle"));
        // As in the first-generation tab, the shake starts only when the refusal moves to this
        // field; a field that is no longer refused stops shaking.
        if (refused && m_marked != int(m.which)) Shake(m.field, v.refusedReason);
        if (!refused) StopShake(m.field);
    }
    m_marked = int(v.refusedField);
    // The reason appears below the fields only while a field is refused; otherwise the label is
    // emptied and hidden.
    ui->Label_SetupWiFiG2_Station_Error->setText(v.refusedField == TStationField::None ? QString()
                                                                                      : v.refusedReason);
    ui->Label_SetupWiFiG2_Station_Error->setVisible(v.refusedField != TStationField::None);
}
