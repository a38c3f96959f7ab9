#include "SimTraffic.h"

#include "AisEncoder.h"
#include "SimOwnReports.h"

#include <cmath>

namespace {

struct Seed {
    const char* kind; // "A", "B" or "SART"
    std::uint32_t mmsi;
    const char* name;
    const char* callSign;
    int shipType;
    double bearingDeg, rangeNm, sog, cog;
};

// Where the stations start, relative to the own ship.
constexpr Seed Scenario[] = {
    {"A", 211457000, "NORDLICHT", "DKNL", 70, 20, 3.0, 11.5, 210},
    {"A", 219012345, "KRONPRINS FREDERIK", "OZKF", 60, 95, 4.5, 17.0, 300},
    {"A", 265547250, "STENA GERMANICA", "SFTG", 69, 160, 2.2, 14.2, 20},
    {"A", 636019825, "MSC BREMEN", "D5QA7", 71, 250, 6.0, 0.0, 0},
    {"B", 211234567, "SEESTERN", "DB2345", 36, 300, 1.2, 5.5, 80},
    {"B", 244650123, "BLUE HORIZON", "PD6543", 37, 45, 0.8, 3.1, 190},
    {"B", 257123450, "FREYA", "LH4521", 36, 200, 2.6, 6.8, 140},
    {"SART", 970012345, "SART ACTIVE", "", 0, 120, 1.6, 0.5, 90},
};

std::int32_t tenThousandthMinutes(double deg) {
    return std::int32_t(std::lround(deg * 600000.0));
}

} // namespace

SimTraffic::SimTraffic(std::uint32_t seed, double linesPerSecond, const SimOwnShip& around)
    : m_random(seed), m_rate(linesPerSecond) {
    std::uniform_int_distribution<int> offset(0, 9999);
    for (const Seed& s : Scenario) {
        Station st{};
        const std::string_view kind = s.kind;
        st.kind = kind == "A" ? Kind::ClassA : kind == "B" ? Kind::ClassB : Kind::Sart;
        st.mmsi = s.mmsi;
        st.name = s.name;
        st.callSign = s.callSign;
        st.shipType = s.shipType;
        st.lat = around.latDeg;
        st.lon = around.lonDeg;
        simMove(st.lat, st.lon, s.bearingDeg, s.rangeNm);
        st.sog = s.sog;
        st.cog = s.cog;
        st.positionPeriodMs = st.kind == Kind::ClassA   ? 6000
                              : st.kind == Kind::ClassB ? 15000
                                                        : 8000;
        st.staticPeriodMs = st.kind == Kind::Sart ? 0 : 60000;
        // Spread the first reports so that the stations do not all speak at once.
        st.positionDueMs = offset(m_random) % st.positionPeriodMs;
        st.staticDueMs = st.staticPeriodMs ? 1000 + offset(m_random) % 20000 : 0;
        m_stations.push_back(st);
    }
}

char SimTraffic::nextChannel() {
    const char ch = m_channel;
    m_channel = ch == 'A' ? 'B' : 'A';
    return ch;
}

QByteArrayList SimTraffic::positionReport(Station& s) {
    // Small random changes of course and speed, so the picture lives.
    std::uniform_real_distribution<double> jitter(-1.0, 1.0);
    s.cog = std::fmod(s.cog + jitter(m_random) * 2.0 + 360.0, 360.0);
    AisVdmOptions opt;
    opt.channel = nextChannel();
    if (s.kind == Kind::ClassB) {
        AisEncMsg18 m;
        m.mmsi = s.mmsi;
        m.sog = int(std::lround(s.sog * 10.0));
        m.lon = tenThousandthMinutes(s.lon);
        m.lat = tenThousandthMinutes(s.lat);
        m.cog = int(std::lround(s.cog * 10.0)) % 3600;
        m.th = 511;
        m.timeStamp = m_nowMs / 1000 % 60;
        m.commState = 393222;
        return simLines(AIS_EncodeVDM(AIS_EncodeMsg18(m), opt));
    }
    AisEncMsg1 m;
    m.mmsi = s.mmsi;
    m.navStatus = s.kind == Kind::Sart ? 14 : s.sog < 0.5 ? 1 : 0;
    m.sog = int(std::lround(s.sog * 10.0));
    m.pa = 1;
    m.lon = tenThousandthMinutes(s.lon);
    m.lat = tenThousandthMinutes(s.lat);
    m.cog = int(std::lround(s.cog * 10.0)) % 3600;
    m.th = s.kind == Kind::Sart ? 511 : int(std::lround(s.cog)) % 360;
    m.rot = s.kind == Kind::Sart ? -128 : 0;
    m.timeStamp = m_nowMs / 1000 % 60;
    return simLines(AIS_EncodeVDM(AIS_EncodeMsg1(m), opt));
}

QByteArrayList SimTraffic::staticReport(Station& s) {
    AisVdmOptions opt;
    opt.channel = nextChannel();
    if (s.kind == Kind::ClassB) {
        AisEncMsg24A a;
        a.mmsi = s.mmsi;
        a.name = s.name;
        AisEncMsg24B b;
        b.mmsi = s.mmsi;
        b.shipType = s.shipType;
        b.vendorId = "SIMVEND";
        b.callSign = s.callSign;
        b.dimA = 8;
        b.dimB = 3;
        b.dimC = 2;
        b.dimD = 2;
        QByteArrayList lines = simLines(AIS_EncodeVDM(AIS_EncodeMsg24A(a), opt));
        lines << simLines(AIS_EncodeVDM(AIS_EncodeMsg24B(b), opt));
        return lines;
    }
    AisEncMsg5 m;
    m.mmsi = s.mmsi;
    m.imo = 9000000 + s.mmsi % 999999;
    m.callSign = s.callSign;
    m.shipName = s.name;
    m.shipType = s.shipType;
    m.dimA = 120;
    m.dimB = 40;
    m.dimC = 12;
    m.dimD = 14;
    m.epfd = 1;
    m.etaMonth = 7;
    m.etaDay = 14;
    m.etaHour = 18;
    m.etaMinute = 30;
    m.draught = 62;
    m.destination = "KIEL";
    m.dte = 0;
    opt.sequentialId = m_sequentialId;
    m_sequentialId = (m_sequentialId + 1) % 10;
    return simLines(AIS_EncodeVDM(AIS_EncodeMsg5(m), opt));
}

QByteArrayList SimTraffic::advance(int ms) {
    QByteArrayList out;
    if (ms <= 0) return out;
    m_nowMs += ms;
    for (Station& s : m_stations)
        simMove(s.lat, s.lon, s.cog, s.sog * ms / 3600000.0);

    if (m_rate > 0.0) {
        // The asked number of lines on average (a multi-sentence message is never cut): the
        // stations take turns, position and static reports alternating round by round.
        m_rateCarry += m_rate * ms / 1000.0;
        while (m_rateCarry >= 1.0) {
            Station& s = m_stations[m_rateCursor];
            const QByteArrayList lines =
                m_rateStatic && s.staticPeriodMs ? staticReport(s) : positionReport(s);
            out << lines;
            m_rateCarry -= double(lines.size());
            if (++m_rateCursor == m_stations.size()) {
                m_rateCursor = 0;
                m_rateStatic = !m_rateStatic;
            }
        }
        return out;
    }

    for (Station& s : m_stations) {
        s.positionDueMs -= ms;
        if (s.positionDueMs <= 0) {
            out << positionReport(s);
            s.positionDueMs += s.positionPeriodMs;
        }
        if (s.staticPeriodMs) {
            s.staticDueMs -= ms;
            if (s.staticDueMs <= 0) {
                out << staticReport(s);
                s.staticDueMs += s.staticPeriodMs;
            }
        }
    }
    return out;
}
