/*
 * Keeps the Basic Setup page's shown values, Save state and field error marks in step with the
 * controller. Transponder answers arrive through answerShown and fill m_shown, except fields the
 * user has marked in m_edits. Key checks and edits mark fields and turn Save on. Save validates
 * the input, writes it into the settings record and starts programming; for a first MMSI entry it
 * first asks for the MMSI to be repeated and finishes in RepeatOk. m_programming ties a started
 * job to programmingFinished, so only this page's jobs clear the error marks.
 */
#include "app/pages/StaticDataPage.h"

#include "app/Controller.h"
#include "app/pages/InformationPopup.h"

TStaticDataPage::TStaticDataPage(TKoraController& controller, TInformationPopup& popup,
                                 QObject* parent)
    : QObject(parent), m_controller(controller), m_popup(popup),
      m_edits(controller, TMainPage::StaticData) {
    connect(&controller, &TKoraController::answerShown, this,
            [this](TNMEA_Typ typ) { onAnswer(typ); });
    // Save is re-evaluated only when the busy state ends, and setSaveEnabled also requires a
    // connected transponder.
    connect(&controller, &TKoraController::busyChanged, this, [this](bool on) {
        if (!on) setSaveEnabled(m_edits.KeepSave());
    });
    // Emits fieldAccepted for all eight fields, so every field drops its error look at once.
    const auto clearErrors = [this] {
        for (TStaticField f : {TStaticField::MMSI, TStaticField::ShipName, TStaticField::CallSign,
                               TStaticField::VesselType, TStaticField::A, TStaticField::B,
                               TStaticField::C, TStaticField::D})
            emit fieldAccepted(f);
    };
    connect(&controller, &TKoraController::programmingFinished, this,
            [this, clearErrors](bool success) {
                // A job this page did not start leaves the marks alone; a failed job of this page
                // keeps them but still ends the wait.
                if (!m_programming) return;
                m_programming = false;
                if (success) clearErrors();
            });
    connect(&controller, &TKoraController::connectionStateChanged, this,
            [this, clearErrors](int state) {
                // Any state other than 0 is ignored; at 0, as after a lost connection, a pending
                // job is forgotten and all marks are cleared.
                if (state != 0) return;
                m_programming = false;
                clearErrors();
            });
}

const QStringList& TStaticDataPage::VesselTypes() const {
    return m_controller.KORA_Setting.ShipTypList();
}

bool TStaticDataPage::MmsiEditable() const {
    const TReadoutAnswers& a = m_controller.Answers;
    return a.hasMMSI && a.MMSI.sMMSI == u"000000000";
}

QString TStaticDataPage::ValidMmsiText() const {
    const QString& mmsi = m_controller.Answers.MMSI.sMMSI;
    return !mmsi.isEmpty() && mmsi != u"000000000" ? tr("OK") : tr("Not OK");
}

void TStaticDataPage::onAnswer(int typ) {
    const TReadoutAnswers& a = m_controller.Answers;
    // Collects one bit per field taken. For example, an nmSSD answer while the user holds ShipName
    // yields the bits of CallSign, A, B, C and D only.
    TStaticFields fields = 0;
    // An answer fills its own fields, except those the user changed since the page was shown.
    const auto take = [&](TStaticField field, auto& shown, const auto& reported) {
        if (m_edits.Held(int(field))) return;
        shown = reported;
        fields |= StaticFieldBit(field);
    };
    switch (typ) {
    case nmSSD:
        take(TStaticField::ShipName, m_shown.shipName, a.SSD.Name);
        take(TStaticField::CallSign, m_shown.callSign, a.SSD.CallSign);
        take(TStaticField::A, m_shown.a, a.SSD.GPS_AntPos.A);
        take(TStaticField::B, m_shown.b, a.SSD.GPS_AntPos.B);
        take(TStaticField::C, m_shown.c, a.SSD.GPS_AntPos.C);
        take(TStaticField::D, m_shown.d, a.SSD.GPS_AntPos.D);
        break;
    case nmVSD:
        take(TStaticField::VesselType, m_shown.vesselIndex,
             VesselTypeIndex(VesselTypes(), a.VSD.ShipType));
        break;
    case nmMMSI:
        take(TStaticField::MMSI, m_shown.mmsi, a.MMSI.sMMSI);
        break;
    default:
        // Other answer types emit no signal.
        return;
    }
    emit shownChanged(fields);
}

void TStaticDataPage::setSaveEnabled(bool on) {
    on = on && m_controller.KORA_Connected; // nothing is saved without a transponder
    if (m_saveEnabled == on) return;
    m_saveEnabled = on;
    emit saveEnabledChanged(on);
}

void TStaticDataPage::Edited(TStaticField field) {
    // What the read-out writes into the fields is no edit of the user's.
    if (m_controller.Sequencer().ScanProc.InitialScan) return;
    emit fieldAccepted(field);
    m_edits.Mark(int(field));
    setSaveEnabled(true);
}

TKeyCheck TStaticDataPage::TextKey(TStaticField field, int key, QStringView text,
                                   Qt::KeyboardModifiers modifiers) {
    const TKeyCheck check = CheckTextKey(key, text, modifiers);
    if (check.style == TEditStyle::Unchanged) return check;
    if (check.accepted) {
        emit fieldAccepted(field);
        m_edits.Mark(int(field));
        setSaveEnabled(true);
    } else {
        emit fieldRefused(field);
        // A refused key withdraws the pending edits and clears the user-edit flag, so Save stays
        // inert until the next edit.
        m_edits.Withdraw();
        m_controller.FSettingsEditByUser = false;
        setSaveEnabled(false);
    }
    return check;
}

bool TStaticDataPage::programIfValid(const TStaticDataInput& input) {
    TStaticDataInput stored;
    const TStaticCheck check =
        ValidateStaticData(input, VesselTypes(), m_controller.KORA_Setting, &stored);
    // The page shows what was stored, with name and call sign upper-cased and cut, even when a
    // check below fails.
    m_shown = stored;
    emit shownChanged(kAllStaticFields);
    if (!check.ok()) {
        emit fieldRefused(check.field);
        m_popup.Show(check.title, check.text);
        return false;
    }
    // The unit's answers to the programming show what it took.
    m_edits.Clear();
    // Set before the job starts, so the constructor's programmingFinished handler recognises the
    // job as this page's.
    m_programming = true;
    using enum TScanReq;
    m_controller.StartProgramming({REQ_SSD, REQ_VSD, REQ_MMSI}, 100);
    return true;
}

void TStaticDataPage::Save(const TStaticDataInput& input) {
    // Save acts only after a user edit, and clears the flag at once whatever the outcome.
    if (!m_controller.FSettingsEditByUser) return;
    m_controller.FSettingsEditByUser = false;
    m_edits.Withdraw();
    setSaveEnabled(false);
    if (m_controller.bMMSIFirstEntry) {
        const TStaticCheck check = CheckFirstEntryMmsi(input.mmsi);
        if (!check.ok()) {
            emit fieldRefused(TStaticField::MMSI);
            m_popup.Show(check.title, check.text);
            return;
        }
        emit repeatMmsiRequested();
        return;
    }
    programIfValid(input);
}

bool TStaticDataPage::RepeatOk(const QString& repeated, const TStaticDataInput& input) {
    // A mismatch returns false and keeps the pop-up open; otherwise true is returned even when the
    // validation below fails.
    if (!CheckRepeatedMmsi(input.mmsi, repeated).ok()) return false;
    // The first-entry state ends only when programming actually started.
    if (programIfValid(input)) m_controller.bMMSIFirstEntry = false;
    return true;
}
