#pragma once

#include "codec/NmeaFields.h"
#include "codec/NmeaTyp.h"

#include <QByteArray>
#include <string_view>

/// "$" + body + "*" + the two upper-case hexadecimal digits of the XOR of the body's bytes.
/// No line end: each link adds its own.
QByteArray NMEA_AddChecksum(std::string_view body);

/// The XOR of the bytes between the start character and the last three characters, compared
/// with the last two characters as upper-case hexadecimal text. The character before them is
/// taken to be the '*' and not looked at.
bool NMEA_ChecksumOK(std::string_view line);

/// Cuts a line into fields at every ',' and '*', walking up to the second-last character; the
/// text after the last separator (the checksum digits) is dropped. Clears `fields` first.
void NMEA_SplitFields(std::string_view line, NmeaFields& fields);

/// Splits the line into `fields` and tells the sentence type; a line whose checksum is wrong is
/// nmNONE_NMEA, with its field list still filled.
TNMEA_Typ NMEA_Classify(std::string_view line, NmeaFields& fields);
