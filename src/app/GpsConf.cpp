/*
 * Builds the body of the GNSS routing sentence sent over UDP from the transponder's GPS routing
 * answer.
 */
#include "app/GpsConf.h"

namespace {
// Only the codes 1 to 3 go out as they are; any other value, for example 0, 7 or a negative one,
// goes out as "0".
QString code(int value) {
    return value >= 1 && value <= 3 ? QString::number(value) : "0";
}
} // namespace

QString GPSConfForWiFi(const TNMEA_GPS_OUTPUT& r) {
    // The fields follow a fixed order: NMEA 1, NMEA 3, a fixed 3, NMEA 2, a fixed 3, a fixed 0,
    // then NMEA 2000. For example, codes 1, 2, 3 and 0 for NMEA 1, 2, 3 and N2K give
    // "PQMR,SET,GPSCONF,0,1,3,3,2,3,0,0".
    return "PQMR,SET,GPSCONF,0," + code(r.toNMEA_1) + "," + code(r.toNMEA_3) + ",3," +
           code(r.toNMEA_2) + ",3,0," + code(r.toN2K);
}
