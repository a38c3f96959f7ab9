#pragma once

#include <QPixmap>
#include <QString>
#include <string_view>

// The pictures of the target views: flags (from the iso-flags-svg package, one SVG per ISO country
// code), ship-type pictures and sort icons (vector art of the resources). The map symbols are in
// TargetSymbols.h.

/// ISO 3166 code (lower case) of a flag index of the flag table, empty out of range.
std::string_view FlagIsoCode(int flagIdx);
/// Where the flag pictures are looked for: KORA_FLAGS_DIR, else the package's directory.
QString FlagDirectory();
/// The flag of a flag index at a height in pixels (4:3), or a null pixmap when there is none
/// (index -1, or the flags package is not installed).
QPixmap FlagPixmap(int flagIdx, int height, qreal devicePixelRatio = 1.0);

/// Resource name of a ship-type picture index (0..10), empty for -1.
QString ShipTypePictureName(int shipIdx);
