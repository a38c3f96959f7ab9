/*
 * Drives the CPA and Anchor setup tabs from user input and transponder answers, without their
 * widgets. The shared base filters number keys, tracks edited boxes through a TPageEdits, owns the
 * hint and Save's state, and turns the reported switch bits into the switch view and status mark.
 * Each tab fills its boxes from answerShown, except boxes the user changed. On a switch click or
 * Save it checks the typed values, writes them into the controller's KORA_Setting under
 * SettingsLock and starts programming; the answers that follow show what the unit took.
 */
#include "app/pages/AlarmPages.h"

#include "app/Controller.h"
#include "app/pages/InformationPopup.h"
#include "device/SettingsLock.h"

#include <QMutexLocker>

namespace {
const QString kError = QStringLiteral("Error!");
} // namespace

// --- shared ------------------------------------------------------------------------------------

TAlarmPageBase::TAlarmPageBase(TKoraController& controller, TInformationPopup& popup, TSetupTab tab,
                               QObject* parent)
    : QObject(parent), m_controller(controller), m_popup(popup),
      m_edits(controller, TMainPage::Setup, tab) {
    // Once the controller stops being busy, Save is enabled again only if the edit tracker's
    // KeepSave says so, and setSaveEnabled still requires a connection.
    connect(&controller, &TKoraController::busyChanged, this, [this](bool on) {
        if (!on) setSaveEnabled(m_edits.KeepSave());
    });
    connect(&controller, &TKoraController::connectionStateChanged, this, [this](int state) {
        // A connection state of 0 makes the alarm view unknown until the next answer.
        if (state == 0) m_alarm.known = false;
    });
}

bool TAlarmPageBase::readingOut() const {
    return m_controller.Sequencer().ScanProc.InitialScan;
}

void TAlarmPageBase::program(TScanReq item, int firstTickMs) {
    m_edits.Clear();
    m_controller.StartProgramming({item}, firstTickMs);
}

void TAlarmPageBase::setSaveEnabled(bool on) {
    on = on && m_controller.KORA_Connected; // nothing is saved without a transponder
    if (m_saveEnabled == on) return;
    m_saveEnabled = on;
    emit saveEnabledChanged(on);
}

void TAlarmPageBase::setHint(bool visible, const QString& text) {
    // Nothing is emitted when the visibility is unchanged and no new text is given; an empty text
    // keeps the last one, so hiding the hint keeps its text for the next show.
    if (m_hint.visible == visible && (text.isEmpty() || m_hint.text == text)) return;
    m_hint.visible = visible;
    if (!text.isEmpty()) m_hint.text = text;
    emit hintChanged();
}

void TAlarmPageBase::showAlarm(bool swEnabled, bool hwEnabled) {
    // The hardware switch wins: software off with hardware on gives Hardware, with the switch
    // shown on but disabled and the mark ✔.
    m_alarm.state = AlarmStateOf(swEnabled, hwEnabled);
    m_alarm.switchOn = swEnabled || hwEnabled;
    m_alarm.switchEnabled = !hwEnabled;
    m_alarm.known = true;
    emit markChanged(AlarmMarkText(m_alarm.switchOn), m_alarm.switchOn);
}

TKeyCheck TAlarmPageBase::NumberKey(TAlarmField field, int key, QStringView text,
                                    Qt::KeyboardModifiers modifiers) {
    const TKeyCheck check = CheckNumberKey(key, text, modifiers);
    // Keys that type nothing touch neither the hint nor Save.
    if (check.style == TEditStyle::Unchanged) return check;
    if (check.accepted) {
        setHint(false);
        emit fieldAccepted(field);
        Edited(field);
    } else {
        // A refused character drops the pending edits, clears the user-edit flag and disables Save
        // until the next accepted edit.
        setHint(true, keyHint(field));
        emit fieldRefused(field);
        m_edits.Withdraw();
        m_controller.FSettingsEditByUser = false;
        setSaveEnabled(false);
    }
    return check;
}

void TAlarmPageBase::Edited(TAlarmField field) {
    // Values that change while the initial scan reads the unit out do not count as user edits.
    if (readingOut()) return;
    m_edits.Mark(int(field));
    setSaveEnabled(true);
}

// --- CPA ---------------------------------------------------------------------------------------

TCpaPage::TCpaPage(TKoraController& controller, TInformationPopup& popup, QObject* parent)
    : TAlarmPageBase(controller, popup, TSetupTab::Cpa, parent) {
    m_hint.text = tr("has to consist of numbers only!");
    connect(&controller, &TKoraController::answerShown, this,
            [this](TNMEA_Typ typ) { onAnswer(typ); });
}

QString TCpaPage::keyHint(TAlarmField field) const {
    return field == TAlarmField::Tcpa ? tr("tCPA has to consist of numbers only")
                                      : tr("CPA has to consist of numbers only");
}

void TCpaPage::onAnswer(int typ) {
    if (typ != nmCPA) return;
    const TNMEA_CPA& r = m_controller.syInterf_KORA.CPA;
    showAlarm(r.SWenabled, r.HWenabled);
    // Boxes the user changed keep their text. Example: dCPA 27 hundredths of a nautical mile shows
    // 27 × 1852 / 100 = 500.04, rounded to 500 m.
    if (!UserChanged(TAlarmField::Cpa)) m_shown.cpaMeters = QString::number(MetersFromCPA(r.dCPA));
    if (!UserChanged(TAlarmField::Tcpa)) m_shown.tcpaMinutes = QString::number(r.tCPA);
    emit shownChanged();
}

bool TCpaPage::validate(const TCpaInput& input) {
    int meters = 0;
    // The checks run in box order and stop at the first failure. Each failure also forgets a
    // pending switch click, so the next programming keeps the reported state.
    if (!ReadWholeNumber(input.cpaMeters, kCpaMetersMin, kCpaMetersMax, &meters)) {
        m_switchToggled = false;
        setHint(true, tr("CPA has to be %1 to %2 meters").arg(kCpaMetersMin).arg(kCpaMetersMax));
        emit fieldRefused(TAlarmField::Cpa);
        return false;
    }
    // An empty tCPA box gets a pop-up instead of the hint.
    if (input.tcpaMinutes.trimmed().isEmpty()) {
        m_switchToggled = false;
        m_popup.Show(QStringLiteral("Information"), tr("Please fill in tCPA [min]"));
        return false;
    }
    int minutes = 0;
    if (!ReadWholeNumber(input.tcpaMinutes, kTcpaMin, kTcpaMax, &minutes)) {
        m_switchToggled = false;
        setHint(true, tr("tCPA has to be %1 to %2 minutes").arg(kTcpaMin).arg(kTcpaMax));
        emit fieldRefused(TAlarmField::Tcpa);
        return false;
    }
    TKoraController& c = m_controller;
    const bool reported = c.syInterf_KORA.CPA.SWenabled;
    const QMutexLocker lock(&SettingsLock());
    // Example: 500 m is stored as 500 × 100 / 1852 = 26.998, rounded to 27 hundredths.
    c.KORA_Setting.CPA = CPAFromMeters(meters);
    c.KORA_Setting.TCPA = minutes;
    // The setting carries the switch too: it keeps what the unit has unless it was clicked.
    c.KORA_Setting.CPA_en = m_switchToggled ? !reported : reported;
    // Example: with the alarm reported on and the switch clicked, off is stored. The flag is
    // consumed here, so a later Save keeps the reported state.
    m_switchToggled = false;
    return true;
}

void TCpaPage::SwitchClicked(const TCpaInput& input) {
    TKoraController& c = m_controller;
    // With the hardware switch set, the click changes nothing and the pop-up says why.
    if (m_alarm.state == TAlarmState::Hardware) {
        c.FSettingsEditByUser = false;
        m_popup.Show(kError, tr("Hardware switch active!\r\nYou cannot disable CPA while the "
                                "Hardware switch is set."));
        return;
    }
    // The click is recorded before the readout check, so a click during the initial scan still
    // flips the alarm at the next successful validate.
    m_switchToggled = true;
    if (readingOut()) return;
    c.FSettingsEditByUser = false;
    setSaveEnabled(false);
    // On a failed check the CPA answer is requested again, so the switch and boxes go back to what
    // the unit reports.
    if (validate(input))
        program(TScanReq::REQ_CPA, 500);
    else
        c.Sequencer().StartJob({TScanReq::REQ_CPA}, false, 500); // show the unit's state again
}

void TCpaPage::Save(const TCpaInput& input) {
    TKoraController& c = m_controller;
    // Save acts only on an edit the user made; otherwise it just greys out.
    if (!c.FSettingsEditByUser) {
        setSaveEnabled(false);
        return;
    }
    c.FSettingsEditByUser = false;
    m_edits.Withdraw();
    setSaveEnabled(false);
    if (validate(input)) program(TScanReq::REQ_CPA, 500);
}

// --- Anchor ------------------------------------------------------------------------------------

TAnchorPage::TAnchorPage(TKoraController& controller, TInformationPopup& popup, QObject* parent)
    : TAlarmPageBase(controller, popup, TSetupTab::Anchor, parent) {
    m_hint.text = tr("Radius has to consist of numbers only!");
    connect(&controller, &TKoraController::answerShown, this,
            [this](TNMEA_Typ typ) { onAnswer(typ); });
}

QString TAnchorPage::keyHint(TAlarmField) const {
    return tr("Radius has to consist of numbers only!");
}

void TAnchorPage::onAnswer(int typ) {
    if (typ != nmANCHOR) return;
    const TNMEA_ANCHOR& r = m_controller.syInterf_KORA.Anchor;
    showAlarm(r.SWenabled, r.HWenabled);
    if (!UserChanged(TAlarmField::Radius)) {
        m_radius = QString::number(r.Radius);
        m_feet = tr("( %1 feet )").arg(AnchorFeetText(r.Radius));
    }
    emit shownChanged();
}

bool TAnchorPage::storeRadius(const QString& radius, const QString& message) {
    TKoraController& c = m_controller;
    int meters = 0;
    // On success the radius is written under SettingsLock. On failure the edits are dropped, Save
    // is disabled and the feet text is cleared.
    if (ReadWholeNumber(radius, kAnchorMin, kAnchorMax, &meters)) {
        const QMutexLocker lock(&SettingsLock());
        c.KORA_Setting.AnchorRadius = meters;
        return true;
    }
    c.FSettingsEditByUser = false;
    m_edits.Withdraw();
    setSaveEnabled(false);
    m_feet.clear();
    emit shownChanged();
    emit fieldRefused(TAlarmField::Radius);
    // Plain digits out of range get the range message, and anything else gets the caller's
    // message: "5" gives "Radius must be 10 to 9999 meters!", while "5a" gives the caller's text.
    const bool digits = ReadWholeNumber(radius, 0, 999999999, nullptr);
    m_popup.Show(kError, digits
                             ? tr("Radius must be %1 to %2 meters!").arg(kAnchorMin).arg(kAnchorMax)
                             : message);
    return false;
}

void TAnchorPage::SwitchClicked(const QString& radius) {
    TKoraController& c = m_controller;
    if (m_alarm.state == TAlarmState::Hardware) {
        c.FSettingsEditByUser = false;
        m_popup.Show(kError, tr("Hardware switch active!\r\nYou cannot disable Anchor while the "
                                "Hardware switch is set."));
        return;
    }
    if (readingOut()) return;
    if (storeRadius(radius, tr("Marked value should only consist of numbers!"))) {
        c.FSettingsEditByUser = false;
        // The new switch state is the opposite of the reported one. It is shown at once, before
        // the answer confirms it.
        const bool enable = !c.syInterf_KORA.Anchor.SWenabled;
        {
            const QMutexLocker lock(&SettingsLock());
            c.KORA_Setting.AnchorAlarm_en = enable;
        }
        m_alarm.state = enable ? TAlarmState::Active : TAlarmState::NotActive;
        emit shownChanged();
        program(TScanReq::REQ_ANCHOR, 100);
    }
    // storeRadius clears the user-edit flag on failure and the success path clears it too, so Save
    // is disabled after either. The hardware and readout returns leave Save as it was.
    if (!c.FSettingsEditByUser) setSaveEnabled(false);
}

void TAnchorPage::Save(const QString& radius) {
    TKoraController& c = m_controller;
    if (!c.FSettingsEditByUser) {
        setSaveEnabled(false);
        return;
    }
    // A refused radius has already disabled Save and shown the error.
    if (!storeRadius(radius, tr("Meter should only consist of numbers!"))) return;
    c.FSettingsEditByUser = false;
    setSaveEnabled(false);
    {
        // The setting carries the switch too: it keeps what the unit has.
        const QMutexLocker lock(&SettingsLock());
        c.KORA_Setting.AnchorAlarm_en = c.syInterf_KORA.Anchor.SWenabled;
    }
    program(TScanReq::REQ_ANCHOR, 100);
}
