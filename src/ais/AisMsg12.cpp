// Message 12: addressed safety related message. The same text as message 14, 32 bits later:
// sequence number (38-39), destination MMSI (40-69), retransmit flag (70), spare (71), text
// from 72.

#include "ais/AisMessages.h"
#include "ais/AisText.h"

namespace {

constexpr std::size_t kMMSI = 8, kSeqNo = 38, kDest = 40, kRetransmit = 70, kText = 72;

constexpr int kShownChars = 16;

/// maxChars 0: the whole text, unpadded.
bool decode(std::string_view payload, TAIS_Msg12& rec, int maxChars) {
    rec = {};
    const AisBitReader r(payload);
    if (!r.has(kText)) return false;
    rec.iMMSI = static_cast<std::int32_t>(r.u(kMMSI, 30));
    rec.iSeqNo = static_cast<std::int32_t>(r.u(kSeqNo, 2));
    rec.iDestMMSI = static_cast<std::int32_t>(r.u(kDest, 30));
    rec.sRetransmit = r.flag(kRetransmit);
    rec.sSRM_Text = AIS_ReadSafetyText(r, kText, maxChars);
    return true;
}

} // namespace

bool AIS_DecodeMsg12(std::string_view payload, TAIS_Msg12& rec) {
    return decode(payload, rec, kShownChars);
}

bool AIS_DecodeMsg12Whole(std::string_view payload, TAIS_Msg12& rec) {
    return decode(payload, rec, 0);
}
