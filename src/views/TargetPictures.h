#pragma once

#include "app/pages/MapPage.h"

#include <QPixmap>
#include <QString>
#include <string_view>

class QPainter;
class QPointF;

// The pictures of the target views: flags (from the iso-flags-svg package, one SVG per ISO country
// code), ship-type pictures and sort icons (vector art of the resources) and the map symbols
// (painter paths, rotated to the course).

/// ISO 3166 code (lower case) of a flag index of the flag table, empty out of range.
std::string_view FlagIsoCode(int flagIdx);
/// Where the flag pictures are looked for: KORA_FLAGS_DIR, else the package's directory.
QString FlagDirectory();
/// The flag of a flag index at a height in pixels (4:3), or a null pixmap when there is none
/// (index -1, or the flags package is not installed).
QPixmap FlagPixmap(int flagIdx, int height, qreal devicePixelRatio = 1.0);

/// Resource name of a ship-type picture index (0..10), empty for -1.
QString ShipTypePictureName(int shipIdx);

/// Draws a map symbol centred on `at`: the hull of a moving or still target pointing along its
/// heading, the AIS-SART symbols, or the own ship. `alarm` rings it in red (CPA alarm), `selected`
/// in the accent colour.
void DrawMarkerSymbol(QPainter& p, const QPointF& at, TMarkerKind kind, int headingDeg,
                      bool alarm = false, bool selected = false);
/// The same symbol rasterised once per heading step and look, for views with many markers:
/// drawing a cached picture costs a fraction of drawing the paths. `compact` draws it at 60 %
/// without the speed vector (crowded views). Centre the picture on the position.
const QPixmap& MarkerSprite(TMarkerKind kind, int headingDeg, bool alarm, bool selected,
                            bool compact, qreal devicePixelRatio);
/// Half the size of a symbol in pixels, for hit tests.
int MarkerSymbolRadius(TMarkerKind kind);
