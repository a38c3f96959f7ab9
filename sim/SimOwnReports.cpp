/*
 * Builds the own ship's AIS reports from the settings and the moving ship: position message 18,
 * static parts 24A and 24B, and message 27. Each is encoded into VDM sentences marked as own ship
 * on the given channel. The encoder's strings are then copied into byte arrays.
 */
#include "SimOwnReports.h"

#include "AisEncoder.h"

#include <algorithm>
#include <cmath>

namespace {

// Converts degrees to 1/10000 minute, for example 54.3510° × 600000 = 32610600.
std::int32_t tenThousandthMinutes(double deg) {
    return std::int32_t(std::lround(deg * 600000.0));
}

AisVdmOptions ownShipOn(char channel) {
    AisVdmOptions opt;
    opt.channel = channel;
    opt.ownShip = true;
    return opt;
}

} // namespace

QByteArrayList simLines(const std::vector<std::string>& sentences) {
    QByteArrayList lines;
    for (const std::string& s : sentences)
        lines << QByteArray(s.data(), qsizetype(s.size()));
    return lines;
}

namespace SimOwnReports {

QByteArrayList msg18(const SimOwnStatic& own, const SimOwnShip& ship, char channel) {
    AisEncMsg18 m;
    m.mmsi = own.mmsi;
    // Speed is sent in tenths of a knot, so 5.2 kn becomes 52.
    m.sog = int(std::lround(ship.sogKnots * 10.0));
    m.pa = 1;
    m.lon = tenThousandthMinutes(ship.lonDeg);
    m.lat = tenThousandthMinutes(ship.latDeg);
    // Course is in tenths of a degree. The % 3600 folds a course that rounds up to 360.0° back to
    // 0; for example, 359.96 gives 3600, which becomes 0.
    m.cog = int(std::lround(ship.cogDeg * 10.0)) % 3600;
    m.th = ship.headingDeg;
    m.timeStamp = 30;
    m.commState = 393222; // the fixed value a carrier-sense unit sends
    return simLines(AIS_EncodeVDM(AIS_EncodeMsg18(m), ownShipOn(channel)));
}

QByteArrayList msg24A(const SimOwnStatic& own, char channel) {
    AisEncMsg24A m;
    m.mmsi = own.mmsi;
    m.name = own.name.toStdString();
    return simLines(AIS_EncodeVDM(AIS_EncodeMsg24A(m), ownShipOn(channel)));
}

QByteArrayList msg24B(const SimOwnStatic& own, char channel) {
    AisEncMsg24B m;
    m.mmsi = own.mmsi;
    m.shipType = own.shipType;
    m.vendorId = "KORA231";
    m.callSign = own.callSign.toStdString();
    m.dimA = own.dimA;
    m.dimB = own.dimB;
    m.dimC = own.dimC;
    m.dimD = own.dimD;
    return simLines(AIS_EncodeVDM(AIS_EncodeMsg24B(m), ownShipOn(channel)));
}

QByteArrayList msg27(const SimOwnStatic& own, const SimOwnShip& ship, char channel) {
    AisEncMsg27 m;
    m.mmsi = own.mmsi;
    m.pa = 1;
    m.navStatus = 0;
    // Message 27 carries positions in 1/10 minute, so degrees are multiplied by 600: 54.3510 gives
    // 32611.
    m.lon = std::int32_t(std::lround(ship.lonDeg * 600.0));
    m.lat = std::int32_t(std::lround(ship.latDeg * 600.0));
    // Speed is in whole knots capped at 62, and course is in whole degrees with 360 folded to 0.
    m.sog = std::min(62, int(std::lround(ship.sogKnots)));
    m.cog = int(std::lround(ship.cogDeg)) % 360;
    return simLines(AIS_EncodeVDM(AIS_EncodeMsg27(m), ownShipOn(channel)));
}

} // namespace SimOwnReports
