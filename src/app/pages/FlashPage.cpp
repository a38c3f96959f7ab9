/*
 * Holds the Flash Memory tab's state without widgets. SD and logging answers from the controller
 * fill the view, user actions write the setting under the settings lock and ask the controller to
 * program it, and the one-second clock advances the format progress. Formatting a card that is in
 * drive mode takes two steps. ButtonFormatPressed stays set while the card is switched to logging,
 * and the popup turns the programming result into the format question. Confirming that question
 * reaches FormatSDCard. Every view change is announced through viewChanged.
 */
#include "app/pages/FlashPage.h"

#include "app/Controller.h"
#include "app/pages/InformationPopup.h"
#include "codec/CommandSet.h"
#include "device/SettingsLock.h"

#include <QMutexLocker>

TFlashPage::TFlashPage(TKoraController& controller, TInformationPopup& popup, QObject* parent)
    : QObject(parent), m_controller(controller), m_popup(popup) {
    connect(&controller, &TKoraController::answerShown, this,
            [this](TNMEA_Typ typ) { onAnswer(typ); });
    connect(&controller, &TKoraController::clockTicked, this, &TFlashPage::ClockTick);
    connect(&controller, &TKoraController::pageShownChanged, this, &TFlashPage::onPageShown);
    connect(&popup, &TInformationPopup::formatConfirmed, this, &TFlashPage::FormatSDCard);
}

void TFlashPage::changed() {
    emit viewChanged();
}

// Reacts only while the Flash tab of the Setup page is shown. The view changes only when the
// enabled state flips, so a repeated page signal emits nothing.
void TFlashPage::onPageShown() {
    const TPageShown page = m_controller.PageShown();
    if (page.main != TMainPage::Setup || page.setup != TSetupTab::Flash) return;
    // The card may only change hands once the unit has its MMSI.
    const TReadoutAnswers& a = m_controller.Answers;
    // An MMSI of nine zeros counts as not set, the same as having no MMSI answer.
    const bool enabled = a.hasMMSI && a.MMSI.sMMSI != u"000000000";
    if (enabled == m_view.cardUseEnabled) return;
    m_view.cardUseEnabled = enabled;
    changed();
}

// Only SD and logging answers touch the view; any other answer type returns without emitting.
void TFlashPage::onAnswer(int typ) {
    if (typ == nmSD) {
        const QMutexLocker lock(&SettingsLock());
        m_view.cardUseKnown = true;
        // Any card status other than SD_MSD is shown as logging.
        m_view.cardUse = m_controller.syInterf_KORA.SD_Card.Status == SD_MSD
                             ? TKORA_SD_Status::sdDrive
                             : TKORA_SD_Status::sdLogging;
    } else if (typ == nmLOG) {
        m_view.loggingKnown = true;
        m_view.logging = m_controller.syInterf_KORA.Logging.enabled;
    } else {
        return;
    }
    changed();
}

void TFlashPage::CardUseChosen(TKORA_SD_Status use) {
    // Ignored during the initial scan. Setting the user-edit flag is what lets ProgramSDMode act.
    if (m_controller.Sequencer().ScanProc.InitialScan) return;
    m_controller.FSettingsEditByUser = true;
    ProgramSDMode(use);
}

void TFlashPage::ProgramSDMode(TKORA_SD_Status use) {
    // Acts once per user edit: the flag is cleared before programming, so a second call without a
    // new edit does nothing.
    if (m_controller.Sequencer().ScanProc.InitialScan || !m_controller.FSettingsEditByUser) return;
    m_controller.FSettingsEditByUser = false;
    {
        const QMutexLocker lock(&SettingsLock());
        m_controller.KORA_Setting.SD_Status = use;
    }
    m_controller.StartProgramming({TScanReq::REQ_SD}, 2000);
}

void TFlashPage::LoggingSwitchClicked() {
    if (m_controller.Sequencer().ScanProc.InitialScan) return;
    m_controller.FSettingsEditByUser = false;
    {
        const QMutexLocker lock(&SettingsLock());
        // Programs the opposite of what the unit last reported, not of the view. For example, a
        // unit that reported logging enabled gets Logging_On false.
        m_controller.KORA_Setting.Logging_On = !m_controller.syInterf_KORA.Logging.enabled;
    }
    m_controller.StartProgramming({TScanReq::REQ_LOG}, 500);
}

void TFlashPage::FormatClicked() {
    // A press while a format is running is ignored.
    if (m_controller.IsFormattingSDCard) return;
    m_controller.ButtonFormatPressed = true;
    // If the card is not known to be a drive, the question is asked at once.
    if (m_view.cardUseKnown && m_view.cardUse == TKORA_SD_Status::sdDrive) {
        // The card leaves the PC first; the result of that turns into the question.
        m_controller.FSettingsEditByUser = true;
        ProgramSDMode(TKORA_SD_Status::sdLogging);
        return;
    }
    m_popup.AskDestructive(tr("WARNING: Formatting will result in loss of all data, including "
                              "manual, logfiles and drivers! Proceed to format the SD card?"),
                           tr("Format"), TPopupQuestion::Format);
}

void TFlashPage::FormatSDCard() {
    // A call while formatting ends the format. This is how ClockTick finishes it at full progress.
    if (m_controller.IsFormattingSDCard) {
        SetFormatting(false);
        return;
    }
    // Only a format that went out is shown as running: a progress over a closed link would end
    // in "finished" although nothing was formatted.
    if (!m_controller.Sender().sendBody(KoraCmd::SdFormat())) {
        m_popup.Show(QStringLiteral("Error!"), tr("Cannot format. You are not connected!"));
        return;
    }
    SetFormatting(true);
}

void TFlashPage::SetFormatting(bool on) {
    m_controller.IsFormattingSDCard = on;
    m_view.formatting = on;
    // Progress starts at 1 so that a running format never shows 0.
    m_view.progress = on ? 1 : 0;
    changed();
    if (on) {
        emit connectionStatus(tr("Formatting..."), QStringLiteral("yellow"));
        m_controller.SetBusy(true);
        return;
    }
    m_controller.SetBusy(false);
    emit connectionStatus(tr("Connected"), QStringLiteral("green"));
    m_popup.Show(QStringLiteral("Information"), tr("SD formatting finished!"));
}

void TFlashPage::ClockTick() {
    if (!m_view.formatting) return;
    // With a step of 10 the progress goes 1, 11, …, 91, then min(100, 101) = 100. The next tick at
    // 100 ends the format, so about eleven seconds pass.
    if (m_view.progress >= FormatProgressMax) {
        FormatSDCard();
        return;
    }
    m_view.progress = std::min(FormatProgressMax, m_view.progress + FormatProgressStep);
    changed();
}
