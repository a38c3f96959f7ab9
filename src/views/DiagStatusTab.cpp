/*
 * Shows the diagnostics status page in the Status tab and ties the main window's lamp panel and
 * device status label to the same page. The tab binds its error and warning lists to two of the
 * page's models once, then redraws its labels from the page's view on each changed signal and
 * after a language switch. Verdicts stay English words in the page: tones are chosen by comparing
 * those words, and only the displayed text is translated. BindLampPanel only makes connections, so
 * lamps and the label first take a state when the page emits.
 */
#include "views/DiagStatusTab.h"

#include "app/pages/DiagnosticsStatusPage.h"
#include "ui_DiagStatusTab.h"
#include "ui_MainForm.h"
#include "views/Lamp.h"
#include "views/Styles.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>

TDiagStatusTab::TDiagStatusTab(TDiagnosticsStatusPage& page, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::DiagStatusTab>()), m_page(page) {
    // setupUi must come first, because bindList and show() reach the form's widgets through ui.
    ui->setupUi(this);
    // The second argument picks the model: false binds the page's errors and true its warnings.
    bindList(ui->StringGrid_DiagnosticsStatus_Error, false);
    bindList(ui->StringGrid_DiagnosticsStatus_Warning, true);
    connect(&page, &TDiagnosticsStatusPage::changed, this, &TDiagStatusTab::show);
    connect(ui->Button_DiagnosticsStatus_Report, &QPushButton::clicked, this,
            &TDiagStatusTab::reportRequested);
    // Fills the labels at once, so the tab does not stay blank until the page first reports a
    // change.
    show();
}

TDiagStatusTab::~TDiagStatusTab() = default;

void TDiagStatusTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // The form is retranslated before show(), so the page's values and the translated verdicts are
    // written after the form's own texts.
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    show();
}

// Binds one list to the page's error or warning model. The code and countdown columns fit their
// contents and the message column takes the rest. Last-section stretching is switched off so the
// countdown column does not absorb the spare width. Hovering over a row or moving the current row
// puts that row's details in the label below both lists. An invalid index leaves the label as it
// was.
void TDiagStatusTab::bindList(QTreeView* view, bool texts) {
    TMessageListModel& model = texts ? m_page.warnings() : m_page.errors();
    view->setModel(&model);
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(TMessageListModel::ColCode, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(TMessageListModel::ColMessage, QHeaderView::Stretch);
    header->setSectionResizeMode(TMessageListModel::ColCountdown, QHeaderView::ResizeToContents);
    // What an entry means and what to check first: on hover (the tool tip of the model) and
    // below the lists for the entry under the mouse or selected with the keyboard.
    const auto details = [this, &model](const QModelIndex& index) {
        if (index.isValid())
            ui->Label_DiagnosticsStatus_Details->setText(model.Details(index.row()));
    };
    connect(view, &QTreeView::entered, this, details);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, details);
}

namespace {

// The page keeps its verdicts as these English words (the colours go by them); the window
// shows them in its language.
[[maybe_unused]] constexpr const char* kVerdictWords[] = {
    QT_TRANSLATE_NOOP("DiagnosticsVerdict", "OK"),
    QT_TRANSLATE_NOOP("DiagnosticsVerdict", "Not OK"),
    QT_TRANSLATE_NOOP("DiagnosticsVerdict", "Fail"),
    QT_TRANSLATE_NOOP("DiagnosticsVerdict", "PA-Fail"),
};

// Looks the word up in the same "DiagnosticsVerdict" context that the translation markers use. A
// word with no translation comes back unchanged.
QString verdictShown(const QString& word) {
    return QCoreApplication::translate("DiagnosticsVerdict", word.toUtf8().constData());
}

} // namespace

// Copies the page's current view into the labels. Every tone decision compares the page's English
// word rather than the shown text, so colours stay correct in any language.
void TDiagStatusTab::show() {
    const TDiagnosticsStatusPage::TView& v = m_page.view();
    ui->Label_DiagnosticsStatus_ValidMMSI_Value->setText(verdictShown(v.validMmsi));
    // MMSI tone: "OK" is green, "Not OK" is red, and any other word clears the tone property.
    SetStyleProperty(ui->Label_DiagnosticsStatus_ValidMMSI_Value, "tone",
                     v.validMmsi == QLatin1String("OK")       ? QStringLiteral("green")
                     : v.validMmsi == QLatin1String("Not OK") ? QStringLiteral("red")
                                                              : QString());
    ui->Label_DiagnosticsStatus_GNSSFIX_Value->setText(v.gnssFix);
    ui->Label_DiagnosticsStatus_Receiver_Value->setText(verdictShown(v.receiver));
    ui->Label_DiagnosticsStatus_Transmitter_Value->setText(verdictShown(v.transmitter));
    ui->Label_DiagnosticsStatus_Ant_Status->setText(verdictShown(v.antenna));
    // The antenna uses "Fail" rather than "Not OK" as its red word. The receiver and transmitter
    // verdicts get no tone.
    SetStyleProperty(ui->Label_DiagnosticsStatus_Ant_Status, "tone",
                     v.antenna == QLatin1String("OK")     ? QStringLiteral("green")
                     : v.antenna == QLatin1String("Fail") ? QStringLiteral("red")
                                                          : QString());
    ui->Label_DiagnosticsStatus_SupplyIdle_Value->setText(v.supplyIdle);
    ui->Label_DiagnosticsStatus_SupplyTX_Value->setText(v.supplyTx);
    ui->Label_DiagnosticsStatus_TXForward_Value->setText(v.forward);
    ui->Label_DiagnosticsStatus_TXReverse_Value->setText(v.reverse);
    ui->Label_DiagnosticsStatus_VSWR_Value->setText(v.vswr);
    // The VSWR tone comes from the page as a tone value rather than a word, and is converted to
    // its style name.
    SetStyleProperty(ui->Label_DiagnosticsStatus_VSWR_Value, "tone", ToneName(v.vswrTone));
    ui->Label_DiagnosticsStatus_Temp_Value->setText(v.temperature);

    // USB power only: the radio is off, so the lists and the transmitter values say nothing.
    const bool usb = m_page.UsbPowerOnly();
    ui->StringGrid_DiagnosticsStatus_Error->setVisible(!usb);
    ui->StringGrid_DiagnosticsStatus_Warning->setVisible(!usb);
    ui->Label_DiagnosticsStatus_ErrorUSB->setVisible(usb);
    ui->Label_DiagnosticsStatus_WarningUSB->setVisible(usb);
    // Only these six labels are hidden; the MMSI, GNSS, receiver, transmitter and idle supply
    // labels stay visible on USB power.
    for (QLabel* l :
         {ui->Label_DiagnosticsStatus_SupplyTX_Value, ui->Label_DiagnosticsStatus_TXForward_Value,
          ui->Label_DiagnosticsStatus_TXReverse_Value, ui->Label_DiagnosticsStatus_Temp_Value,
          ui->Label_DiagnosticsStatus_VSWR_Value, ui->Label_DiagnosticsStatus_Ant_Status})
        l->setVisible(!usb);
}

void BindLampPanel(Ui::MainForm& form, TDiagnosticsStatusPage& page) {
    // The array is sized by TLampId::Count and the loop casts each index back to TLampId, so the
    // widgets must stay in the enum's order.
    const std::array<TLamp*, std::size_t(TLampId::Count)> lamps = {
        form.Circle_LED_OK,      form.Circle_LED_RX,  form.Circle_LED_TX,    form.Circle_LED_RXOnly,
        form.Circle_LED_Warning, form.Circle_LED_SRM, form.Circle_LED_Error, form.Circle_LED_Alert};
    // The OK lamp is the connection's context, so the handler stops when that widget is destroyed.
    // The array of pointers is captured by copy.
    QObject::connect(&page, &TDiagnosticsStatusPage::lampsChanged, form.Circle_LED_OK,
                     [lamps, &page] {
                         for (std::size_t i = 0; i < lamps.size(); ++i) {
                             const TLampState s = page.lamp(TLampId(i));
                             // The page gives a tone; ToneArgb turns it into an ARGB value for the
                             // lamp's colour.
                             lamps[i]->setColor(QColor::fromRgba(ToneArgb(s.tone)));
                             lamps[i]->setGlow(s.glow);
                         }
                     });
    QLabel* status = form.Label_StatusBar_DeviceStatus;
    // Text, tool tip and tone are set together from one device status, so they never mix two
    // reports.
    QObject::connect(&page, &TDiagnosticsStatusPage::deviceStatusChanged, status, [status, &page] {
        const TDeviceStatus& s = page.deviceStatus();
        status->setText(s.text);
        status->setToolTip(s.hint);
        SetStyleProperty(status, "tone", ToneName(s.tone));
    });
}
