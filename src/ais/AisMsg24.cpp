// Message 24: Class B static data, part A (name, 160 bits) and part B (type, vendor, call sign,
// dimensions, 168 bits).

#include "ais/AisFormat.h"
#include "ais/AisMessages.h"
#include "ais/AisSummary.h"
#include "ais/AisTerms.h"
#include "ais/AisText.h"

namespace {

// Minimum payload lengths in bits. A shorter payload makes the decoder return false with a cleared
// record. Part A ends with the 20-character name: 40 + 20 * 6 = 160.
constexpr std::size_t kBitsA = 160, kBitsB = 168;
// Bit positions.
constexpr std::size_t kMMSI = 8, kName = 40;
// The 7-character vendor field runs from 48 to 90, where the 7-character call sign starts. The
// call sign ends at 132, where the four antenna distances of 9, 9, 6 and 6 bits begin.
constexpr std::size_t kType = 40, kVendor = 48, kCallSign = 90, kA = 132, kB = 141, kC = 150,
                      kD = 156, kSp = 162;

} // namespace

bool AIS_DecodeMsg24A(std::string_view payload, TAIS_Msg24A& rec) {
    // Clearing first means a payload that fails the length check leaves default values, not those
    // of an earlier message.
    rec = {};
    const AisBitReader r(payload);
    if (!r.has(kBitsA)) return false;
    rec.iMMSI = static_cast<std::int32_t>(r.u(kMMSI, 30));
    rec.sName = AIS_ReadText(r, kName, 20, AIS_TextName24);
    return true;
}

bool AIS_DecodeMsg24B(std::string_view payload, TAIS_Msg24B& rec) {
    rec = {};
    const AisBitReader r(payload);
    if (!r.has(kBitsB)) return false;
    rec.iMMSI = static_cast<std::int32_t>(r.u(kMMSI, 30));
    rec.iShipType = static_cast<std::int32_t>(r.u(kType, 8));
    rec.sShipType = AIS_ShipTypeText(rec.iShipType);
    rec.sVendorID = AIS_ReadText(r, kVendor, 7, AIS_TextName24);
    rec.sCallSign = AIS_ReadText(r, kCallSign, 7, AIS_TextName24);
    // Length is a + b and beam is c + d; for example a = 20, b = 5 gives Laenge "25". Unlike
    // message 5, a zero sum is written "0", not "n.a.".
    const std::uint32_t a = r.u(kA, 9), b = r.u(kB, 9), c = r.u(kC, 6), d = r.u(kD, 6);
    rec.Dimension.Laenge = AIS_DecimalText(a + b);
    rec.Dimension.Breite = AIS_DecimalText(c + d);
    rec.GPS_AntPos = {AIS_DecimalText(a), AIS_DecimalText(b), AIS_DecimalText(c),
                      AIS_DecimalText(d)};
    rec.iSp = static_cast<std::int32_t>(r.u(kSp, 6));
    return true;
}

bool AIS_SummaryMsg24A(std::string_view payload, TAIS_ShipMsg& msg) {
    TAIS_Msg24A rec;
    if (!AIS_DecodeMsg24A(payload, rec)) return false;
    AIS_SummaryOf(rec, msg);
    return true;
}

bool AIS_SummaryMsg24B(std::string_view payload, TAIS_ShipMsg& msg) {
    TAIS_Msg24B rec;
    if (!AIS_DecodeMsg24B(payload, rec)) return false;
    AIS_SummaryOf(rec, msg);
    return true;
}

void AIS_SummaryOf(const TAIS_Msg24A& rec, TAIS_ShipMsg& msg) {
    // Both parts are message 24, so the summary tells them apart by the identifiers 240 and 241.
    msg.iMsgID = 240;
    msg.iMMSI = rec.iMMSI;
    msg.sShipName = rec.sName;
}

void AIS_SummaryOf(const TAIS_Msg24B& rec, TAIS_ShipMsg& msg) {
    msg.iMsgID = 241;
    msg.iMMSI = rec.iMMSI;
    msg.sCallSign = rec.sCallSign;
    msg.iShipsType = rec.iShipType;
    msg.Dimension = rec.Dimension;
}
