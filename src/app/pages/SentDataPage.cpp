/*
 * Keeps the display texts of the own ship's last sent reports, one block each for message 18,
 * message 24 A/B and message 27, together with a seconds counter since each. The controller drives
 * it: ownReportShown fills a block and zeroes that block's counter, clockTicked advances all
 * counters and writes the elapsed time into blocks that have been filled, and a connection state
 * of 0 clears everything. Each change emits changed so the view redraws.
 */
#include "app/pages/SentDataPage.h"

#include "ais/AisTerms.h"
#include "app/Controller.h"
#include "app/pages/DiagnosticsRules.h"

namespace {

// The decoder's "n.a." shows as a dash; any other text passes through unchanged.
QString orDash(const QString& text) {
    return text == QLatin1String("n.a.") ? QStringLiteral("-") : text;
}

QString cogText(const QString& cog) {
    // A known course is rewritten by LocalDecimalText and gets a degree sign appended.
    return cog == QLatin1String("n.a.") ? QStringLiteral("-") : LocalDecimalText(cog) + u'\u00B0';
}

QString sogText(const QString& sog) {
    if (sog == QLatin1String("n.a.")) return QStringLiteral("-");
    return QCoreApplication::translate("TSentDataPage", "%1 knots").arg(LocalDecimalText(sog));
}

/// The channel letter as a text, without making one for the two channels there are.
QString channelText(QChar channel) {
    static const QString a = QStringLiteral("A"), b = QStringLiteral("B");
    return channel == u'A' ? a : channel == u'B' ? b : QString(channel);
}

} // namespace

TSentDataPage::TSentDataPage(TKoraController& controller, QObject* parent) : QObject(parent) {
    connect(&controller, &TKoraController::ownReportShown, this, &TSentDataPage::Show);
    connect(&controller, &TKoraController::clockTicked, this, &TSentDataPage::Tick);
    // Only state 0 clears the blocks; any other state leaves them as they are.
    connect(&controller, &TKoraController::connectionStateChanged, this, [this](int state) {
        if (state == 0) Clear();
    });
}

void TSentDataPage::Show(const TOwnReport& report) {
    // The channel text is made once and stored by whichever block the message fills.
    const QString channel = channelText(report.channel);
    if (const auto* m = std::get_if<TAIS_Msg18>(&report.msg)) {
        // A report zeroes only the stopwatch of its own message type.
        m_m18 = 0;
        // Message 18 comes every few seconds with mostly the same values: texts are made only
        // for what changed.
        const bool first = m_dyn.mmsi.isEmpty();
        if (first || m->iMMSI != m_lastMmsi) m_dyn.mmsi = QString::number(m->iMMSI);
        m_dyn.lat = orDash(m->sLat);
        m_dyn.lon = orDash(m->sLon);
        // Any accuracy text other than "standard" shows as better than 10 m.
        m_dyn.posAcc = m->sPA == QLatin1String("standard") ? QStringLiteral("> 10 m")
                                                           : QStringLiteral("< 10 m");
        if (first || m->sCOG != m_lastCog) m_dyn.cog = cogText(m->sCOG);
        if (first || m->sSOG != m_lastSog) m_dyn.sog = sogText(m->sSOG);
        // The last values are stored only after the comparisons, so the next report is compared
        // with this one.
        m_lastMmsi = m->iMMSI;
        m_lastCog = m->sCOG;
        m_lastSog = m->sSOG;
        m_dyn.channel = channel;
    } else if (const auto* a = std::get_if<TAIS_Msg24A>(&report.msg)) {
        m_m24 = 0;
        // Parts A and B fill different fields of the same static block, and only part B sets its
        // channel.
        m_static.mmsi = QString::number(a->iMMSI);
        m_static.shipName = orDash(a->sName);
    } else if (const auto* b = std::get_if<TAIS_Msg24B>(&report.msg)) {
        m_m24 = 0;
        m_static.shipType = AIS_ShipTypeShown(b->iShipType);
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
        m_long.cog = cogText(l->sCOG);
        m_long.sog = sogText(l->sSOG);
        m_long.channel = channel;
    } else {
        // Any other message type touches no block or stopwatch and emits nothing.
        return;
    }
    emit changed();
}

void TSentDataPage::Tick() {
    // Counters run even for blocks never filled. Only filled blocks (non-empty mmsi) get a time
    // text, so an unfilled block keeps "Standby" or "Transmitter OFF".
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
    // The time labels return to the struct defaults, which are "Standby".
    m_m18 = m_m24 = m_m27 = 0;
    m_off = false;
    emit changed();
}

void TSentDataPage::SetTransmitterOff(bool off) {
    m_off = off;
    // Only labels that are empty or still show the opposite status word are swapped; a label
    // showing a time stays until the next tick. For example, off = true turns "Standby" into
    // "Transmitter OFF", and off = false turns it back.
    const QString standby = tr("Standby"), transmitterOff = tr("Transmitter OFF");
    const QString& from = off ? standby : transmitterOff;
    const QString& to = off ? transmitterOff : standby;
    for (QString* label : {&m_dyn.lastTransmit, &m_static.lastTransmit, &m_long.lastTransmit})
        if (label->isEmpty() || *label == from) *label = to;
    emit changed();
}
