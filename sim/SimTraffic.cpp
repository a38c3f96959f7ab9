/*
 * Builds a fixed scene of eight AIS stations from the Scenario table and turns their movement into
 * encoded "!AIVDM" lines. The constructor copies each seed's route and sails the station part of
 * the way along it. If the own ship is more than 20 nm from SceneOrigin, every route is first
 * shifted by the same offset. advance() moves every station by its speed over the elapsed time,
 * then emits reports either in round-robin order at a set rate or when a station's countdowns run
 * out. The report builders share the alternating channel, the random generator and the m_nowMs
 * clock, so the order of calls fixes what a seeded run prints.
 */
#include "SimTraffic.h"

#include "AisEncoder.h"
#include "SimOwnReports.h"

#include <cmath>
#include <numbers>
#include <span>

namespace {

// One row of the scenario table; the constructor turns any kind other than "A" or "B" into a SART.
struct Seed {
    const char* kind; // "A", "B" or "SART"
    std::uint32_t mmsi;
    const char* name;
    const char* callSign;
    int shipType;
    double sog;
    std::span<const SimRoutePoint> route; ///< sailed back and forth
    double startShare;                    ///< where on the route the station starts, 0 to 1
};

// Routes laid by hand on the water of the Kiel Fjord and Kiel Bay (degrees), checked against the
// full-resolution coastline by the tests: the fjord's fairway from the inner harbour through the
// Friedrichsort narrows into the bay, and tracks across the bay.
constexpr SimRoutePoint FjordFairway[] = {
    {54.3310, 10.1580}, {54.3510, 10.1630}, {54.3640, 10.1660}, {54.3750, 10.1780},
    {54.3880, 10.1880}, {54.3920, 10.1990}, {54.3980, 10.2000}, {54.4085, 10.2050},
    {54.4190, 10.2120}, {54.4320, 10.2250}, {54.4550, 10.2550}, {54.4900, 10.3100},
};
constexpr SimRoutePoint BayCrossing[] = {
    {54.4700, 10.2200},
    {54.4900, 10.3000},
    {54.5100, 10.4000},
};
constexpr SimRoutePoint BayToNarrows[] = {
    {54.5000, 10.3600}, {54.4550, 10.2600}, {54.4320, 10.2260},
    {54.4190, 10.2130}, {54.4085, 10.2060}, {54.3980, 10.2010},
    {54.3920, 10.2000}, {54.3880, 10.1890}, {54.3750, 10.1790},
};
constexpr SimRoutePoint Anchorage[] = {{54.4600, 10.2800}};
constexpr SimRoutePoint InnerFjord[] = {
    {54.3550, 10.1620},
    {54.3720, 10.1720},
    {54.3850, 10.1830},
};
constexpr SimRoutePoint OuterFjord[] = {
    {54.4250, 10.2000},
    {54.4400, 10.2150},
    {54.4400, 10.2500},
};
constexpr SimRoutePoint BaySail[] = {
    {54.4500, 10.3000},
    {54.4800, 10.3600},
    {54.4600, 10.4200},
};
constexpr SimRoutePoint SartDrift[] = {{54.4300, 10.2400}, {54.4320, 10.2450}};

// The one-point Anchorage route has zero length, so startShare cannot move that station and it
// stays on its single point.
constexpr Seed Scenario[] = {
    {"A", 211457000, "NORDLICHT", "DKNL", 70, 11.5, FjordFairway, 0.15},
    {"A", 219012345, "KRONPRINS FREDERIK", "OZKF", 60, 17.0, BayCrossing, 0.4},
    {"A", 265547250, "STENA GERMANICA", "SFTG", 69, 14.2, BayToNarrows, 0.55},
    {"A", 636019825, "MSC BREMEN", "D5QA7", 71, 0.0, Anchorage, 0.0},
    {"B", 211234567, "SEESTERN", "DB2345", 36, 5.5, InnerFjord, 0.2},
    {"B", 244650123, "BLUE HORIZON", "PD6543", 37, 3.1, OuterFjord, 0.5},
    {"B", 257123450, "FREYA", "LH4521", 36, 6.8, BaySail, 0.3},
    {"SART", 970012345, "SART ACTIVE", "", 0, 0.5, SartDrift, 0.0},
};

/// Where the routes lie: the simulated unit's default position in the fjord. An own ship far
/// from here takes the scene along, shifted by the difference.
constexpr SimRoutePoint SceneOrigin{54.3510, 10.1580};

// Degrees times 60 minutes times 10000 gives 600000 units per degree, the AIS position unit; for
// example, 54.3510 becomes 32610600.
std::int32_t tenThousandthMinutes(double deg) {
    return std::int32_t(std::lround(deg * 600000.0));
}

} // namespace

SimTraffic::SimTraffic(std::uint32_t seed, double linesPerSecond, const SimOwnShip& around)
    : m_random(seed), m_rate(linesPerSecond) {
    std::uniform_int_distribution<int> offset(0, 9999);
    const SimRoutePoint here{around.latDeg, around.lonDeg};
    // Within 20 nm the scene stays where it was laid. Beyond that, every waypoint is moved by the
    // plain difference in degrees, so all routes keep their shape and relative layout.
    const bool far = simDistanceNm(SceneOrigin, here) > 20.0;
    const double dLat = far ? here.lat - SceneOrigin.lat : 0.0;
    const double dLon = far ? here.lon - SceneOrigin.lon : 0.0;
    for (const Seed& s : Scenario) {
        Station st{};
        const std::string_view kind = s.kind;
        st.kind = kind == "A" ? Kind::ClassA : kind == "B" ? Kind::ClassB : Kind::Sart;
        st.mmsi = s.mmsi;
        st.name = s.name;
        st.callSign = s.callSign;
        st.shipType = s.shipType;
        for (const SimRoutePoint& p : s.route)
            st.route.push_back({p.lat + dLat, p.lon + dLon});
        // Every Scenario route has at least one point, so front() always has an element.
        st.lat = st.route.front().lat;
        st.lon = st.route.front().lon;
        st.sog = s.sog;
        st.cog = 0.0;
        // Start part of the way along: sail there at once.
        double along = 0.0;
        // along is the summed leg length of the route; for example, startShare 0.4 on BayCrossing
        // sails 40% of it. simSail then sets the station's position, course and cursor.
        for (std::size_t k = 1; k < st.route.size(); ++k)
            along += simDistanceNm(st.route[k - 1], st.route[k]);
        simSail(st.lat, st.lon, st.cog, st.route, st.cursor, along * s.startShare);
        st.positionPeriodMs = st.kind == Kind::ClassA   ? 6000
                              : st.kind == Kind::ClassB ? 15000
                                                        : 8000;
        st.staticPeriodMs = st.kind == Kind::Sart ? 0 : 60000;
        // Spread the first reports so that the stations do not all speak at once.
        st.positionDueMs = offset(m_random) % st.positionPeriodMs;
        // The first static report falls between 1000 and 10999 ms; a SART, with no static period,
        // draws nothing here.
        st.staticDueMs = st.staticPeriodMs ? 1000 + offset(m_random) % 20000 : 0;
        m_stations.push_back(std::move(st));
    }
}

// Stations come out in Scenario order, the same order used by every other member.
std::vector<SimRoutePoint> SimTraffic::positions() const {
    std::vector<SimRoutePoint> out;
    for (const Station& s : m_stations)
        out.push_back({s.lat, s.lon});
    return out;
}

// All routes are joined into one flat list, with no marker where one station's route ends.
std::vector<SimRoutePoint> SimTraffic::routePoints() const {
    std::vector<SimRoutePoint> out;
    for (const Station& s : m_stations)
        out.insert(out.end(), s.route.begin(), s.route.end());
    return out;
}

// The channel alternates on every report. Both messages of a 24A/24B pair use the same options, so
// they share one channel.
char SimTraffic::nextChannel() {
    const char ch = m_channel;
    m_channel = ch == 'A' ? 'B' : 'A';
    return ch;
}

QByteArrayList SimTraffic::positionReport(Station& s) {
    // The course over ground wanders a little about the track, as a real one does.
    std::uniform_real_distribution<double> jitter(-1.0, 1.0);
    // Jitter of up to ±2 degrees, wrapped into 0..360; for example, 359.5 plus 1.8 gives 1.3. The
    // stored s.cog itself is not changed.
    const double cog = std::fmod(s.cog + jitter(m_random) * 2.0 + 360.0, 360.0);
    AisVdmOptions opt;
    opt.channel = nextChannel();
    if (s.kind == Kind::ClassB) {
        AisEncMsg18 m;
        m.mmsi = s.mmsi;
        // Speed in tenths of a knot: 11.5 becomes 115.
        m.sog = int(std::lround(s.sog * 10.0));
        m.lon = tenThousandthMinutes(s.lon);
        m.lat = tenThousandthMinutes(s.lat);
        // The modulo folds a rounded 3600 back to 0; for example, 359.97 degrees gives 3600, which
        // becomes 0.
        m.cog = int(std::lround(cog * 10.0)) % 3600;
        m.th = 511;
        // Seconds of the simulated clock within its minute: 125000 ms gives 5.
        m.timeStamp = m_nowMs / 1000 % 60;
        m.commState = 393222;
        return simLines(AIS_EncodeVDM(AIS_EncodeMsg18(m), opt));
    }
    AisEncMsg1 m;
    m.mmsi = s.mmsi;
    // A SART reports status 14. Any other station slower than 0.5 kn reports status 1, and the
    // rest report 0.
    m.navStatus = s.kind == Kind::Sart ? 14 : s.sog < 0.5 ? 1 : 0;
    m.sog = int(std::lround(s.sog * 10.0));
    m.pa = 1;
    m.lon = tenThousandthMinutes(s.lon);
    m.lat = tenThousandthMinutes(s.lat);
    m.cog = int(std::lround(cog * 10.0)) % 3600;
    // True heading comes from the unjittered course, while COG carries the jitter; a SART sends
    // 511 and a rate of turn of -128 instead.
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
        // Part A carries the name and part B the type, call sign and size; both are returned
        // together in one list.
        QByteArrayList lines = simLines(AIS_EncodeVDM(AIS_EncodeMsg24A(a), opt));
        lines << simLines(AIS_EncodeVDM(AIS_EncodeMsg24B(b), opt));
        return lines;
    }
    AisEncMsg5 m;
    m.mmsi = s.mmsi;
    // A made-up IMO number; for example, 211457000 % 999999 is 457211, giving 9457211.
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
    // Only message 5 gets a sequential id, cycling through 0 to 9 on each message 5 sent.
    opt.sequentialId = m_sequentialId;
    m_sequentialId = (m_sequentialId + 1) % 10;
    return simLines(AIS_EncodeVDM(AIS_EncodeMsg5(m), opt));
}

QByteArrayList SimTraffic::advance(int ms) {
    QByteArrayList out;
    // A zero or negative step neither moves the clock nor sends anything.
    if (ms <= 0) return out;
    m_nowMs += ms;
    for (Station& s : m_stations)
        simSail(s.lat, s.lon, s.cog, s.route, s.cursor, s.sog * ms / 3600000.0);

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
            // After the last station the cursor wraps and the round switches between position and
            // static reports.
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
            // Adding the period keeps the cadence. A step longer than a period still sends only
            // one report, leaving the countdown at or below zero, so the next call reports again
            // to catch up.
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
