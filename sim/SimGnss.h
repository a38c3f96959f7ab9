#pragma once

#include "SimOwnShip.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDateTime>

/// The GNSS sentences of the unit's receiver, framed, without line end. The receiver always has
/// a 3D fix with the same ten satellites in view.
namespace SimGnss {

QByteArray rmc(const QDateTime& utc, const SimOwnShip& ship);
QByteArray gga(const QDateTime& utc, const SimOwnShip& ship);
QByteArray gll(const QDateTime& utc, const SimOwnShip& ship);
QByteArray gsa();
QByteArrayList gsv();
QByteArray ubxMonHw();
QByteArray ubxMonHwBody(); ///< the same without framing

/// Latitude as ddmm.mmmm plus ",N" or ",S"; longitude as dddmm.mmmm plus ",E" or ",W".
QByteArray latitude(double deg);
QByteArray longitude(double deg);

/// `value` in fixed notation with `decimals` digits after the point, '.' whatever the locale.
QByteArray fixed(double value, int decimals);

} // namespace SimGnss
