/*
 * Turns the comma-split fields of the standard sentences into the display records: RMC date, time,
 * position, course and speed through the unit converters, and most other values as texts through
 * NMEA_Text. RMC, ALR and TXT build a fresh record and assign it whole, while GGA, GSA and GSV
 * write into the caller's record in place. A sentence with too few fields mostly still returns
 * true; only an unreadable RMC date or time and a GGA without field 7 return false.
 */
#include "codec/NmeaStandardParsers.h"

#include "codec/NavUnits.h"
#include "codec/NmeaNumber.h"

#include <array>
#include <optional>

namespace {

/// The first `count` pairs of decimal digits of `text`.
template <std::size_t N> std::optional<std::array<int, N>> digitPairs(std::string_view text) {
    // Text shorter than 2N characters, or a non-digit among its first 2N, gives nullopt; anything
    // after those is ignored, so "123519.00" with N = 3 gives {12, 35, 19}.
    if (text.size() < 2 * N) return std::nullopt;
    std::array<int, N> pairs{};
    for (std::size_t i = 0; i < N; ++i) {
        const char hi = text[2 * i], lo = text[2 * i + 1];
        if (hi < '0' || hi > '9' || lo < '0' || lo > '9') return std::nullopt;
        pairs[i] = (hi - '0') * 10 + (lo - '0');
    }
    return pairs;
}

// An empty count field shows as "0" rather than as an empty text.
QString orZero(std::string_view field) {
    return field.empty() ? QStringLiteral("0") : NMEA_Text(field);
}

} // namespace

std::string_view enumName(TNMEA_GPS_FIX v) {
    static constexpr std::array<std::string_view, 3> names = {"GPS_FIX_NO", "GPS_FIX_2D",
                                                              "GPS_FIX_3D"};
    // Values outside the three enumerators give an empty view.
    return std::size_t(v) < names.size() ? names[std::size_t(v)] : std::string_view{};
}

bool NMEA_ParseRMC(const NmeaFields& fields, TNMEA_RMC& out) {
    // $GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A
    TNMEA_RMC r;
    // A void or short sentence is still accepted: the caller's record is replaced by the AIS
    // not-available values, "-" texts and a null DateTime.
    if (fields.size() < 7 || fields[2] != "A") {
        r.Valid = false;
        r.iLat = AIS_NA_LAT;
        r.iLon = AIS_NA_LON;
        r.COG = AIS_NA_COG;
        r.SOG = AIS_NA_SOG;
        r.sLat = r.sLon = r.sCOG = r.sSog = QStringLiteral("-");
        out = std::move(r);
        return true;
    }
    // Date is ddmmyy in field 9 and time hhmmss in field 1; in the example they give {23, 3, 94}
    // and {12, 35, 19}, that is 1994-03-23 12:35:19 UTC.
    const auto date = digitPairs<3>(fields[9]);
    const auto time = digitPairs<3>(fields[1]);
    if (!date || !time) return false;
    const int yy = (*date)[2]; // two-digit year: 80..99 is 19yy, the rest 20yy
    const QDate day(yy >= 80 ? 1900 + yy : 2000 + yy, (*date)[1], (*date)[0]);
    const QTime clock((*time)[0], (*time)[1], (*time)[2]);
    // Impossible values such as month 13 or hour 25 fail here; because r is local, the caller's
    // record keeps its old content.
    if (!day.isValid() || !clock.isValid()) return false;
    r.DateTime = QDateTime(day, clock, Qt::UTC);
    r.Valid = true;
    // Fields 3/4 and 5/6 are value and hemisphere; SOG is field 7 and COG field 8, the example's
    // 022.4 and 084.4.
    NMEA_ParseLat(fields[3], fields[4], r.iLat, r.sLat);
    NMEA_ParseLon(fields[5], fields[6], r.iLon, r.sLon);
    NMEA_ParseCOG(fields[8], r.COG, r.sCOG);
    NMEA_ParseSOG(fields[7], r.SOG, r.sSog);
    out = std::move(r);
    return true;
}

bool NMEA_ParseGGA(const NmeaFields& fields, TNMEA_GGA& out) {
    if (!fields.has(7)) return false;
    out.SatInUse = orZero(fields[7]);
    return true;
}

bool NMEA_ParseGSA(const NmeaFields& fields, TNMEA_GSA& out) {
    // Fewer than 18 fields (fix, 12 satellite slots, three DOPs) leaves the record unchanged but
    // still reports success.
    if (fields.size() <= 17) return true;
    const std::string_view fix = fields[2];
    out.GPS_Fix = fix == "2" ? GPS_FIX_2D : fix == "3" ? GPS_FIX_3D : GPS_FIX_NO;
    for (std::size_t i = 0; i < out.Active_Sats.size(); ++i)
        out.Active_Sats[i] = NMEA_Text(fields[3 + i]);
    out.PDOP = NMEA_Text(fields[15]);
    out.HDOP = NMEA_Text(fields[16]);
    out.VDOP = NMEA_Text(fields[17]);
    return true;
}

bool NMEA_ParseGSV(const NmeaFields& fields, TNMEA_GSV& out) {
    // $GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00*74
    QString* const texts[] = {&out.SatID1, &out.SatSNR1, &out.SatID2, &out.SatSNR2,
                              &out.SatID3, &out.SatSNR3, &out.SatID4, &out.SatSNR4};
    // The satellite texts are cleared before the length check, so a sentence with fewer than four
    // satellites shows none left over from the previous GSV.
    for (QString* text : texts)
        text->clear();
    if (fields.size() <= 7) return true;
    out.SatInView = orZero(fields[3]);
    out.FirstMultiSentence = fields[2] == "1";
    // Satellite k (0-based) is the block at 4 + 4k: number, elevation, azimuth, SNR.
    for (std::size_t k = 0; k < 4; ++k) {
        const std::size_t first = 4 + 4 * k;
        // In the example, k = 3 needs field 19, the last one; the first incomplete block ends the
        // loop.
        if (!fields.has(first + 3)) break;
        *texts[2 * k] = NMEA_Text(fields[first]);
        *texts[2 * k + 1] = NMEA_Text(fields[first + 3]);
    }
    return true;
}

bool NMEA_ParseALR(const NmeaFields& fields, TNMEA_ALR& out) {
    // $AIALR,120000,001,A,V,AIS: Tx malfunction*hh
    TNMEA_ALR r;
    // Fewer than six fields gives an all-empty record, which is still assigned.
    if (fields.size() > 5) {
        r.Zeit = NMEA_Text(fields[1]);
        r.ID = NMEA_Text(fields[2]);
        r.Zustand = NMEA_Text(fields[3]);
        r.Quittierung = NMEA_Text(fields[4]);
        r.Text0 = NMEA_Text(fields[5]);
    }
    out = r;
    return true;
}

bool NMEA_ParseTXT(const NmeaFields& fields, TNMEA_TXT& out) {
    // $AITXT,01,01,91,021,Own position lost*hh: identifier in field 4, text in field 5
    TNMEA_TXT r;
    if (fields.size() > 5) {
        r.ID = NMEA_Text(fields[4]);
        r.Text0 = NMEA_Text(fields[5]);
    }
    out = r;
    return true;
}
