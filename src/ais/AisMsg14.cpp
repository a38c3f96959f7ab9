// Message 14: safety related broadcast; the text runs from bit 40 to the end of the payload.

#include "ais/AisMessages.h"
#include "ais/AisSummary.h"
#include "ais/AisText.h"

namespace {

constexpr std::size_t kMMSI = 8, kText = 40;

constexpr int kShownChars = 16;

/// maxChars 0: the whole text, unpadded.
bool decode(std::string_view payload, TAIS_Msg14& rec, int maxChars) {
    rec = {};
    const AisBitReader r(payload);
    if (!r.has(kText)) return false;
    rec.iMMSI = static_cast<std::int32_t>(r.u(kMMSI, 30));
    rec.sSRM_Text = AIS_ReadSafetyText(r, kText, maxChars);
    return true;
}

} // namespace

bool AIS_DecodeMsg14(std::string_view payload, TAIS_Msg14& rec) {
    return decode(payload, rec, kShownChars);
}

bool AIS_DecodeMsg14Whole(std::string_view payload, TAIS_Msg14& rec) {
    return decode(payload, rec, 0);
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
