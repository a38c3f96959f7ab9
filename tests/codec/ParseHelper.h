#pragma once

#include "CodecTestUtil.h"
#include "codec/NmeaSentence.h"

#include <string>

// Classifies a framed line and runs `parser` on its fields into `out`; returns the parser's
// verdict, or false when the line does not classify as `typ`.
template <class Record, class Parser>
bool parseLine(const std::string& line, TNMEA_Typ typ, Parser parser, Record& out) {
    NmeaFields fields;
    if (NMEA_Classify(line, fields) != typ) return false;
    return parser(fields, out);
}
