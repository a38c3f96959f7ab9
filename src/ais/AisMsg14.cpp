// Message 14: safety related broadcast; the text runs from bit 40 to the end of the payload.

#include "ais/AisMessages.h"
#include "ais/AisSummary.h"
#include "ais/AisText.h"

namespace {

constexpr std::size_t kMMSI = 8, kText = 40;
constexpr int kChars = 16; // characters kept

} // namespace

bool AIS_DecodeMsg14(std::string_view payload, TAIS_Msg14& rec) {
    rec = {};
    const AisBitReader r(payload);
    if (!r.has(kText)) return false;
    rec.iMMSI = static_cast<std::int32_t>(r.u(kMMSI, 30));
    // Texts shorter than 16 characters are common ("SART TEST"): only whole characters count, the
    // missing ones read as "@", which comes out as a space.
    const std::size_t present = (r.bitCount() - kText) / 6;
    const int chars = present < kChars ? static_cast<int>(present) : kChars;
    rec.sSRM_Text = AIS_ReadText(r, kText, chars, AIS_TextSRM);
    if (chars < kChars) rec.sSRM_Text += QString(kChars - chars, u' ');
    return true;
}

bool AIS_SummaryMsg14(std::string_view payload, TAIS_ShipMsg& msg) {
    TAIS_Msg14 rec;
    if (!AIS_DecodeMsg14(payload, rec)) return false;
    AIS_SummaryOf(rec, msg);
    return true;
}

void AIS_SummaryOf(const TAIS_Msg14& rec, TAIS_ShipMsg& msg) {
    msg.iMsgID = 14;
    msg.iMMSI = rec.iMMSI;
    msg.sSRM_Text = rec.sSRM_Text;
}
