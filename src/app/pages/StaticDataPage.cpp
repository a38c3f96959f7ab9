#include "app/pages/StaticDataPage.h"

#include "app/Controller.h"
#include "app/pages/InformationPopup.h"

TStaticDataPage::TStaticDataPage(TKoraController& controller, TInformationPopup& popup,
                                 QObject* parent)
    : QObject(parent), m_controller(controller), m_popup(popup) {
    connect(&controller, &TKoraController::answerShown, this,
            [this](TNMEA_Typ typ) { onAnswer(typ); });
    connect(&controller, &TKoraController::busyChanged, this, [this](bool on) {
        if (!on) setSaveEnabled(false);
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
    return !mmsi.isEmpty() && mmsi != u"000000000" ? QStringLiteral("OK")
                                                  : QStringLiteral("Not OK");
}

void TStaticDataPage::onAnswer(int typ) {
    const TReadoutAnswers& a = m_controller.Answers;
    switch (typ) {
    case nmSSD:
        m_shown.shipName = a.SSD.Name;
        m_shown.callSign = a.SSD.CallSign;
        m_shown.a = a.SSD.GPS_AntPos.A;
        m_shown.b = a.SSD.GPS_AntPos.B;
        m_shown.c = a.SSD.GPS_AntPos.C;
        m_shown.d = a.SSD.GPS_AntPos.D;
        break;
    case nmVSD:
        m_shown.vesselIndex = VesselTypeIndex(VesselTypes(), a.VSD.ShipType);
        break;
    case nmMMSI:
        m_shown.mmsi = a.MMSI.sMMSI;
        break;
    default:
        return;
    }
    emit shownChanged();
}

void TStaticDataPage::setSaveEnabled(bool on) {
    if (m_saveEnabled == on) return;
    m_saveEnabled = on;
    emit saveEnabledChanged(on);
}

void TStaticDataPage::Edited() {
    // What the read-out writes into the fields is no edit of the user's.
    if (m_controller.Sequencer().ScanProc.InitialScan) return;
    m_controller.FSettingsEditByUser = true;
    setSaveEnabled(true);
}

TKeyCheck TStaticDataPage::TextKey(TStaticField field, int key, QStringView text,
                                   Qt::KeyboardModifiers modifiers) {
    const TKeyCheck check = CheckTextKey(key, text, modifiers);
    if (check.style == TEditStyle::Unchanged) return check;
    if (check.accepted) {
        emit fieldAccepted(field);
        m_controller.FSettingsEditByUser = true;
        setSaveEnabled(true);
    } else {
        emit fieldRefused(field);
        m_controller.FSettingsEditByUser = false;
        setSaveEnabled(false);
    }
    return check;
}

bool TStaticDataPage::programIfValid(const TStaticDataInput& input) {
    TStaticDataInput stored;
    const TStaticCheck check =
        ValidateStaticData(input, VesselTypes(), m_controller.KORA_Setting, &stored);
    m_shown = stored;
    emit shownChanged();
    if (!check.ok()) {
        emit fieldRefused(check.field);
        m_popup.Show(check.title, check.text);
        return false;
    }
    using enum TScanReq;
    m_controller.StartProgramming({REQ_SSD, REQ_VSD, REQ_MMSI}, 100);
    return true;
}

void TStaticDataPage::Save(const TStaticDataInput& input) {
    if (!m_controller.FSettingsEditByUser) return;
    m_controller.FSettingsEditByUser = false;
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
    if (!CheckRepeatedMmsi(input.mmsi, repeated).ok()) return false;
    if (programIfValid(input)) m_controller.bMMSIFirstEntry = false;
    return true;
}
