// Messages 1, 2, 3: Class A position report, 168 bits.

#include "ais/AisFields.h"
#include "ais/AisFormat.h"
#include "ais/AisMessages.h"
#include "ais/AisSummary.h"
#include "ais/AisTerms.h"

namespace {

// The payload must hold all 168 bits: the sub-message, the last field read, starts at bit 154 and
// is 14 bits wide, so it ends at 154 + 14 = 168.
constexpr std::size_t kBits = 168;
// Bit positions.
constexpr std::size_t kMMSI = 8, kNavStatus = 38, kROT = 42, kSOG = 50, kPA = 60, kLon = 61,
                      kLat = 89, kCOG = 116, kTH = 128, kTimeStamp = 137, kSpMan = 143,
                      kSpare = 145, kRAIM = 148, kSyncState = 149, kSlotTO = 151, kSubMsg = 154;

} // namespace

bool AIS_DecodeMsg1(std::string_view payload, TAIS_Msg1& rec) {
    // The record is cleared before the length check, so a payload that is too short returns false
    // and leaves the record empty, not partly filled from an earlier message.
    rec = {};
    const AisBitReader r(payload);
    if (!r.has(kBits)) return false;
    rec.iMMSI = static_cast<std::int32_t>(r.u(kMMSI, 30));
    rec.iNavStatus = static_cast<std::int32_t>(r.u(kNavStatus, 4));
    rec.sNavStatus = AIS_NavStatusText(rec.iNavStatus);
    rec.sROT = AIS_DecimalText(r.u(kROT, 8));
    rec.iSOG = AIS_Limit(r.u(kSOG, 10), AIS_NA_SOG);
    rec.sPA = r.flag(kPA);
    rec.iLon = AIS_ReadLon28(r, kLon);
    // The not-available longitude is written as "n.a." directly rather than passed to
    // AIS_LonIntText for formatting; the latitude below follows the same rule.
    rec.sLon = rec.iLon == AIS_NA_LON ? QStringLiteral("n.a.") : AIS_LonIntText(rec.iLon);
    rec.iLat = AIS_ReadLat27(r, kLat);
    rec.sLat = rec.iLat == AIS_NA_LAT ? QStringLiteral("n.a.") : AIS_LatIntText(rec.iLat);
    rec.iCOG = AIS_Limit(r.u(kCOG, 12), AIS_NA_COG);
    rec.iTH = AIS_Limit(r.u(kTH, 9), AIS_NA_TH);
    rec.iTimeStamp = static_cast<std::int32_t>(r.u(kTimeStamp, 6));
    rec.iSpMan = static_cast<std::int32_t>(r.u(kSpMan, 2));
    rec.iSpare = static_cast<std::int32_t>(r.u(kSpare, 3));
    rec.sRAIM = r.flag(kRAIM);
    rec.iSyncState = static_cast<std::int32_t>(r.u(kSyncState, 2));
    rec.iSlotTO = static_cast<std::int32_t>(r.u(kSlotTO, 3));
    // The 14 sub-message bits are read once as a whole. Slot time-out 1 reads the same bits again
    // as 5 bits of hour and 7 bits of minute, unpadded: hour 7 and minute 5 give "7:5".
    const auto sub = static_cast<std::int32_t>(r.u(kSubMsg, 14));
    // Exactly one of the four slot fields is set; the other three keep the zero from the cleared
    // record.
    switch (rec.iSlotTO) {
    case 0:
        rec.iSlotIncr = sub;
        break;
    case 1:
        rec.sUTC_h_min =
            AIS_DecimalText(r.u(kSubMsg, 5)) + u':' + AIS_DecimalText(r.u(kSubMsg + 5, 7));
        break;
    case 2:
    case 4:
    case 6:
        rec.iSlotNo = sub;
        break;
    default: // 3, 5, 7
        rec.iRxStat = sub;
        break;
    }
    return true;
}

// Reads only the summary fields, with the same reads and limits as AIS_DecodeMsg1, and builds no
// texts. Messages 2 and 3 are also tagged as 1. Fields of msg that are not written here keep their
// earlier values.
bool AIS_SummaryMsg1(std::string_view payload, TAIS_ShipMsg& msg) {
    const AisBitReader r(payload);
    if (!r.has(kBits)) return false;
    msg.iMsgID = 1;
    msg.iMMSI = static_cast<std::int32_t>(r.u(kMMSI, 30));
    msg.iNavStatus = static_cast<std::int32_t>(r.u(kNavStatus, 4));
    msg.iSOG = AIS_Limit(r.u(kSOG, 10), AIS_NA_SOG);
    msg.iLon = AIS_ReadLon28(r, kLon);
    msg.iLat = AIS_ReadLat27(r, kLat);
    msg.iCOG = AIS_Limit(r.u(kCOG, 12), AIS_NA_COG);
    msg.iTH = AIS_Limit(r.u(kTH, 9), AIS_NA_TH);
    return true;
}

// Gives the same summary values as AIS_SummaryMsg1 would for the payload the record was decoded
// from.
void AIS_SummaryOf(const TAIS_Msg1& rec, TAIS_ShipMsg& msg) {
    msg.iMsgID = 1;
    msg.iMMSI = rec.iMMSI;
    msg.iNavStatus = rec.iNavStatus;
    msg.iSOG = rec.iSOG;
    msg.iLon = rec.iLon;
    msg.iLat = rec.iLat;
    msg.iCOG = rec.iCOG;
    msg.iTH = rec.iTH;
}
