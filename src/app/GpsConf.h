#pragma once

#include "codec/NmeaAnswers.h"

#include <QString>

/// The GNSS routing for a connection over UDP: the three NMEA ports and NMEA 2000 keep the
/// transponder's own choice, USB and Wi-Fi get all sentences, LAN none.
QString GPSConfForWiFi(const TNMEA_GPS_OUTPUT& routing);
