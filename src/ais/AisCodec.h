#pragma once

#include "ais/AisShipMsg.h"

#include <string_view>

// AIS payloads are the armoured six-bit text of field 5 of an !AIVDM / !AIVDO sentence, passed as
// bytes (std::string_view). Every function here is stateless and may run on any thread.

/// Six-bit value of an armoured payload character: "0".."W" -> 0..39, "`".."w" -> 40..63; any
/// other byte gives some value in 0..63.
constexpr int AIS_SixBit(char c) {
    const int code = static_cast<unsigned char>(c);
    const int v = code - 56 < 40 ? code - 48 : code - 56;
    return v & 63;
}

/// Character of a six-bit text value: 0..31 -> "@", "A".."Z", "[", "\", "]", "^", "_";
/// 32..63 -> space, punctuation and digits.
constexpr char AIS_SixBitChar(int v) {
    v &= 63;
    return static_cast<char>(v < 32 ? v + 64 : v);
}

/// Message type of a payload: 0 for 7 characters or fewer; 240 / 241 for message 24 part A / B
/// (the low bit of the part number decides); otherwise the message identifier 0..63.
int AIS_GetMsgType(std::string_view payload);

/// Decodes a payload of any type into the summary, which is cleared first. Types other than
/// 1, 2, 3, 5, 14, 18, 24 and 27, and payloads shorter than their type needs, leave iMsgID = 0.
/// Position reports (1, 2, 3, 18, 27) are decoded without touching the heap.
void AIS_Decode(std::string_view payload, TAIS_ShipMsg& msg);
