/*
 * Two read-only diagnostic tabs. TDiagSentTab copies the sent-data page's dynamic, static and
 * long-range texts into its labels on each changed signal. TDiagReceivedTab shows the receiver
 * text and the number of received targets, refreshes when the ship list or the status changes, and
 * passes its two buttons on as its own signals. Both fill their labels again after a language
 * change, because retranslateUi resets the texts the form defines.
 */
#include "views/DiagSentTab.h"

#include "app/Controller.h"
#include "app/pages/DiagnosticsStatusPage.h"
#include "app/pages/SentDataPage.h"
#include "ui_DiagReceivedTab.h"
#include "ui_DiagSentTab.h"
#include "views/Styles.h"

#include <QEvent>

namespace {

/// A text that may not fit its label: the whole of it is the label's tool tip when it is
/// longer than the label can show (about 14 pixels a character).
void setFittedText(QLabel* label, const QString& text) {
    label->setText(text);
    // The width is read at call time. For example, a 140-pixel label fits 10 characters, so a
    // 12-character name gets the tooltip and a 10-character name gets none.
    label->setToolTip(text.size() > label->width() / 14 ? text : QString());
}

} // namespace

TDiagSentTab::TDiagSentTab(TSentDataPage& page, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::DiagSentTab>()), m_page(page) {
    ui->setupUi(this);
    connect(&page, &TSentDataPage::changed, this, &TDiagSentTab::show);
    // Fills the labels from the page's current data before any changed signal arrives.
    show();
}

TDiagSentTab::~TDiagSentTab() = default;

void TDiagSentTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    show();
}

void TDiagSentTab::show() {
    const TSentDataPage::TDynamic& d = m_page.dynamic();
    ui->Label_DiagnosticsSent_Dynamic_MMSI_Value->setText(d.mmsi);
    ui->Label_DiagnosticsSent_Dynamic_Lat_Value->setText(d.lat);
    ui->Label_DiagnosticsSent_Dynamic_Lon_Value->setText(d.lon);
    ui->Label_DiagnosticsSent_Dynamic_COG_Value->setText(d.cog);
    ui->Label_DiagnosticsSent_Dynamic_SOG_Value->setText(d.sog);
    ui->Label_DiagnosticsSent_Dynamic_PosAcc_Value->setText(d.posAcc);
    ui->Label_DiagnosticsSent_Dynamic_Channel_Value->setText(d.channel);
    ui->Label_DiagnosticsSent_Dynamic_LastTransmit_Value->setText(d.lastTransmit);

    const TSentDataPage::TStatic& s = m_page.staticData();
    ui->Label_DiagnosticsSent_Static_MMSI_Value->setText(s.mmsi);
    // Ship name and type can be longer than their labels, so they get the tooltip rule.
    setFittedText(ui->Label_DiagnosticsSent_Static_ShipName_Value, s.shipName);
    ui->Label_DiagnosticsSent_Static_CallSign_Value->setText(s.callSign);
    ui->Label_DiagnosticsSent_Static_VendorID_Value->setText(s.vendorId);
    setFittedText(ui->Label_DiagnosticsSent_Static_ShipType_Value, s.shipType);
    ui->Label_DiagnosticsSent_Static_Channel_Value->setText(s.channel);
    ui->Label_DiagnosticsSent_Static_LastTransmit_Value->setText(s.lastTransmit);
    ui->Label_DiagnosticsSent_Static_A_Value->setText(s.a);
    ui->Label_DiagnosticsSent_Static_B_Value->setText(s.b);
    ui->Label_DiagnosticsSent_Static_C_Value->setText(s.c);
    ui->Label_DiagnosticsSent_Static_D_Value->setText(s.d);

    const TSentDataPage::TLongRange& l = m_page.longRange();
    ui->Label_DiagnosticsSent_LongrangeAIS_MMSI_Value->setText(l.mmsi);
    ui->Label_DiagnosticsSent_LongrangeAIS_Lat_Value->setText(l.lat);
    ui->Label_DiagnosticsSent_LongrangeAIS_Lon_Value->setText(l.lon);
    ui->Label_DiagnosticsSent_LongrangeAIS_COG_Value->setText(l.cog);
    ui->Label_DiagnosticsSent_LongrangeAIS_SOG_Value->setText(l.sog);
    ui->Label_DiagnosticsSent_LongrangeAIS_Channel_Value->setText(l.channel);
    ui->Label_DiagnosticsSent_LongrangeAIS_LastTransmit_Value->setText(l.lastTransmit);
}

TDiagReceivedTab::TDiagReceivedTab(TKoraController& controller, TDiagnosticsStatusPage& status,
                                   QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::DiagReceivedTab>()), m_controller(controller),
      m_status(status) {
    ui->setupUi(this);
    // The tab does nothing else with these clicks; whoever handles the tab's signals acts on them.
    connect(ui->Button_DiagnosticsReiceved_Shiplist, &QPushButton::clicked, this,
            &TDiagReceivedTab::shipListRequested);
    connect(ui->Button_DiagnosticsReceived_Map, &QPushButton::clicked, this,
            &TDiagReceivedTab::mapRequested);
    // Either source can change what this tab shows, so both redraw it in full.
    connect(&controller, &TKoraController::shipListUpdated, this, &TDiagReceivedTab::show);
    connect(&status, &TDiagnosticsStatusPage::changed, this, &TDiagReceivedTab::show);
    show();
}

TDiagReceivedTab::~TDiagReceivedTab() = default;

void TDiagReceivedTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    show();
}

void TDiagReceivedTab::show() {
    ui->Label_DiagnosticsReceived_Receiver_Value->setText(m_status.view().receiver);
    ui->Label_DiagnosticsReceived_Targets_Value->setText(
        QString::number(m_controller.RxLists().Count()));
}
