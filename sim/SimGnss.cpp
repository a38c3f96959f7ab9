/*
 * Builds the receiver's NMEA sentences from the UTC time, the own ship's position, speed and
 * course, and a fixed ten-satellite sky. Shared helpers format the time as hhmmss.00, the date as
 * ddmmyy, and angles as whole degrees plus minutes with four decimals. Each sentence body is
 * framed by simFrame.
 */
#include "SimGnss.h"

#include "SimWire.h"

#include <array>
#include <cmath>

namespace SimGnss {
namespace {

struct Satellite {
    int prn, elevation, azimuth, snr;
};

constexpr std::array<Satellite, 10> Sky{{
    {2, 61, 94, 44},
    {5, 23, 301, 36},
    {7, 45, 210, 41},
    {9, 12, 33, 28},
    {13, 74, 166, 47},
    {15, 38, 255, 39},
    {18, 8, 120, 0}, // in view, not tracked: empty SNR
    {20, 30, 48, 33},
    {26, 52, 320, 42},
    {29, 17, 189, 30},
}};
// gsa lists the first eight satellites with a nonzero SNR in table order, which leaves PRN 29 out.
constexpr int UsedInFix = 8; // the first eight tracked satellites

QByteArray frame(const QByteArray& body) {
    return simFrame(body);
}

QByteArray twoDigits(int v) {
    return QByteArray::number(v).rightJustified(2, '0');
}

QByteArray timeField(const QDateTime& utc) {
    const QTime t = utc.time();
    return twoDigits(t.hour()) + twoDigits(t.minute()) + twoDigits(t.second()) + ".00";
}

QByteArray dateField(const QDateTime& utc) {
    const QDate d = utc.date();
    // Only the year modulo 100 is printed, as two digits.
    return twoDigits(d.day()) + twoDigits(d.month()) + twoDigits(d.year() % 100);
}

QByteArray angle(double deg, int degreeDigits, char positive, char negative) {
    // The sign only selects the hemisphere letter; degrees and minutes come from the absolute
    // value. Example: 48.1173 gives 48 degrees and 7.038 minutes, printed "4807.0380,N";
    // -11.5166667 with three degree digits gives "01131.0000,W".
    const double a = std::fabs(deg);
    int whole = int(a);
    double minutes = (a - whole) * 60.0;
    // Minutes that would round up to 60.0000 carry into the degrees instead.
    if (minutes >= 59.99995) { // would print as 60.0000
        ++whole;
        minutes = 0.0;
    }
    return QByteArray::number(whole).rightJustified(degreeDigits, '0') +
           fixed(minutes, 4).rightJustified(7, '0') + ',' + (deg < 0 ? negative : positive);
}

} // namespace

QByteArray fixed(double value, int decimals) {
    return QByteArray::number(value, 'f', decimals);
}

QByteArray latitude(double deg) {
    return angle(deg, 2, 'N', 'S');
}
QByteArray longitude(double deg) {
    return angle(deg, 3, 'E', 'W');
}

QByteArray rmc(const QDateTime& utc, const SimOwnShip& ship) {
    // $GPRMC,123519.00,A,4807.0380,N,01131.0000,E,5.2,35.0,150623,,,A*hh
    return frame("GPRMC," + timeField(utc) + ",A," + latitude(ship.latDeg) + ',' +
                 longitude(ship.lonDeg) + ',' + fixed(ship.sogKnots, 1) + ',' +
                 fixed(ship.cogDeg, 1) + ',' + dateField(utc) + ",,,A");
}

QByteArray gga(const QDateTime& utc, const SimOwnShip& ship) {
    // $GPGGA,123519.00,4807.0380,N,01131.0000,E,1,08,0.9,12.3,M,41.2,M,,*hh
    return frame("GPGGA," + timeField(utc) + ',' + latitude(ship.latDeg) + ',' +
                 longitude(ship.lonDeg) + ",1," + twoDigits(UsedInFix) + ",0.9,12.3,M,41.2,M,,");
}

QByteArray gll(const QDateTime& utc, const SimOwnShip& ship) {
    return frame("GPGLL," + latitude(ship.latDeg) + ',' + longitude(ship.lonDeg) + ',' +
                 timeField(utc) + ",A,A");
}

QByteArray gsa() {
    // $GPGSA,A,3,02,05,07,09,13,15,20,26,,,,,1.6,0.9,1.3*hh
    QByteArray body = "GPGSA,A,3";
    int listed = 0;
    for (const Satellite& s : Sky) {
        if (s.snr > 0 && listed < UsedInFix) {
            body += ',' + twoDigits(s.prn);
            ++listed;
        }
    }
    // Unused satellite slots are padded so there are twelve fields in all.
    for (; listed < 12; ++listed)
        body += ',';
    return frame(body + ",1.6,0.9,1.3");
}

QByteArrayList gsv() {
    // $GPGSV,3,1,10,02,61,094,44,05,23,301,36,07,45,210,41,09,12,033,28*hh
    QByteArrayList lines;
    const int total = int(Sky.size());
    // Four satellites per sentence, rounded up: ten satellites give three sentences, the last one
    // holding two.
    const int sentences = (total + 3) / 4;
    for (int n = 0; n < sentences; ++n) {
        QByteArray body = "GPGSV," + QByteArray::number(sentences) + ',' +
                          QByteArray::number(n + 1) + ',' + twoDigits(total);
        for (int i = n * 4; i < std::min(total, n * 4 + 4); ++i) {
            const Satellite& s = Sky[std::size_t(i)];
            // Untracked satellites keep their position fields but leave the SNR empty; azimuth is
            // padded to three digits.
            body += ',' + twoDigits(s.prn) + ',' + twoDigits(s.elevation) + ',' +
                    QByteArray::number(s.azimuth).rightJustified(3, '0') + ',' +
                    (s.snr > 0 ? twoDigits(s.snr) : QByteArray());
        }
        lines << frame(body);
    }
    return lines;
}

QByteArray ubxMonHwBody() {
    // noise, AGC, antenna status (2 = OK), antenna power (1 = on), flags (RTC calibrated,
    // interference monitor OK), CW jamming
    return "PQMR,RES,UBX_MON_HW,87,3200,2,1,5,12";
}

QByteArray ubxMonHw() {
    return frame(ubxMonHwBody());
}

} // namespace SimGnss
