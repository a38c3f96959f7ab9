// kora-sample-log: writes the sample log of data/harbour-approach.nmea, ten minutes of AIS traffic
// in the approach to Kiel as a transponder receives it, each sentence behind an NMEA 4 tag block
// with its time. Made with our own AIS encoder, so every value in the log is known:
//   - ferry STENA NORDICA inbound (class A, 15 kn), cargo BALTIC TRADER outbound (class A, 11 kn),
//     pilot boat KIEL PILOT crossing (class A, 9 kn), yacht SEESTERN beating north (class B, 5 kn);
//   - MARE ANCORA at anchor off Friedrichsort (class A, status 1, 0 kn);
//   - an AIS-SART in test mode (status 15, with its "SART TEST" safety broadcast);
//   - a safety broadcast of KIEL PILOT and a text from SEESTERN addressed to the simulated
//     transponder's own MMSI 211234560.
// Every track lies on the water of the fjord (checked against the full-resolution coastline).
// Usage: kora-sample-log > data/harbour-approach.nmea

#include "AisEncoder.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct Ship {
    std::uint32_t mmsi;
    const char* name;
    const char* callSign;
    int type;
    bool classB;
    int status;
    double lat, lon, sogKn, cogDeg;
    int periodS; ///< position report interval
};

std::int32_t Min(double degrees) {
    return std::int32_t(std::lround(degrees * 600000));
}

void Move(Ship& s, double seconds) {
    const double nm = s.sogKn * seconds / 3600.0;
    const double c = s.cogDeg * std::numbers::pi / 180.0;
    s.lat += nm * std::cos(c) / 60.0;
    s.lon += nm * std::sin(c) / 60.0 / std::cos(s.lat * std::numbers::pi / 180.0);
}

std::string TagBlock(long long unixSeconds) {
    const std::string body = "c:" + std::to_string(unixSeconds);
    unsigned sum = 0;
    for (char ch : body)
        sum ^= unsigned(static_cast<unsigned char>(ch));
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", sum);
    return "\\" + body + "*" + hex + "\\";
}

} // namespace

int main() {
    std::vector<Ship> ships = {
        {265547250, "STENA NORDICA", "SJPM", 60, false, 0, 54.4300, 10.2250, 15.0, 200.0, 10},
        {305912000, "BALTIC TRADER", "V2FK7", 70, false, 0, 54.3400, 10.1620, 11.0, 15.0, 10},
        {211230450, "KIEL PILOT", "DBPK", 50, false, 0, 54.3700, 10.1500, 9.0, 80.0, 10},
        {211876540, "SEESTERN", "DH2345", 36, true, 15, 54.3620, 10.1700, 5.0, 350.0, 30},
        {244123987, "MARE ANCORA", "PCDE", 80, false, 1, 54.4080, 10.2050, 0.0, 3600.0, 60},
        {970123456, "", "", 0, false, 15, 54.4150, 10.2150, 0.0, 3600.0, 60},
    };
    const long long start = 1780300800; // 2026-06-01 08:00 UTC
    int seq = 0;
    std::printf(
        "# Harbour approach to Kiel, ten minutes as received by a Kora transponder.\n"
        "# Made by kora-sample-log with the simulator's AIS encoder; times in tag blocks.\n");
    for (int t = 0; t < 600; ++t) {
        for (std::size_t k = 0; k < ships.size(); ++k) {
            Ship& s = ships[k];
            const int offset = int(k) * 3;
            std::vector<std::string> lines;
            const char channel = (t + int(k)) % 2 ? 'B' : 'A';
            if ((t + offset) % s.periodS == 0) {
                const int sog = s.sogKn > 0 ? int(std::lround(s.sogKn * 10)) : 0;
                const int cog = s.cogDeg >= 360 ? 3600 : int(std::lround(s.cogDeg * 10));
                AisPayload p;
                if (s.classB) {
                    AisEncMsg18 m;
                    m.mmsi = s.mmsi;
                    m.sog = sog;
                    m.lat = Min(s.lat);
                    m.lon = Min(s.lon);
                    m.cog = cog;
                    m.th = cog < 3600 ? cog / 10 : 511;
                    m.timeStamp = t % 60;
                    p = AIS_EncodeMsg18(m);
                } else {
                    AisEncMsg1 m;
                    m.mmsi = s.mmsi;
                    m.navStatus = s.status;
                    m.sog = sog;
                    m.lat = Min(s.lat);
                    m.lon = Min(s.lon);
                    m.cog = cog;
                    m.th = cog < 3600 ? cog / 10 : 511;
                    m.timeStamp = t % 60;
                    m.rot = s.sogKn > 0 ? 0 : 128;
                    p = AIS_EncodeMsg1(m);
                }
                AisVdmOptions o;
                o.channel = channel;
                for (const std::string& l : AIS_EncodeVDM(p, o))
                    lines.push_back(l);
            }
            if ((t + offset + 5) % 60 == 0) {
                AisVdmOptions o;
                o.channel = channel;
                o.sequentialId = seq = (seq + 1) % 10;
                if (s.mmsi / 1000000 == 970) {
                    AisEncMsg14 m;
                    m.mmsi = s.mmsi;
                    m.text = "SART TEST";
                    for (const std::string& l : AIS_EncodeVDM(AIS_EncodeMsg14(m), o))
                        lines.push_back(l);
                } else if (s.classB) {
                    AisEncMsg24A a;
                    a.mmsi = s.mmsi;
                    a.name = s.name;
                    AisEncMsg24B b;
                    b.mmsi = s.mmsi;
                    b.shipType = s.type;
                    b.callSign = s.callSign;
                    b.vendorId = "KORA";
                    b.dimA = 7, b.dimB = 4, b.dimC = 2, b.dimD = 2;
                    for (const std::string& l : AIS_EncodeVDM(AIS_EncodeMsg24A(a), o))
                        lines.push_back(l);
                    for (const std::string& l : AIS_EncodeVDM(AIS_EncodeMsg24B(b), o))
                        lines.push_back(l);
                } else {
                    AisEncMsg5 m;
                    m.mmsi = s.mmsi;
                    m.imo = 9000000 + s.mmsi % 1000000;
                    m.callSign = s.callSign;
                    m.shipName = s.name;
                    m.shipType = s.type;
                    m.dimA = 120, m.dimB = 30, m.dimC = 12, m.dimD = 12;
                    m.etaMonth = 6, m.etaDay = 1, m.etaHour = 9, m.etaMinute = 30;
                    m.draught = s.type == 80 ? 82 : 55;
                    m.destination = s.sogKn > 0 && s.cogDeg > 180 ? "KIEL" : "GOTHENBURG";
                    for (const std::string& l : AIS_EncodeVDM(AIS_EncodeMsg5(m), o))
                        lines.push_back(l);
                }
            }
            for (const std::string& l : lines)
                std::printf("%s%s\n", TagBlock(start + t).c_str(), l.c_str());
        }
        std::vector<std::string> texts;
        AisVdmOptions o;
        o.channel = 'B';
        if (t == 75 || t == 375)
            texts = AIS_EncodeVDM(AIS_EncodeMsg14({0, 211230450, "DREDGER AT WORK"}), o);
        if (t == 150)
            texts =
                AIS_EncodeVDM(AIS_EncodeMsg12({0, 211876540, 0, 211234560, 0, "CALL ON CH 72"}), o);
        for (const std::string& l : texts)
            std::printf("%s%s\n", TagBlock(start + t).c_str(), l.c_str());
        for (Ship& s : ships)
            Move(s, 1.0);
    }
    return 0;
}
