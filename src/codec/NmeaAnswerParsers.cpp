/*
 * Turns the split fields of the transponder's answers into the records of NmeaAnswers.h. Values of
 * the $PQMR answers are read from index 3 on, while the standard SSD, VSD and VER answers start at
 * index 1. The six routing answers share one reader, parseOutput, driven by a table row per answer
 * that names the baud rule, the record flag each following field sets, and the record used when
 * the answer is short. The routing, GPSCONF, LED, ADC and UBX_MON_HW parsers build a fresh record
 * and assign it whole, so members the answer does not carry fall back to their defaults; the
 * others write only the members they read. A number that NMEA_ToInt or NMEA_HexToInt cannot read
 * takes a default chosen per field.
 */
#include "codec/NmeaAnswerParsers.h"

#include "codec/NmeaNumber.h"

#include <array>

namespace {

// Only the exact text "1" counts as on, so an empty or unexpected field reads as off.
bool isOne(std::string_view field) {
    return field == "1";
}
// Anything but the exact text "0" counts as on, an empty field included; parsers choose between
// this and isOne per answer.
bool notZero(std::string_view field) {
    return field != "0";
}

// The two rules map the same digits differently: "1" is 38400 under Nmea but 4800 under Mux, which
// is why each layout names its rule.
enum class BaudRule : std::uint8_t {
    None, // no baud field; baudRate stays baud4800
    Nmea, // "0" 4800, "2" 115200, anything else 38400
    Mux,  // "2" 115200, "1" 38400, anything else 4800
};

using OutputFlag = bool TNMEA_OUTPUT::*;

/// Where a routing answer keeps its values and what it reads as when a field is missing.
struct OutputLayout {
    // None means no baud field is read, so the value fields start one index earlier and the record
    // keeps baud4800.
    BaudRule baud;
    // Entries are taken in order and the first null one ends the used part in practice; only the
    // AIS layout fills all seven and is the only one that sets toN2K.
    std::array<OutputFlag, 7> flags; // in field order, unused entries null
    // Record given whole when the answer lacks its last field; its values follow TNMEA_OUTPUT's
    // member order, baud first, as the table comment above shows.
    TNMEA_OUTPUT onMissing;
};

constexpr OutputFlag N1 = &TNMEA_OUTPUT::toNMEA_1, N2 = &TNMEA_OUTPUT::toNMEA_2,
                     N3 = &TNMEA_OUTPUT::toNMEA_3, USB = &TNMEA_OUTPUT::toUSB,
                     WIFI = &TNMEA_OUTPUT::toWIFI, N2K = &TNMEA_OUTPUT::toN2K,
                     LAN = &TNMEA_OUTPUT::toLAN;

//                  baud   flags, from the field after the baud field   on a missing field:
//                                                                      baud, N1 N2 N3 USB WIFI N2K
//                                                                      LAN
const OutputLayout kNmeaPort{BaudRule::Nmea,
                             {N1, N2, N3, USB, WIFI, LAN, nullptr},
                             {baud38400, false, false, false, false, false, false, false}};
const OutputLayout kMux{BaudRule::Mux,
                        {N1, N2, N3, USB, WIFI, LAN, nullptr},
                        {baud4800, true, true, true, true, true, false, true}};
const OutputLayout kUsb{BaudRule::None,
                        {N1, N2, N3, WIFI, LAN, nullptr, nullptr},
                        {baud4800, false, false, false, false, false, false, false}};
const OutputLayout kWifi{BaudRule::Nmea,
                         {N1, N2, N3, USB, LAN, nullptr, nullptr},
                         {baud38400, true, true, true, true, false, false, true}};
const OutputLayout kAis{BaudRule::None,
                        {N1, N2, N3, USB, WIFI, N2K, LAN},
                        {baud4800, true, true, false, true, true, true, true}};

// Any rule other than Mux, including None, uses the Nmea mapping, so callers check for None before
// calling.
TNMEA_BAUDRATE baudOf(BaudRule rule, std::string_view field) {
    if (rule == BaudRule::Mux)
        return field == "2" ? baud115200 : field == "1" ? baud38400 : baud4800;
    return field == "0" ? baud4800 : field == "2" ? baud115200 : baud38400;
}

// Returns true in both paths, so a short routing answer is never rejected but replaced by the
// layout's onMissing record.
bool parseOutput(const NmeaFields& fields, const OutputLayout& layout, TNMEA_OUTPUT& out) {
    // The number of values to read: for kNmeaPort that is one baud field plus six flags, seven in
    // all.
    std::size_t count = layout.baud == BaudRule::None ? 0 : 1;
    for (OutputFlag flag : layout.flags)
        count += flag ? 1 : 0;
    // Values sit at indices 3 to 2 + count, so this asks for the last one the loop reads; for
    // kNmeaPort that is index 9.
    if (!fields.has(2 + count)) {
        out = layout.onMissing;
        return true;
    }
    // Starts from the defaults, so flags missing from the layout (toN2K outside kAis) end up false
    // and a layout without baud leaves baud4800.
    TNMEA_OUTPUT r;
    std::size_t i = 3;
    // Worked case for kNmeaPort: values "2,1,0,0,1,0,1" give baud115200, toNMEA_1, toUSB and toLAN
    // true, the rest false.
    if (layout.baud != BaudRule::None) r.baudRate = baudOf(layout.baud, fields[i++]);
    for (OutputFlag flag : layout.flags)
        if (flag) r.*flag = isOne(fields[i++]);
    out = r;
    return true;
}

using GpsCode = TNMEA_GPS_SENTENCE TNMEA_GPS_OUTPUT::*;

// Fields 4 to 10 of the GPSCONF answer, in this order.
constexpr std::array<GpsCode, 7> kGpsFields = {
    &TNMEA_GPS_OUTPUT::toNMEA_1, &TNMEA_GPS_OUTPUT::toNMEA_3, &TNMEA_GPS_OUTPUT::toUSB,
    &TNMEA_GPS_OUTPUT::toNMEA_2, &TNMEA_GPS_OUTPUT::toWIFI,   &TNMEA_GPS_OUTPUT::toLAN,
    &TNMEA_GPS_OUTPUT::toN2K,
};

// Members in TNMEA_GPS_OUTPUT order: source 0; NMEA_1 all, NMEA_2 all, NMEA_3 none, USB all, Wi-Fi
// all, LAN none, N2K all.
const TNMEA_GPS_OUTPUT kGpsOnFailure{0,          gpsOUT_ALL, gpsOUT_ALL,  gpsOUT_NONE,
                                     gpsOUT_ALL, gpsOUT_ALL, gpsOUT_NONE, gpsOUT_ALL};

} // namespace

bool NMEA_ParseMMSI(const NmeaFields& fields, TNMEA_MMSI& out) {
    if (!fields.has(3)) return false;
    out.sMMSI = NMEA_Text(fields[3]);
    out.iMMSI = NMEA_ToInt(fields[3]).value_or(0);
    return true;
}

bool NMEA_ParseANCHOR(const NmeaFields& fields, TNMEA_ANCHOR& out) {
    if (!fields.has(5)) return false;
    out.Radius = NMEA_ToInt(fields[3]).value_or(0);
    out.SWenabled = notZero(fields[4]);
    out.HWenabled = notZero(fields[5]);
    return true;
}

// Distance is field 3 and time field 4, the reverse of the member order in TNMEA_CPA.
bool NMEA_ParseCPA(const NmeaFields& fields, TNMEA_CPA& out) {
    if (!fields.has(6)) return false;
    const auto distance = NMEA_ToInt(fields[3]);
    const auto time = NMEA_ToInt(fields[4]);
    // The two values are kept only as a pair; if either is not a number both go back to 0, and the
    // reset also clears the flags before they are set again below.
    if (distance && time) {
        out.dCPA = *distance;
        out.tCPA = *time;
    } else {
        out = TNMEA_CPA{};
    }
    // Unlike ANCHOR and SIL, the CPA flags use isOne, so only "1" turns them on.
    out.SWenabled = isOne(fields[5]);
    out.HWenabled = isOne(fields[6]);
    return true;
}

// Any field that is not a number, or an answer shorter than field 10, replaces the whole record
// with kGpsOnFailure; the result is true either way.
bool NMEA_ParseGPSCONF(const NmeaFields& fields, TNMEA_GPS_OUTPUT& out) {
    TNMEA_GPS_OUTPUT r;
    const auto source = NMEA_ToInt(fields[3]);
    bool ok = fields.has(10) && source.has_value();
    if (ok) {
        r.GPS_Source = *source;
        for (std::size_t i = 0; i < kGpsFields.size() && ok; ++i) {
            const auto code = NMEA_ToInt(fields[4 + i]);
            ok = code.has_value();
            // Codes are cast without a range check, so a code such as 7 is stored as it stands, as
            // TNMEA_GPS_SENTENCE allows.
            if (ok) r.*kGpsFields[i] = TNMEA_GPS_SENTENCE(*code);
        }
    }
    out = ok ? r : kGpsOnFailure;
    return true;
}

bool NMEA_ParseNMEA1(const NmeaFields& fields, TNMEA_OUTPUT& out) {
    return parseOutput(fields, kNmeaPort, out);
}
bool NMEA_ParseNMEA2(const NmeaFields& fields, TNMEA_OUTPUT& out) {
    return parseOutput(fields, kNmeaPort, out);
}
bool NMEA_ParseMUX(const NmeaFields& fields, TNMEA_OUTPUT& out) {
    return parseOutput(fields, kMux, out);
}
bool NMEA_ParseUSB(const NmeaFields& fields, TNMEA_OUTPUT& out) {
    return parseOutput(fields, kUsb, out);
}
bool NMEA_ParseWIFI_CONF(const NmeaFields& fields, TNMEA_OUTPUT& out) {
    return parseOutput(fields, kWifi, out);
}
bool NMEA_ParseAIS_CONF(const NmeaFields& fields, TNMEA_OUTPUT& out) {
    return parseOutput(fields, kAis, out);
}

bool NMEA_ParseALM(const NmeaFields& fields, TNMEA_ALRM_OUTPUT& out) {
    if (!fields.has(3)) return false;
    out.enabled = fields[3] == "0"; // the device's flag is inverted
    return true;
}

bool NMEA_ParseNDFILT(const NmeaFields& fields, TNMEA_DFILT& out) {
    // An answer with five fields or fewer leaves the record untouched yet still reports success.
    if (fields.size() <= 5) return true;
    const auto limit = [](std::string_view field) {
        const std::int32_t v = NMEA_ToInt(field).value_or(0);
        // The device's 65535 becomes -1; a field that is not a number reads as 0.
        return v == 65535 ? -1 : v;
    };
    out.DistFlt1_Limit = limit(fields[3]);
    out.DistFlt2_Limit = limit(fields[4]);
    const std::string_view mask = fields[5];
    // The mask acts as two bits: "1" enables output 1, "2" output 2, "3" both, and any other text
    // neither.
    out.DistFltOut1_en = mask == "1" || mask == "3";
    out.DistFltOut2_en = mask == "2" || mask == "3";
    return true;
}

bool NMEA_ParseSIL(const NmeaFields& fields, TNMEA_SILENT& out) {
    if (!fields.has(4)) return false;
    out.SWenabled = notZero(fields[3]);
    out.HWenabled = notZero(fields[4]);
    return true;
}

bool NMEA_ParseSAIS(const NmeaFields& fields, TNMEA_SAIS& out) {
    if (!fields.has(3)) return false;
    out.enabled = notZero(fields[3]);
    return true;
}

bool NMEA_ParseSD(const NmeaFields& fields, TNMEA_SD_CARD& out) {
    if (!fields.has(3)) return false;
    // Only the exact text "LOG" gives SD_LOG; any other answer, an empty one included, reads as
    // SD_MSD.
    out.Status = fields[3] == "LOG" ? SD_LOG : SD_MSD;
    return true;
}

bool NMEA_ParseLOG(const NmeaFields& fields, TNMEA_LOGGING& out) {
    if (!fields.has(3)) return false;
    out.enabled = notZero(fields[3]);
    return true;
}

bool NMEA_ParseMIOT(const NmeaFields& fields, TNMEA_MIOT& out) {
    if (!fields.has(3)) return false;
    out.bSWenabled = isOne(fields[3]);
    return true;
}

bool NMEA_ParseVERM(const NmeaFields& fields, TNMEA_VERM& out) {
    if (!fields.has(6)) return false;
    out.sMAC = NMEA_Text(fields[3]);
    out.sFirmware_P24 = NMEA_Text(fields[4]);
    out.sHWRev_P24 = NMEA_Text(fields[5]);
    out.sFirmware_NINA = NMEA_Text(fields[6]);
    return true;
}

bool NMEA_ParsePRODDATE(const NmeaFields& fields, TNMEA_PRODDATE& out) {
    if (!fields.has(3)) return false;
    const QString text = NMEA_Text(fields[3]);
    // Without a zone the time is UTC: read it as such first, so the local zone (and its
    // daylight-saving gaps) never enters.
    QDateTime moment = QDateTime::fromString(text + u'Z', Qt::ISODate);
    if (!moment.isValid()) // a zone of its own, or a date alone
        moment = QDateTime::fromString(text, Qt::ISODate);
    // A text with no zone that failed the "Z" attempt parses as local time here; its date and time
    // are kept and relabelled UTC rather than converted.
    if (moment.isValid() && moment.timeSpec() == Qt::LocalTime)
        moment = QDateTime(moment.date(), moment.time(), Qt::UTC);
    // Last try: a plain date becomes midnight UTC; only a text that none of the three readings
    // accepts returns false, leaving the record as it was.
    if (!moment.isValid()) {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        if (!day.isValid()) return false;
        moment = QDateTime(day, QTime(0, 0), Qt::UTC);
    }
    moment = moment.toUTC();
    const qint64 seconds = moment.toSecsSinceEpoch();
    out.Date_Time = text;
    out.DateTimeType = moment;
    // Hex of the epoch seconds padded to eight digits: 255 seconds gives "0x000000FF".
    out.UNIX_Time = QStringLiteral("0x") +
                    QString::number(quint64(seconds), 16).toUpper().rightJustified(8, u'0');
    return true;
}

bool NMEA_ParseLED(const NmeaFields& fields, TNMEA_LED& out) {
    TNMEA_LED r;
    // With no field 3 the code stays 0, so all eight lamps read off while the parse still
    // succeeds.
    if (fields.size() > 3) {
        r.LED = NMEA_HexToInt(fields[3]).value_or(0);
        r.sLED = NMEA_Text(fields[3]);
    }
    bool TNMEA_LED::*const bits[] = {
        &TNMEA_LED::LED_Warning, &TNMEA_LED::LED_OK, &TNMEA_LED::LED_Error, &TNMEA_LED::LED_SRM,
        &TNMEA_LED::LED_Silent,  &TNMEA_LED::LED_Rx, &TNMEA_LED::LED_Tx,    &TNMEA_LED::LED_CPA};
    // Bit 0 is LED_Warning up to bit 7 for LED_CPA: code "05" (5) lights Warning and Error only.
    for (int bit = 0; bit < 8; ++bit)
        r.*bits[bit] = (r.LED >> bit) & 1;
    out = r;
    return true;
}

bool NMEA_ParseADC(const NmeaFields& fields, TNMEA_ADC& out) {
    // The defaults below stand in for values the unit could not read, not for missing fields.
    if (!fields.has(14)) return false;
    TNMEA_ADC r;
    const auto fw = NMEA_HexToInt(fields[3]);
    const auto rev = NMEA_HexToInt(fields[4]);
    // Firmware and revision are kept only as a pair; if either is not hex both read as 1.
    r.PwrFw = fw && rev ? *fw : 1;
    r.PwrRev = fw && rev ? *rev : 1;
    const auto idle = NMEA_HexToInt(fields[5]);
    const auto tx = NMEA_HexToInt(fields[6]);
    // Same pairing for the two voltages, which fall back to 0 together.
    r.IdleVolt = idle && tx ? *idle : 0;
    r.TxVolt = idle && tx ? *tx : 0;
    // Field 14 is decimal, unlike the hex fields 3 to 6; fields 7 to 13 are not read, so RSSI and
    // lock members keep their defaults.
    r.Temperature = NMEA_ToInt(fields[14]).value_or(20);
    const auto volts = [](std::int32_t raw) {
        // The raw count is scaled by 0.16 before formatting: raw 100 gives 16 volts.
        return NMEA_FormatFixed(raw * 0.16, 3, 0) + QStringLiteral(" V");
    };
    r.sPwrFw = QString::number(r.PwrFw);
    r.sPwrRev = QString::number(r.PwrRev);
    r.sIdleVolt = volts(r.IdleVolt);
    r.sTxVolt = volts(r.TxVolt);
    r.sTemperature = QString::number(r.Temperature) + QStringLiteral("\u00B0C");
    out = r;
    return true;
}

bool NMEA_ParseUBX_MON_HW(const NmeaFields& fields, TNMEA_UBX_MON_HW& out) {
    if (!fields.has(8)) return false;
    const auto flags = NMEA_HexToInt(fields[7]);
    // Returns false without touching the record when the flags field is not hex, even if the other
    // fields are good.
    if (!flags) return false;
    TNMEA_UBX_MON_HW r;
    const auto level = [](std::string_view field, std::int32_t& value, QString& text) {
        value = NMEA_ToInt(field).value_or(-1);
        // An unreadable level is -1 with the text "-".
        text = value < 0 ? QStringLiteral("-") : QString::number(value);
    };
    level(fields[3], r.Noise, r.sNoise);
    level(fields[4], r.AGC, r.sAGC);
    level(fields[8], r.CW_Jamming, r.sCW_Jamming);
    const std::string_view status = fields[5];
    // The wire digits 0, 2, 3 and 4 land on enumerators of equal value; "1" and anything else give
    // gpsAntUnknown.
    r.AntennaStatus = status == "0"   ? gpsAntInit
                      : status == "2" ? gpsAntOK
                      : status == "3" ? gpsAntShort
                      : status == "4" ? gpsAntOpen
                                      : gpsAntUnknown;
    const std::string_view power = fields[6];
    r.AntennaPower = power == "0" ? gpsAntPwrOff : power == "1" ? gpsAntPwrOn : gpsAntPwrUnknown;
    // Worked case: flags "1D" (0x1D) give RTC_IsCal true, saveBootActive false, interference 3
    // (gpsITFM_Critical) and RTC_Absent true.
    r.RTC_IsCal = *flags & 0x01;
    r.saveBootActive = *flags & 0x02;
    // Bits 2 and 3 give 0 to 3, the indices of TNMEA_UBX_ITFM, so that enumeration's order must
    // stay as declared.
    r.InterfMonitor = TNMEA_UBX_ITFM((*flags >> 2) & 0x03);
    r.RTC_Absent = *flags & 0x10;
    out = r;
    return true;
}

bool NMEA_ParseSSD(const NmeaFields& fields, TNMEA_SSD& out) {
    if (!fields.has(6)) return false;
    // Every '@' is dropped from the call sign and name, wherever it sits in the text.
    const auto withoutAt = [](std::string_view field) { return NMEA_Text(field).remove(u'@'); };
    out.CallSign = withoutAt(fields[1]);
    out.Name = withoutAt(fields[2]);
    out.GPS_AntPos.A = NMEA_Text(fields[3]);
    out.GPS_AntPos.B = NMEA_Text(fields[4]);
    out.GPS_AntPos.C = NMEA_Text(fields[5]);
    out.GPS_AntPos.D = NMEA_Text(fields[6]);
    return true;
}

bool NMEA_ParseVSD(const NmeaFields& fields, TNMEA_VSD& out) {
    if (!fields.has(1)) return false;
    out.ShipType = NMEA_ToInt(fields[1]).value_or(0);
    return true;
}

bool NMEA_ParseVER(const NmeaFields& fields, TNMEA_VER& out) {
    if (!fields.has(9)) return false;
    // Fields 3 and 5 are skipped; the five texts come from fields 4, 6, 7, 8 and 9.
    out.VendorID = NMEA_Text(fields[4]);
    out.SerNo = NMEA_Text(fields[6]);
    out.PartNo = NMEA_Text(fields[7]);
    out.SWver = NMEA_Text(fields[8]);
    out.HWver = NMEA_Text(fields[9]);
    return true;
}
