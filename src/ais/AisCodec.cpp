/*
 * Finds a payload's message type and hands the payload to the matching summary function from a
 * fixed table. Message 24 is split into 240 and 241 by the low bit of its part number. When a
 * summary fails or no entry matches, the summary is left cleared.
 */
#include "ais/AisCodec.h"

#include "ais/AisBitReader.h"
#include "ais/AisSummary.h"

#include <array>

namespace {

/// Message types AIS_Decode understands and the summary each one fills.
struct TAIS_Decoder {
    int type;
    bool (*summary)(std::string_view, TAIS_ShipMsg&);
};

// The table is scanned in order and the first matching type wins.
constexpr std::array<TAIS_Decoder, 9> kDecoders = {{
    {1, AIS_SummaryMsg1},
    {2, AIS_SummaryMsg1},
    {3, AIS_SummaryMsg1},
    {5, AIS_SummaryMsg5},
    {14, AIS_SummaryMsg14},
    {18, AIS_SummaryMsg18},
    {27, AIS_SummaryMsg27},
    {240, AIS_SummaryMsg24A},
    {241, AIS_SummaryMsg24B},
}};

// Message 24 carries a two-bit part number at bits 38 and 39; only its low bit is read.
constexpr std::size_t kPartNumberLowBit = 39;

} // namespace

int AIS_GetMsgType(std::string_view payload) {
    // Payloads of seven characters or fewer give type 0, which no table entry matches.
    if (payload.size() <= 7) return 0;
    const int type = AIS_SixBit(payload[0]);
    if (type != 24) return type;
    return AisBitReader(payload).u(kPartNumberLowBit, 1) ? 241 : 240;
}

void AIS_Decode(std::string_view payload, TAIS_ShipMsg& msg) {
    msg = TAIS_ShipMsg{};
    const int type = AIS_GetMsgType(payload);
    for (const TAIS_Decoder& d : kDecoders) {
        if (d.type == type) {
            // A failed summary clears the whole result, so no fields are left half filled.
            if (!d.summary(payload, msg)) msg = TAIS_ShipMsg{};
            return;
        }
    }
}
