#pragma once

#include "codec/NmeaAnswers.h"
#include "codec/NmeaFields.h"

// One parser per transponder answer. Each reads the field list NMEA_Classify filled and returns
// false when the answer cannot be read (a field missing where no default applies, a date that is
// not ISO 8601, ...); the record is then left as it was. Fields the parser does not fill keep the
// caller's values.

bool NMEA_ParseMMSI(const NmeaFields& fields, TNMEA_MMSI& out);
bool NMEA_ParseANCHOR(const NmeaFields& fields, TNMEA_ANCHOR& out);
bool NMEA_ParseCPA(const NmeaFields& fields, TNMEA_CPA& out);
bool NMEA_ParseGPSCONF(const NmeaFields& fields, TNMEA_GPS_OUTPUT& out);
bool NMEA_ParseNMEA1(const NmeaFields& fields, TNMEA_OUTPUT& out);
bool NMEA_ParseNMEA2(const NmeaFields& fields, TNMEA_OUTPUT& out);
bool NMEA_ParseMUX(const NmeaFields& fields, TNMEA_OUTPUT& out);
bool NMEA_ParseUSB(const NmeaFields& fields, TNMEA_OUTPUT& out);
bool NMEA_ParseWIFI_CONF(const NmeaFields& fields, TNMEA_OUTPUT& out);
bool NMEA_ParseAIS_CONF(const NmeaFields& fields, TNMEA_OUTPUT& out);
bool NMEA_ParseALM(const NmeaFields& fields, TNMEA_ALRM_OUTPUT& out);
bool NMEA_ParseNDFILT(const NmeaFields& fields, TNMEA_DFILT& out);
bool NMEA_ParseSIL(const NmeaFields& fields, TNMEA_SILENT& out); ///< answer "SM"
bool NMEA_ParseSAIS(const NmeaFields& fields, TNMEA_SAIS& out);
bool NMEA_ParseSD(const NmeaFields& fields, TNMEA_SD_CARD& out);
bool NMEA_ParseLOG(const NmeaFields& fields, TNMEA_LOGGING& out);
bool NMEA_ParseMIOT(const NmeaFields& fields, TNMEA_MIOT& out);
bool NMEA_ParseVERM(const NmeaFields& fields, TNMEA_VERM& out);
bool NMEA_ParsePRODDATE(const NmeaFields& fields, TNMEA_PRODDATE& out);
bool NMEA_ParseLED(const NmeaFields& fields, TNMEA_LED& out);
bool NMEA_ParseADC(const NmeaFields& fields, TNMEA_ADC& out);
bool NMEA_ParseUBX_MON_HW(const NmeaFields& fields, TNMEA_UBX_MON_HW& out);

/// NINA-ST and NINA-AP: a value in double quotes is one field even when it holds a comma (an
/// SSID or password may); the quotes stay part of the text.
bool NMEA_ParseWIFIST(const NmeaFields& fields, TNMEA_WiFi_ST& out);
bool NMEA_ParseWIFIAP(const NmeaFields& fields, TNMEA_WiFi_AP& out);

// The standard answers to the tool's queries.
bool NMEA_ParseSSD(const NmeaFields& fields, TNMEA_SSD& out);
bool NMEA_ParseVSD(const NmeaFields& fields, TNMEA_VSD& out);
bool NMEA_ParseVER(const NmeaFields& fields, TNMEA_VER& out);
