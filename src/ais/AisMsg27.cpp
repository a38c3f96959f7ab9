// Message 27: long-range position report, 96 bits, positions in 1/10 minute.

#include "ais/AisFields.h"
#include "ais/AisFormat.h"
#include "ais/AisMessages.h"
#include "ais/AisSummary.h"

namespace {

// The check stops at the latency bit (bit 94), so a payload may lack the spare bit and still
// decode.
constexpr std::size_t kBits = 95; // bit 95 is spare
// Bit positions.
constexpr std::size_t kMMSI = 8, kPA = 38, kRAIM = 39, kNavStatus = 40, kLon = 44, kLat = 62,
                      kSOG = 79, kCOG = 85, kLatency = 94;

/// Speed in whole knots (63 = not available) as 1/10 knot.
std::int32_t speed(std::uint32_t knots) {
    // The field is 6 bits wide, so 63 is its only not-available value. For example, 12 knots
    // becomes 120.
    return knots >= 63 ? AIS_NA_SOG : static_cast<std::int32_t>(knots) * 10;
}
/// Course in whole degrees (360 and more = not available) as 1/10 degree.
std::int32_t course(std::uint32_t degrees) {
    // The field is 9 bits wide, so every value from 360 to 511 means not available. For example,
    // 45 degrees becomes 450.
    return degrees >= 360 ? AIS_NA_COG : static_cast<std::int32_t>(degrees) * 10;
}

} // namespace

bool AIS_DecodeMsg27(std::string_view payload, TAIS_Msg27& rec) {
    rec = {};
    const AisBitReader r(payload);
    if (!r.has(kBits)) return false;
    rec.iMMSI = static_cast<std::int32_t>(r.u(kMMSI, 30));
    // MMSI 0 is shown as "n.a." instead of the digit.
    rec.sMMSI = rec.iMMSI == 0 ? QStringLiteral("n.a.") : AIS_DecimalText(rec.iMMSI);
    rec.iNavStatus = static_cast<std::int32_t>(r.u(kNavStatus, 4));
    rec.sNavStatus = AIS_DecimalText(rec.iNavStatus);
    rec.iSOG = speed(r.u(kSOG, 6));
    // The text turns the tenths back into whole knots, for example 120 gives "12".
    rec.sSOG = rec.iSOG == AIS_NA_SOG ? QStringLiteral("n.a.") : AIS_DecimalText(rec.iSOG / 10);
    rec.sPA = r.flag(kPA);
    rec.iLon = AIS_ReadLon18(r, kLon);
    rec.sLon = rec.iLon == AIS_NA_LON ? QStringLiteral("n.a.") : AIS_LonIntText(rec.iLon);
    rec.iLat = AIS_ReadLat17(r, kLat);
    rec.sLat = rec.iLat == AIS_NA_LAT ? QStringLiteral("n.a.") : AIS_LatIntText(rec.iLat);
    rec.iCOG = course(r.u(kCOG, 9));
    rec.sCOG = rec.iCOG == AIS_NA_COG ? QStringLiteral("n.a.") : AIS_DecimalText(rec.iCOG / 10);
    // A set latency bit means the position is more than 5 seconds old.
    rec.sCurrPos =
        r.u(kLatency, 1) ? QStringLiteral("Pos. > 5sec") : QStringLiteral("Current Pos.");
    rec.sRAIM = r.flag(kRAIM);
    return true;
}

// Reads the summary fields straight from the bits without building texts. The length check comes
// before any write, so a short payload leaves msg untouched. The values match what AIS_SummaryOf
// gives from AIS_DecodeMsg27.
bool AIS_SummaryMsg27(std::string_view payload, TAIS_ShipMsg& msg) {
    const AisBitReader r(payload);
    if (!r.has(kBits)) return false;
    msg.iMsgID = 27;
    msg.iMMSI = static_cast<std::int32_t>(r.u(kMMSI, 30));
    msg.iNavStatus = static_cast<std::int32_t>(r.u(kNavStatus, 4));
    msg.iSOG = speed(r.u(kSOG, 6));
    msg.iLon = AIS_ReadLon18(r, kLon);
    msg.iLat = AIS_ReadLat17(r, kLat);
    msg.iCOG = course(r.u(kCOG, 9));
    return true;
}

void AIS_SummaryOf(const TAIS_Msg27& rec, TAIS_ShipMsg& msg) {
    msg.iMsgID = 27;
    msg.iMMSI = rec.iMMSI;
    msg.iNavStatus = rec.iNavStatus;
    msg.iSOG = rec.iSOG;
    msg.iLon = rec.iLon;
    msg.iLat = rec.iLat;
    msg.iCOG = rec.iCOG;
}
