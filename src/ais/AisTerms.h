#pragma once

#include <QString>
#include <array>
#include <string_view>

// The fixed English vocabulary for the codes of AIS messages. The lists are compile-time constants
// (read-only from any thread); the ...Text functions pick the entry for a code and return it as a
// QString that points at the constant text (no heap): for files and the command-line tools. The
// ...Shown functions return the same entry in the language of the window.

/// Navigational status, index = ITU-R M.1371 code.
inline constexpr std::array<std::u16string_view, 16> AIS_NavStatusTerms = {
    u"under way using engine",     // 0
    u"at anchor",                  // 1
    u"not under command",          // 2
    u"restricted manoeuvrability", // 3
    u"constrained by her draught", // 4
    u"moored",                     // 5
    u"aground",                    // 6
    u"engaged in fishing",         // 7
    u"under way sailing",          // 8
    u"not specified",              // 9
    u"not specified",              // 10
    u"not specified",              // 11
    u"not specified",              // 12
    u"not specified",              // 13
    u"SART ACTIVE",                // 14
    u"unknown",                    // 15
};

/// Type of electronic position-fixing device, index = ITU-R M.1371 code.
inline constexpr std::array<std::u16string_view, 9> AIS_EPFDTerms = {
    u"n.a.",                // 0
    u"GPS",                 // 1
    u"GLONASS",             // 2
    u"GPS/GLONASS",         // 3
    u"Loran-C",             // 4
    u"Chayka",              // 5
    u"Integr. Nav. System", // 6
    u"Supervised",          // 7
    u"Galileo",             // 8
};

/// Ship type texts; AIS_ShipTypeCodes says which ship and cargo type codes select each entry.
inline constexpr std::array<std::u16string_view, 29> AIS_ShipTypeTerms = {
    u"Vessel",                           // 0
    u"WIG",                              // 1
    u"Vessel Fishing",                   // 2
    u"Vessel Towing",                    // 3
    u"Vessel Towing > 200m",             // 4
    u"Vessel in Underwater Operations",  // 5
    u"Vessel in Diving Operations",      // 6
    u"Vessel in Military Operation",     // 7
    u"Sailing Vessel",                   // 8
    u"Pleasure Craft",                   // 9
    u"Vessel",                           // 10
    u"High Speed Craft",                 // 11
    u"Pilot Vessel",                     // 12
    u"SAR Vessel",                       // 13
    u"Tug",                              // 14
    u"Port Tender",                      // 15
    u"Vessel with anti-pollution fac.",  // 16
    u"Law enforcement Vessel",           // 17
    u"Local Vessel",                     // 18
    u"Medical Transport",                // 19
    u"Ships according RR Resol. No. 18", // 20
    u"Passenger Ship",                   // 21
    u"Cargo Ship",                       // 22
    u"Cargo Ship with dangerous goods",  // 23
    u"Tanker",                           // 24
    u"Tanker with dangerous goods",      // 25
    u"Unknown Vessel",                   // 26
    u"DGLL Vessel",                      // 27
    u"SAR Aircraft",                     // 28
};

/// One run of ship and cargo type codes and the entry of AIS_ShipTypeTerms it selects.
struct TAIS_ShipTypeCodes {
    int first;
    int last;
    int term;
};

/// Codes 0..255 in ascending runs; codes outside 0..255 select entry 0 ("Vessel").
inline constexpr std::array<TAIS_ShipTypeCodes, 32> AIS_ShipTypeCodes = {{
    {0, 19, 0},     {20, 28, 1},    {29, 29, 28}, {30, 30, 2},  {31, 31, 3},  {32, 32, 4},
    {33, 33, 5},    {34, 34, 6},    {35, 35, 7},  {36, 36, 8},  {37, 37, 9},  {38, 39, 10},
    {40, 49, 11},   {50, 50, 12},   {51, 51, 13}, {52, 52, 14}, {53, 53, 15}, {54, 54, 16},
    {55, 55, 17},   {56, 57, 18},   {58, 58, 19}, {59, 59, 20}, {60, 69, 21}, {70, 70, 22},
    {71, 74, 23},   {75, 79, 22},   {80, 80, 24}, {81, 84, 25}, {85, 89, 24}, {90, 199, 26},
    {200, 200, 27}, {201, 255, 26},
}};

/// Entry for a navigational status code; "unknown" for every code outside 0..14.
QString AIS_NavStatusText(int code);
/// Entry for a position-fixing device code; "n.a." for every code outside 0..8.
QString AIS_EPFDText(int code);
/// Entry for a ship and cargo type code (also the store's pseudo types -1, 100 and 101).
QString AIS_ShipTypeText(int code);

/// AIS_NavStatusText in the language of the window.
QString AIS_NavStatusShown(int code);
/// AIS_EPFDText in the language of the window.
QString AIS_EPFDShown(int code);
/// AIS_ShipTypeText in the language of the window.
QString AIS_ShipTypeShown(int code);
