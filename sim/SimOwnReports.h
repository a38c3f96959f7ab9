#pragma once

#include "SimOwnShip.h"

#include <QByteArray>
#include <QByteArrayList>
#include <cstdint>

/// Static data of the own ship as the settings hold it.
struct SimOwnStatic {
    std::uint32_t mmsi = 0;
    QByteArray name;
    QByteArray callSign;
    int shipType = 0;
    int dimA = 0, dimB = 0, dimC = 0, dimD = 0;
};

/// The own transmissions the unit reports back as "!AIVDO" sentences on `channel`.
namespace SimOwnReports {

QByteArrayList msg18(const SimOwnStatic& own, const SimOwnShip& ship, char channel);
QByteArrayList msg24A(const SimOwnStatic& own, char channel);
QByteArrayList msg24B(const SimOwnStatic& own, char channel);
QByteArrayList msg27(const SimOwnStatic& own, const SimOwnShip& ship, char channel);

} // namespace SimOwnReports

/// Encoder output as byte arrays.
QByteArrayList simLines(const std::vector<std::string>& sentences);
