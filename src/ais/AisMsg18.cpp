// Message 18: Class B position report, 168 bits.

#include "ais/AisFields.h"
#include "ais/AisFormat.h"
#include "ais/AisMessages.h"
#include "ais/AisSummary.h"

namespace {

// The communication state, the last field read, starts at bit 149 and is 19 bits wide, so it ends
// at 149 + 19 = 168.
constexpr std::size_t kBits = 168;
// Bit positions.
constexpr std::size_t kMMSI = 8, kSp1 = 38, kSOG = 46, kPA = 56, kLon = 57, kLat = 85, kCOG = 112,
                      kTH = 124, kTimeStamp = 133, kSp2 = 139, kUnit = 141, kDisp = 142, kDSC = 143,
                      kBand = 144, kM22 = 145, kMode = 146, kRAIM = 147, kCommFlag = 148,
                      kCommState = 149;

/// Heading of a Class B report: anything from 360 on is not available.
std::int32_t heading(std::uint32_t raw) {
    // The 9-bit field can hold up to 511, and every value from 360 on is mapped to not available:
    // a raw 400 reads as AIS_NA_TH.
    return raw >= 360 ? AIS_NA_TH : static_cast<std::int32_t>(raw);
}

} // namespace

bool AIS_DecodeMsg18(std::string_view payload, TAIS_Msg18& rec) {
    rec = {};
    const AisBitReader r(payload);
    if (!r.has(kBits)) return false;
    rec.iMMSI = static_cast<std::int32_t>(r.u(kMMSI, 30));
    rec.iSp1 = static_cast<std::int32_t>(r.u(kSp1, 8));
    rec.iSOG = AIS_Limit(r.u(kSOG, 10), AIS_NA_SOG);
    // Written without a unit: 102 gives "10.2".
    rec.sSOG = rec.iSOG == AIS_NA_SOG ? QStringLiteral("n.a.") : AIS_TenthsText(rec.iSOG);
    // The single bit is turned into a word: 1 gives "corrected", 0 gives "standard".
    rec.sPA = r.u(kPA, 1) ? QStringLiteral("corrected") : QStringLiteral("standard");
    rec.iLon = AIS_ReadLon28(r, kLon);
    rec.sLon = rec.iLon == AIS_NA_LON ? QStringLiteral("n.a.") : AIS_LonIntText(rec.iLon);
    rec.iLat = AIS_ReadLat27(r, kLat);
    rec.sLat = rec.iLat == AIS_NA_LAT ? QStringLiteral("n.a.") : AIS_LatIntText(rec.iLat);
    rec.iCOG = AIS_Limit(r.u(kCOG, 12), AIS_NA_COG);
    // Whole degrees, halves rounded up: 1237 -> 124, 1235 -> 124.
    rec.sCOG =
        rec.iCOG == AIS_NA_COG ? QStringLiteral("n.a.") : AIS_DecimalText((rec.iCOG + 5) / 10);
    // The same heading helper is used by AIS_SummaryMsg18, so the decoded record and the summary
    // agree.
    rec.iTH = heading(r.u(kTH, 9));
    rec.iTimeStamp = static_cast<std::int32_t>(r.u(kTimeStamp, 6));
    rec.iSp2 = static_cast<std::int32_t>(r.u(kSp2, 2));
    rec.sCB_Unit = r.flag(kUnit);
    rec.sCB_Disp = r.flag(kDisp);
    rec.sCB_DSC = r.flag(kDSC);
    rec.sCB_Band = r.flag(kBand);
    rec.sCB_M22 = r.flag(kM22);
    rec.sMode = r.u(kMode, 1) ? QStringLiteral("assigned") : QStringLiteral("autonomous");
    rec.sRAIM = r.flag(kRAIM);
    rec.sComm_Flag = r.flag(kCommFlag);
    // All 19 bits are kept as one decimal number and are not split by their sub-fields, unlike the
    // sub-message of message 1.
    rec.sComm_State = AIS_DecimalText(r.u(kCommState, 19));
    return true;
}

// Class B has no navigation status, so iNavStatus in msg is not written and keeps its earlier
// value.
bool AIS_SummaryMsg18(std::string_view payload, TAIS_ShipMsg& msg) {
    const AisBitReader r(payload);
    if (!r.has(kBits)) return false;
    msg.iMsgID = 18;
    msg.iMMSI = static_cast<std::int32_t>(r.u(kMMSI, 30));
    msg.iSOG = AIS_Limit(r.u(kSOG, 10), AIS_NA_SOG);
    msg.iLon = AIS_ReadLon28(r, kLon);
    msg.iLat = AIS_ReadLat27(r, kLat);
    msg.iCOG = AIS_Limit(r.u(kCOG, 12), AIS_NA_COG);
    msg.iTH = heading(r.u(kTH, 9));
    return true;
}

// Copies the same six values that AIS_SummaryMsg18 reads from the payload; iNavStatus is left
// untouched here as well.
void AIS_SummaryOf(const TAIS_Msg18& rec, TAIS_ShipMsg& msg) {
    msg.iMsgID = 18;
    msg.iMMSI = rec.iMMSI;
    msg.iSOG = rec.iSOG;
    msg.iLon = rec.iLon;
    msg.iLat = rec.iLat;
    msg.iCOG = rec.iCOG;
    msg.iTH = rec.iTH;
}
