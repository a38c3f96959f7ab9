/*
 * Binds the Flash Memory tab to TFlashPage. Clicks on the card-use radios, the logging switch and
 * the format button go to the page. show() then redraws every control from the page's View(), both
 * right after a radio click and on each viewChanged. The controls therefore show what the unit
 * reports, not what was last clicked.
 */
#include "views/FlashTab.h"

#include "app/pages/FlashPage.h"
#include "ui_FlashTab.h"
#include "views/Styles.h"

#include <QButtonGroup>
#include <QEvent>

TFlashTab::TFlashTab(TFlashPage& page, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::FlashTab>()), m_page(page) {
    ui->setupUi(this);
    // The two choices sit in two groups but exclude each other.
    m_cardUse = new QButtonGroup(this);
    m_cardUse->addButton(ui->RadioButton_SetupFlash_Log);
    m_cardUse->addButton(ui->RadioButton_SetupFlash_Storage);
    // A click asks for a change; the choice shows what the unit reports.
    connect(ui->RadioButton_SetupFlash_Log, &QRadioButton::clicked, this, [this] {
        m_page.CardUseChosen(TKORA_SD_Status::sdLogging);
        // Redrawing right after the request puts the checks back to the reported use. A clicked
        // radio stays checked only if the view already says so.
        show();
    });
    connect(ui->RadioButton_SetupFlash_Storage, &QRadioButton::clicked, this, [this] {
        m_page.CardUseChosen(TKORA_SD_Status::sdDrive);
        show();
    });
    connect(ui->Rectangle_LoggingOn_SwitchOverlay, &QAbstractButton::clicked, &m_page,
            &TFlashPage::LoggingSwitchClicked);
    connect(ui->Button_SetupFlash_Format, &QPushButton::clicked, &m_page,
            &TFlashPage::FormatClicked);
    connect(&m_page, &TFlashPage::viewChanged, this, &TFlashTab::show);
    show();
}

TFlashTab::~TFlashTab() = default;

void TFlashTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    RetranslateForm(this, [this] { ui->retranslateUi(this); });
    show();
}

void TFlashTab::show() {
    const TFlashView& v = m_page.View();
    const bool logging = v.cardUse == TKORA_SD_Status::sdLogging;
    // The choice shows what the unit reported, not the click that asked for a change.
    m_cardUse->setExclusive(v.cardUseKnown);
    ui->RadioButton_SetupFlash_Log->setChecked(v.cardUseKnown && logging);
    ui->RadioButton_SetupFlash_Storage->setChecked(v.cardUseKnown && !logging);
    m_cardUse->setExclusive(true);
    ui->RadioButton_SetupFlash_Log->setEnabled(v.cardUseEnabled);
    ui->RadioButton_SetupFlash_Storage->setEnabled(v.cardUseEnabled);
    // Known logging leaves Log active and marks Storage inactive; known drive use does the
    // reverse. An unknown use marks only Storage inactive.
    SetStyleProperty(ui->GroupBox_SetupFlash_Log, "inactive", v.cardUseKnown && !logging);
    SetStyleProperty(ui->GroupBox_SetupFlash_Storage, "inactive", !v.cardUseKnown || logging);

    ui->Switch_LoggingOn->setOn(v.logging);
    ui->Label_LogActive->setText(v.logging ? tr("logging") : tr("no logging"));

    // While formatting runs, the progress bar takes the place of the format hint.
    ui->Label_SetupFlash_FormatInfo->setVisible(!v.formatting);
    ui->ProgressBar_SetupFlash_Format->setVisible(v.formatting);
    ui->ProgressBar_SetupFlash_Format->setValue(v.progress);
}
