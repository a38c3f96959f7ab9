// Message 5: Class A static and voyage related data, 424 bits (71 characters with 2 fill bits).

#include "ais/AisFormat.h"
#include "ais/AisMessages.h"
#include "ais/AisSummary.h"
#include "ais/AisTerms.h"
#include "ais/AisText.h"

namespace {

// The destination ends at 302 + 20 * 6 = 422. Bits after it need not be present for the message to
// decode.
constexpr std::size_t kBits = 422; // up to the end of the destination
// Bit positions.
constexpr std::size_t kMMSI = 8, kIMO = 40, kCallSign = 70, kName = 112, kType = 232, kA = 240,
                      kB = 249, kC = 258, kD = 264, kEPFD = 270, kMonth = 274, kDay = 278,
                      kHour = 283, kMinute = 288, kDraught = 294, kDestination = 302;

/// Sum of two distances in metres, "n.a." when it is 0.
QString sumText(std::uint32_t a, std::uint32_t b) {
    // For example, 0 and 0 give "n.a." and 100 and 20 give "120"; a single zero distance still
    // counts.
    return a + b == 0 ? QStringLiteral("n.a.") : AIS_DecimalText(a + b);
}

} // namespace

bool AIS_DecodeMsg5(std::string_view payload, TAIS_Msg5& rec) {
    rec = {};
    const AisBitReader r(payload);
    if (!r.has(kBits)) return false;
    rec.iMMSI = static_cast<std::int32_t>(r.u(kMMSI, 30));
    rec.sIMO = AIS_DecimalText(r.u(kIMO, 30));
    // The call sign rule only turns '@' into a space. The name and destination rule also turns '&'
    // into '_' and '<' and '>' into spaces.
    rec.sCallSign = AIS_ReadText(r, kCallSign, 7, AIS_TextCallSign5);
    rec.sShipName = AIS_ReadText(r, kName, 20, AIS_TextName5);
    rec.iShipsType = static_cast<std::int32_t>(r.u(kType, 8));
    rec.sShipsType = AIS_ShipTypeText(rec.iShipsType);
    const std::uint32_t a = r.u(kA, 9), b = r.u(kB, 9), c = r.u(kC, 6), d = r.u(kD, 6);
    rec.Dimension.Laenge = sumText(a, b);
    rec.Dimension.Breite = sumText(c, d);
    rec.GPS_AntPos = {AIS_DecimalText(a), AIS_DecimalText(b), AIS_DecimalText(c),
                      AIS_DecimalText(d)};
    rec.iGNSS = static_cast<std::int32_t>(r.u(kEPFD, 4));
    rec.sGNSS = AIS_EPFDText(rec.iGNSS);
    // Month (4 bits), day (5), hour (5) and minute (6) go separately to AIS_ETAText, which builds
    // the text.
    rec.sETA = AIS_ETAText(static_cast<int>(r.u(kMonth, 4)), static_cast<int>(r.u(kDay, 5)),
                           static_cast<int>(r.u(kHour, 5)), static_cast<int>(r.u(kMinute, 6)));
    // The raw 8-bit draught value is stored unscaled.
    rec.iDraught = static_cast<std::int32_t>(r.u(kDraught, 8));
    rec.sDestination = AIS_ReadText(r, kDestination, 20, AIS_TextName5);
    return true;
}

// Unlike message 27, the summary goes through the full decoder, so all texts are built.
bool AIS_SummaryMsg5(std::string_view payload, TAIS_ShipMsg& msg) {
    TAIS_Msg5 rec;
    if (!AIS_DecodeMsg5(payload, rec)) return false;
    AIS_SummaryOf(rec, msg);
    return true;
}

void AIS_SummaryOf(const TAIS_Msg5& rec, TAIS_ShipMsg& msg) {
    msg.iMsgID = 5;
    msg.iMMSI = rec.iMMSI;
    msg.sIMO = rec.sIMO;
    msg.sCallSign = rec.sCallSign;
    msg.sShipName = rec.sShipName;
    msg.iShipsType = rec.iShipsType;
    msg.Dimension = rec.Dimension;
    msg.iGNSS = rec.iGNSS;
    msg.sETA = rec.sETA;
    msg.iDraught = rec.iDraught;
    msg.sDestination = rec.sDestination;
}
