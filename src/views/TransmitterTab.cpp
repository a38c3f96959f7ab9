/*
 * Binds the transmitter tab's form to its page. The overlay over each switch passes its click to
 * the page, and every shownChanged refills the switches, labels and tooltip from the page's
 * current view.
 */
#include "views/TransmitterTab.h"

#include "app/pages/TransmitterPage.h"
#include "ui_TransmitterTab.h"
#include "views/Styles.h"

#include <QEvent>

TTransmitterTab::TTransmitterTab(TTransmitterPage& page, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TransmitterTab>()), m_page(page) {
    ui->setupUi(this);
    connect(ui->Rectangle_SetupTransmitter_Silent_SwitchOverlay, &QAbstractButton::clicked,
            &m_page, &TTransmitterPage::SilentClicked);
    connect(ui->Rectangle_SetupTransmitter_SAIS_SwitchOverlay, &QAbstractButton::clicked, &m_page,
            &TTransmitterPage::LongRangeClicked);
    connect(ui->Rectangle_SetupTransmitter_ALM_SwitchOverlay, &QAbstractButton::clicked, &m_page,
            &TTransmitterPage::AlarmsClicked);
    // This show is the tab's own refresh, which hides QWidget::show by name; it does not make the
    // widget visible.
    connect(&m_page, &TTransmitterPage::shownChanged, this, &TTransmitterTab::show);
    show();
}

TTransmitterTab::~TTransmitterTab() = default;

void TTransmitterTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    // The retranslation resets the form's texts, so the page-driven ones are put back right after.
    show();
}

void TTransmitterTab::show() {
    const TTransmitterView& v = m_page.Shown();
    ui->Switch_SetupTransmitter_Silent->setOn(v.transmitterOn);
    ui->Switch_SetupTransmitter_Silent->setEnabled(v.silentEnabled);
    // Either the on/off labels or the hardware-switch label is visible, never both.
    ui->Label_Transmitter_Off->setVisible(!v.hardwareLabel);
    ui->Label_Transmitter_On->setVisible(!v.hardwareLabel);
    ui->Label_Transmitter_HWSwitch->setVisible(v.hardwareLabel);
    ui->Layout_Silent->setToolTip(v.silentHint);
    ui->Switch_SetupTransmitter_SAIS->setOn(v.longRangeOn);
    ui->Label_SetupTransmitter_SAIS->setText(v.longRangeText);
    ui->Switch_SetupTransmitter_ALM->setOn(v.alarmsOn);
    ui->Label_SetupTransmitter_ALM->setText(v.alarmsText);
}
