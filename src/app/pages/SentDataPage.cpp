#include "app/pages/SentDataPage.h"

#include "ais/AisTerms.h"
#include "app/Controller.h"
#include "app/pages/DiagnosticsRules.h"

namespace {

const QString kStandby = QStringLiteral("Standby");
const QString kOff = QStringLiteral("Transmitter OFF");

QString orDash(const QString& text) {
    return text == QLatin1String("n.a.") ? QStringLiteral("-") : text;
}

} // namespace

TSentDataPage::TSentDataPage(TKoraController& controller, QObject* parent) : QObject(parent) {
    connect(&controller, &TKoraController::ownReportShown, this, &TSentDataPage::Show);
    connect(&controller, &TKoraController::clockTicked, this, &TSentDataPage::Tick);
    connect(&controller, &TKoraController::connectionStateChanged, this, [this](int state) {
        if (state == 0) Clear();
    });
}

void TSentDataPage::Show(const TOwnReport& report) {
    const QString channel = QString(report.channel);
    if (const auto* m = std::get_if<TAIS_Msg18>(&report.msg)) {
        m_m18 = 0;
        m_dyn.mmsi = QString::number(m->iMMSI);
        m_dyn.lat = orDash(m->sLat);
        m_dyn.lon = orDash(m->sLon);
        m_dyn.posAcc = m->sPA == QLatin1String("standard") ? QStringLiteral("> 10 m")
                                                           : QStringLiteral("< 10 m");
        m_dyn.cog = m->sCOG == QLatin1String("n.a.") ? QStringLiteral("-") : m->sCOG + u'\u00B0';
        m_dyn.sog = m->sSOG == QLatin1String("n.a.") ? QStringLiteral("-")
                                                     : m->sSOG + QStringLiteral(" knots");
        m_dyn.channel = channel;
    } else if (const auto* a = std::get_if<TAIS_Msg24A>(&report.msg)) {
        m_m24 = 0;
        m_static.mmsi = QString::number(a->iMMSI);
        m_static.shipName = orDash(a->sName);
    } else if (const auto* b = std::get_if<TAIS_Msg24B>(&report.msg)) {
        m_m24 = 0;
        m_static.shipType = AIS_ShipTypeText(b->iShipType);
        m_static.vendorId = b->sVendorID;
        m_static.callSign = orDash(b->sCallSign);
        m_static.a = b->GPS_AntPos.A + QStringLiteral(" m");
        m_static.b = b->GPS_AntPos.B + QStringLiteral(" m");
        m_static.c = b->GPS_AntPos.C + QStringLiteral(" m");
        m_static.d = b->GPS_AntPos.D + QStringLiteral(" m");
        m_static.channel = channel;
    } else if (const auto* l = std::get_if<TAIS_Msg27>(&report.msg)) {
        m_m27 = 0;
        m_long.mmsi = l->sMMSI;
        m_long.lat = orDash(l->sLat);
        m_long.lon = orDash(l->sLon);
        m_long.cog = l->sCOG == QLatin1String("n.a.") ? QStringLiteral("-") : l->sCOG + u'\u00B0';
        m_long.sog = l->sSOG == QLatin1String("n.a.") ? QStringLiteral("-")
                                                      : l->sSOG + QStringLiteral(" knots");
        m_long.channel = channel;
    } else {
        return;
    }
    emit changed();
}

void TSentDataPage::Tick() {
    ++m_m18;
    ++m_m24;
    ++m_m27;
    if (!m_dyn.mmsi.isEmpty()) m_dyn.lastTransmit = Seconds2MinSec(m_m18);
    if (!m_static.mmsi.isEmpty()) m_static.lastTransmit = Seconds2MinSec(m_m24);
    if (!m_long.mmsi.isEmpty()) m_long.lastTransmit = Seconds2MinSec(m_m27);
    emit changed();
}

void TSentDataPage::Clear() {
    m_dyn = {};
    m_static = {};
    m_long = {};
    m_m18 = m_m24 = m_m27 = 0;
    m_off = false;
    emit changed();
}

void TSentDataPage::SetTransmitterOff(bool off) {
    m_off = off;
    const QString& from = off ? kStandby : kOff;
    const QString& to = off ? kOff : kStandby;
    for (QString* label : {&m_dyn.lastTransmit, &m_static.lastTransmit, &m_long.lastTransmit})
        if (label->isEmpty() || *label == from) *label = to;
    emit changed();
}
