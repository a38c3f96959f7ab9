#include "ais/FlagLookup.h"

#include <algorithm>

// The flag list of the ship list's data module: index, country, flag picture, MIDs.
// clang-format off
const std::array<TFlagCountry, 75> FlagCountryList{{
    /*  0 */ {"Germany",               "Item DE",     {211, 218}},
    /*  1 */ {"Netherlands",           "Item NL",     {244, 245, 246}},
    /*  2 */ {"Malta",                 "Item MT",     {215, 229, 248, 249, 256}},
    /*  3 */ {"Belgium",               "Item BE",     {205}},
    /*  4 */ {"Switzerland",           "Item CH",     {269}},
    /*  5 */ {"Malaysia",              "Item MY",     {533, 534}},
    /*  6 */ {"Romania",               "Item RO",     {264}},
    /*  7 */ {"Austria",               "Item AT",     {203}},
    /*  8 */ {"Bahamas",               "Item BAHA",   {308, 309, 311}},
    /*  9 */ {"Bahrain",               "Item BH",     {408}},
    /* 10 */ {"Canada",                "Item CA",     {316}},
    /* 11 */ {"Cayman",                "Item CAY",    {319}},
    /* 12 */ {"China",                 "Item CHI",    {412, 413, 414}},
    /* 13 */ {"Curacao",               "Item CUR",    {306}},
    /* 14 */ {"Cyprus",                "Item CYP",    {209, 210, 212}},
    /* 15 */ {"Korea",                 "Item KOR",    {440, 441}},
    /* 16 */ {"Denmark",               "Item DK",     {219, 220}},
    /* 17 */ {"France",                "Item FR",     {226, 227, 228}},
    /* 18 */ {"Hong Kong",             "Item HONG",   {477}},
    /* 19 */ {"Hungary",               "Item HU",     {243}},
    /* 20 */ {"India",                 "Item IN",     {419}},
    /* 21 */ {"Iran",                  "Item IRAN",   {422}},
    /* 22 */ {"Italy",                 "Item IT",     {247}},
    /* 23 */ {"Japan",                 "Item JP",     {431, 432}},
    /* 24 */ {"Kuwait",                "Item KUW",    {447}},
    /* 25 */ {"Luxemburg",             "Item LUX",    {253}},
    /* 26 */ {"New Zealand",           "Item NZ",     {512}},
    /* 27 */ {"Norway",                "Item NO",     {257, 258, 259}},
    /* 28 */ {"Liberia",               "Item LIB",    {636, 637}},
    /* 29 */ {"Panama",                "Item PAN",    {351, 352, 353, 354, 355, 356, 357, 370, 371, 372, 373, 374}},
    /* 30 */ {"Philipines",            "Item PHIL",   {548}},
    /* 31 */ {"Portugal",              "Item PT",     {263, 255}},
    /* 32 */ {"Qatar",                 "Item QT",     {466}},
    /* 33 */ {"Russia",                "Item RU",     {273}},
    /* 34 */ {"Saudi Arabia",          "Item SAU",    {403}},
    /* 35 */ {"Singapore",             "Item SING",   {563, 564, 565, 566}},
    /* 36 */ {"South Africa",          "Item SA",     {601}},
    /* 37 */ {"Spain",                 "Item ES",     {224, 225}},
    /* 38 */ {"Sweden",                "Item SE",     {265, 266}},
    /* 39 */ {"Taiwan",                "Item TW",     {416}},
    /* 40 */ {"Thailand",              "Item THAI",   {567}},
    /* 41 */ {"Turkey",                "Item TR",     {271}},
    /* 42 */ {"VAE",                   "Item VAE",    {470}},
    /* 43 */ {"United Kingdom",        "Item UK",     {232, 233, 234, 235, 236}},
    /* 44 */ {"USA",                   "Item US",     {338, 366, 367, 368, 369}},
    /* 45 */ {"Vietnam",               "Item VIET",   {574}},
    /* 46 */ {"Bulgaria",              "Item BG",     {207}},
    /* 47 */ {"Slovakia",              "Item SK",     {267}},
    /* 48 */ {"Slovenia",              "Item SLO",    {278}},
    /* 49 */ {"Croatia",               "Item HR",     {238}},
    /* 50 */ {"Czech",                 "Item CZ",     {270}},
    /* 51 */ {"Poland",                "Item PL",     {261}},
    /* 52 */ {"Serbia",                "Item SER",    {279}},
    /* 53 */ {"Andorra",               "Item ANDO",   {202}},
    /* 54 */ {"Greece",                "Item GR",     {239, 240, 241}},
    /* 55 */ {"Antigua",               "Item ANTI",   {304, 305}},
    /* 56 */ {"Bermuda",               "Item BERM",   {310}},
    /* 57 */ {"Belize",                "Item BELZ",   {312}},
    /* 58 */ {"Barbados",              "Item BARB",   {314}},
    /* 59 */ {"Dominica",              "Item DOCA",   {325}},
    /* 60 */ {"Saint Kitts and Nevis", "Item KITT",   {341}},
    /* 61 */ {"Saint Vincent",         "Item VINC",   {375, 376, 377}},
    /* 62 */ {"Virgin Islands",        "Item VIRGB",  {378}},
    /* 63 */ {"Mongolia",              "Item MONG",   {457}},
    /* 64 */ {"Oman",                  "Item OMAN",   {461}},
    /* 65 */ {"Australia",             "Item AUS",    {503}},
    /* 66 */ {"Myanmar",               "Item MYN",    {507}},
    /* 67 */ {"Cook Islands",          "Item COOK",   {518}},
    /* 68 */ {"Indonesia",             "Item INDO",   {525}},
    /* 69 */ {"Kiribati",              "Item KIRB",   {529}},
    /* 70 */ {"Marshall Islands",      "Item MARSH",  {538}},
    /* 71 */ {"Tuvalu",                "Item TUVA",   {572}},
    /* 72 */ {"Vanuatu",               "Item VANU",   {576, 577}},
    /* 73 */ {"Monaco",                "Item MONA",   {254}},
    /* 74 */ {"Finland",               "Item FIN",    {230}},
}};
// clang-format on

namespace {

/// Ship and cargo type codes and the picture that shows them.
struct TShipTypePicture {
    int From;
    int To;
    int Index;
    std::string_view PictureItem;
};

// clang-format off
constexpr TShipTypePicture ShipTypePictures[] = {
    {30,  30,  0,  "Item 30"},          // fishing vessel
    {35,  35,  1,  "Item 35"},          // patrol vessel
    {36,  36,  2,  "Item 36"},          // sailing vessel
    {37,  37,  3,  "Item 37"},          // pleasure craft
    {40,  49,  4,  "Item 40-49"},       // high-speed craft
    {55,  55,  5,  "Item 55"},          // patrol vessel
    {60,  69,  6,  "Item 60-69"},       // passenger ship
    {0,   19,  7,  "Item 70-79"},       // cargo ship
    {70,  79,  7,  "Item 70-79"},       // cargo ship
    {80,  89,  8,  "Item 80-89"},       // tanker
    {100, 100, 9,  "Item SART-ACTIVE"}, // AIS-SART, active
    {101, 101, 10, "Item SART-TEST"},   // AIS-SART, test
};
// clang-format on

} // namespace

int GetFlagIdxFromMMSI(QStringView mmsi) {
    if (mmsi.size() < 3) return -1;
    int mid = 0;
    for (int k = 0; k < 3; ++k) {
        const char16_t c = mmsi[k].unicode();
        if (c < u'0' || c > u'9') return -1;
        mid = mid * 10 + (c - u'0');
    }
    // Every MID has three digits without a leading zero, so comparing numbers compares the texts;
    // a leading zero matches none (and must not meet the table's empty slots).
    if (mid < 100) return -1;
    for (std::size_t idx = 0; idx < FlagCountryList.size(); ++idx) {
        const auto& mids = FlagCountryList[idx].MIDs;
        if (std::find(mids.begin(), mids.end(), mid) != mids.end()) return int(idx);
    }
    return -1;
}

QString FlagCountryName(int idx) {
    if (idx < 0 || idx >= int(FlagCountryList.size())) return {};
    const std::string_view name = FlagCountryList[std::size_t(idx)].Country;
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

int GetShipIdxFromType(int shipType) {
    for (const TShipTypePicture& row : ShipTypePictures)
        if (shipType >= row.From && shipType <= row.To) return row.Index;
    return -1;
}
