#pragma once

#include "codec/NmeaFields.h"
#include "codec/NmeaStandard.h"

#include <QString>
#include <cstdint>
#include <string_view>

// Parsers of the standard sentences. Each returns false when the sentence cannot be read; the
// record is then left as it was. Numbers use "." whatever the locale.

bool NMEA_ParseRMC(const NmeaFields& fields, TNMEA_RMC& out);
bool NMEA_ParseGGA(const NmeaFields& fields, TNMEA_GGA& out);
bool NMEA_ParseGSA(const NmeaFields& fields, TNMEA_GSA& out);
bool NMEA_ParseGSV(const NmeaFields& fields, TNMEA_GSV& out);
bool NMEA_ParseALR(const NmeaFields& fields, TNMEA_ALR& out);
bool NMEA_ParseTXT(const NmeaFields& fields, TNMEA_TXT& out);

// The RMC conversions. A field that is not a readable number gives "n.a." and the
// not-available value.

/// ddmm.mmmm and hemisphere ("S" negative) -> 1/10000 minute and decimal degrees text.
void NMEA_ParseLat(std::string_view text, std::string_view hemisphere, std::int32_t& value,
                   QString& str);
/// dddmm.mmmm and hemisphere ("W" negative) -> 1/10000 minute and decimal degrees text.
void NMEA_ParseLon(std::string_view text, std::string_view hemisphere, std::int32_t& value,
                   QString& str);
/// Degrees -> 1/10 degree.
void NMEA_ParseCOG(std::string_view text, std::int32_t& value, QString& str);
/// Knots -> 1/10 knot.
void NMEA_ParseSOG(std::string_view text, std::int32_t& value, QString& str);
