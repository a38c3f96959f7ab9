#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <string_view>

// Lookups of the ship list's data module: the flag of an MMSI and the picture of a ship type. The
// pictures themselves belong to the views; here are only the indexes and names that select them.

/// One flag state: its name as the list shows it, the picture item of its flag and the Maritime
/// Identification Digits that select it (unused slots are 0).
struct TFlagCountry {
    std::string_view Country;
    std::string_view PictureItem;
    std::array<std::uint16_t, 12> MIDs{};
};

/// The 75 flag states, in the order of the flag pictures.
extern const std::array<TFlagCountry, 75> FlagCountryList;

/// Flag index 0..74 from the MMSI written in decimal without leading zeros, or -1. The first three
/// characters are the MID for a ship station; a coast station (00 + MID) or a group call (0 + MID)
/// passed without its zeros gives its MID too. Texts shorter than three characters give -1.
int GetFlagIdxFromMMSI(QStringView mmsi);

/// The country name of a flag index in the language of the window, empty for -1 or any index out
/// of range.
QString FlagCountryName(int idx);

/// Ship-type picture index 0..10 from a ship and cargo type (or the store's pseudo types 100, 101),
/// or -1 for no picture.
int GetShipIdxFromType(int shipType);
