/*
 * Maps AIS numbers to indexes of flag and ship-type pictures, and maps flag indexes to translated
 * country names, by scanning two constant tables in order. GetFlagIdxFromMMSI reads the first
 * three digits of an MMSI as a number and returns the first flag row whose MID list contains it.
 * FlagCountryName turns such an index back into a name. GetShipIdxFromType returns the picture
 * index of the first type range that holds a code. The functions share no changing state and need
 * no call order, and -1 is the common "no match" result, for which FlagCountryName gives an empty
 * string.
 */
#include "ais/FlagLookup.h"

#include <QCoreApplication>

#include <algorithm>

// The flag list of the ship list's data module: index, country, flag picture, MIDs.
// clang-format off
const std::array<TFlagCountry, 75> FlagCountryList{{
    /*  0 */ {QT_TRANSLATE_NOOP("FlagLookup", "Germany"),               "Item DE",     {211, 218}},
    /*  1 */ {QT_TRANSLATE_NOOP("FlagLookup", "Netherlands"),           "Item NL",     {244, 245, 246}},
    /*  2 */ {QT_TRANSLATE_NOOP("FlagLookup", "Malta"),                 "Item MT",     {215, 229, 248, 249, 256}},
    /*  3 */ {QT_TRANSLATE_NOOP("FlagLookup", "Belgium"),               "Item BE",     {205}},
    /*  4 */ {QT_TRANSLATE_NOOP("FlagLookup", "Switzerland"),           "Item CH",     {269}},
    /*  5 */ {QT_TRANSLATE_NOOP("FlagLookup", "Malaysia"),              "Item MY",     {533, 534}},
    /*  6 */ {QT_TRANSLATE_NOOP("FlagLookup", "Romania"),               "Item RO",     {264}},
    /*  7 */ {QT_TRANSLATE_NOOP("FlagLookup", "Austria"),               "Item AT",     {203}},
    /*  8 */ {QT_TRANSLATE_NOOP("FlagLookup", "Bahamas"),               "Item BAHA",   {308, 309, 311}},
    /*  9 */ {QT_TRANSLATE_NOOP("FlagLookup", "Bahrain"),               "Item BH",     {408}},
    /* 10 */ {QT_TRANSLATE_NOOP("FlagLookup", "Canada"),                "Item CA",     {316}},
    /* 11 */ {QT_TRANSLATE_NOOP("FlagLookup", "Cayman"),                "Item CAY",    {319}},
    /* 12 */ {QT_TRANSLATE_NOOP("FlagLookup", "China"),                 "Item CHI",    {412, 413, 414}},
    /* 13 */ {QT_TRANSLATE_NOOP("FlagLookup", "Curacao"),               "Item CUR",    {306}},
    /* 14 */ {QT_TRANSLATE_NOOP("FlagLookup", "Cyprus"),                "Item CYP",    {209, 210, 212}},
    /* 15 */ {QT_TRANSLATE_NOOP("FlagLookup", "Korea"),                 "Item KOR",    {440, 441}},
    /* 16 */ {QT_TRANSLATE_NOOP("FlagLookup", "Denmark"),               "Item DK",     {219, 220}},
    /* 17 */ {QT_TRANSLATE_NOOP("FlagLookup", "France"),                "Item FR",     {226, 227, 228}},
    /* 18 */ {QT_TRANSLATE_NOOP("FlagLookup", "Hong Kong"),             "Item HONG",   {477}},
    /* 19 */ {QT_TRANSLATE_NOOP("FlagLookup", "Hungary"),               "Item HU",     {243}},
    /* 20 */ {QT_TRANSLATE_NOOP("FlagLookup", "India"),                 "Item IN",     {419}},
    /* 21 */ {QT_TRANSLATE_NOOP("FlagLookup", "Iran"),                  "Item IRAN",   {422}},
    /* 22 */ {QT_TRANSLATE_NOOP("FlagLookup", "Italy"),                 "Item IT",     {247}},
    /* 23 */ {QT_TRANSLATE_NOOP("FlagLookup", "Japan"),                 "Item JP",     {431, 432}},
    /* 24 */ {QT_TRANSLATE_NOOP("FlagLookup", "Kuwait"),                "Item KUW",    {447}},
    /* 25 */ {QT_TRANSLATE_NOOP("FlagLookup", "Luxemburg"),             "Item LUX",    {253}},
    /* 26 */ {QT_TRANSLATE_NOOP("FlagLookup", "New Zealand"),           "Item NZ",     {512}},
    /* 27 */ {QT_TRANSLATE_NOOP("FlagLookup", "Norway"),                "Item NO",     {257, 258, 259}},
    /* 28 */ {QT_TRANSLATE_NOOP("FlagLookup", "Liberia"),               "Item LIB",    {636, 637}},
    /* 29 */ {QT_TRANSLATE_NOOP("FlagLookup", "Panama"),                "Item PAN",    {351, 352, 353, 354, 355, 356, 357, 370, 371, 372, 373, 374}},
    /* 30 */ {QT_TRANSLATE_NOOP("FlagLookup", "Philipines"),            "Item PHIL",   {548}},
    /* 31 */ {QT_TRANSLATE_NOOP("FlagLookup", "Portugal"),              "Item PT",     {263, 255}},
    /* 32 */ {QT_TRANSLATE_NOOP("FlagLookup", "Qatar"),                 "Item QT",     {466}},
    /* 33 */ {QT_TRANSLATE_NOOP("FlagLookup", "Russia"),                "Item RU",     {273}},
    /* 34 */ {QT_TRANSLATE_NOOP("FlagLookup", "Saudi Arabia"),          "Item SAU",    {403}},
    /* 35 */ {QT_TRANSLATE_NOOP("FlagLookup", "Singapore"),             "Item SING",   {563, 564, 565, 566}},
    /* 36 */ {QT_TRANSLATE_NOOP("FlagLookup", "South Africa"),          "Item SA",     {601}},
    /* 37 */ {QT_TRANSLATE_NOOP("FlagLookup", "Spain"),                 "Item ES",     {224, 225}},
    /* 38 */ {QT_TRANSLATE_NOOP("FlagLookup", "Sweden"),                "Item SE",     {265, 266}},
    /* 39 */ {QT_TRANSLATE_NOOP("FlagLookup", "Taiwan"),                "Item TW",     {416}},
    /* 40 */ {QT_TRANSLATE_NOOP("FlagLookup", "Thailand"),              "Item THAI",   {567}},
    /* 41 */ {QT_TRANSLATE_NOOP("FlagLookup", "Turkey"),                "Item TR",     {271}},
    /* 42 */ {QT_TRANSLATE_NOOP("FlagLookup", "VAE"),                   "Item VAE",    {470}},
    /* 43 */ {QT_TRANSLATE_NOOP("FlagLookup", "United Kingdom"),        "Item UK",     {232, 233, 234, 235, 236}},
    /* 44 */ {QT_TRANSLATE_NOOP("FlagLookup", "USA"),                   "Item US",     {338, 366, 367, 368, 369}},
    /* 45 */ {QT_TRANSLATE_NOOP("FlagLookup", "Vietnam"),               "Item VIET",   {574}},
    /* 46 */ {QT_TRANSLATE_NOOP("FlagLookup", "Bulgaria"),              "Item BG",     {207}},
    /* 47 */ {QT_TRANSLATE_NOOP("FlagLookup", "Slovakia"),              "Item SK",     {267}},
    /* 48 */ {QT_TRANSLATE_NOOP("FlagLookup", "Slovenia"),              "Item SLO",    {278}},
    /* 49 */ {QT_TRANSLATE_NOOP("FlagLookup", "Croatia"),               "Item HR",     {238}},
    /* 50 */ {QT_TRANSLATE_NOOP("FlagLookup", "Czech"),                 "Item CZ",     {270}},
    /* 51 */ {QT_TRANSLATE_NOOP("FlagLookup", "Poland"),                "Item PL",     {261}},
    /* 52 */ {QT_TRANSLATE_NOOP("FlagLookup", "Serbia"),                "Item SER",    {279}},
    /* 53 */ {QT_TRANSLATE_NOOP("FlagLookup", "Andorra"),               "Item ANDO",   {202}},
    /* 54 */ {QT_TRANSLATE_NOOP("FlagLookup", "Greece"),                "Item GR",     {239, 240, 241}},
    /* 55 */ {QT_TRANSLATE_NOOP("FlagLookup", "Antigua"),               "Item ANTI",   {304, 305}},
    /* 56 */ {QT_TRANSLATE_NOOP("FlagLookup", "Bermuda"),               "Item BERM",   {310}},
    /* 57 */ {QT_TRANSLATE_NOOP("FlagLookup", "Belize"),                "Item BELZ",   {312}},
    /* 58 */ {QT_TRANSLATE_NOOP("FlagLookup", "Barbados"),              "Item BARB",   {314}},
    /* 59 */ {QT_TRANSLATE_NOOP("FlagLookup", "Dominica"),              "Item DOCA",   {325}},
    /* 60 */ {QT_TRANSLATE_NOOP("FlagLookup", "Saint Kitts and Nevis"), "Item KITT",   {341}},
    /* 61 */ {QT_TRANSLATE_NOOP("FlagLookup", "Saint Vincent"),         "Item VINC",   {375, 376, 377}},
    /* 62 */ {QT_TRANSLATE_NOOP("FlagLookup", "Virgin Islands"),        "Item VIRGB",  {378}},
    /* 63 */ {QT_TRANSLATE_NOOP("FlagLookup", "Mongolia"),              "Item MONG",   {457}},
    /* 64 */ {QT_TRANSLATE_NOOP("FlagLookup", "Oman"),                  "Item OMAN",   {461}},
    /* 65 */ {QT_TRANSLATE_NOOP("FlagLookup", "Australia"),             "Item AUS",    {503}},
    /* 66 */ {QT_TRANSLATE_NOOP("FlagLookup", "Myanmar"),               "Item MYN",    {507}},
    /* 67 */ {QT_TRANSLATE_NOOP("FlagLookup", "Cook Islands"),          "Item COOK",   {518}},
    /* 68 */ {QT_TRANSLATE_NOOP("FlagLookup", "Indonesia"),             "Item INDO",   {525}},
    /* 69 */ {QT_TRANSLATE_NOOP("FlagLookup", "Kiribati"),              "Item KIRB",   {529}},
    /* 70 */ {QT_TRANSLATE_NOOP("FlagLookup", "Marshall Islands"),      "Item MARSH",  {538}},
    /* 71 */ {QT_TRANSLATE_NOOP("FlagLookup", "Tuvalu"),                "Item TUVA",   {572}},
    /* 72 */ {QT_TRANSLATE_NOOP("FlagLookup", "Vanuatu"),               "Item VANU",   {576, 577}},
    /* 73 */ {QT_TRANSLATE_NOOP("FlagLookup", "Monaco"),                "Item MONA",   {254}},
    /* 74 */ {QT_TRANSLATE_NOOP("FlagLookup", "Finland"),               "Item FIN",    {230}},
}};
// clang-format on

namespace {

/// Ship and cargo type codes and the picture that shows them.
struct TShipTypePicture {
    // Lower bound of the type range, inclusive; a single code has From equal to To.
    int From;
    // Upper bound, inclusive, so {40, 49} takes 40 and 49 as well as the codes between them.
    int To;
    // The picture index returned for this range; two rows can share one, as 0..19 and 70..79 both
    // give 7.
    int Index;
    // The item name of the picture for this index.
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

// Only the first three characters are read and checked; anything after them is ignored. For
// example, "211123456" gives MID 211, which is listed in row 0, so the result is 0.
int GetFlagIdxFromMMSI(QStringView mmsi) {
    // Shorter texts, including the empty one, cannot hold a MID.
    if (mmsi.size() < 3) return -1;
    int mid = 0;
    // Builds the MID from three decimal digits, for example "244" as 2, then 24, then 244.
    for (int k = 0; k < 3; ++k) {
        const char16_t c = mmsi[k].unicode();
        // A sign, space or other non-digit among the first three characters rejects the whole
        // text.
        if (c < u'0' || c > u'9') return -1;
        mid = mid * 10 + (c - u'0');
    }
    // Every MID has three digits without a leading zero, so comparing numbers compares the texts;
    // a leading zero matches none (and must not meet the table's empty slots).
    if (mid < 100) return -1;
    // Linear scan over every row and its twelve MID slots; if a MID appeared in two rows, the
    // lower index would win.
    for (std::size_t idx = 0; idx < FlagCountryList.size(); ++idx) {
        const auto& mids = FlagCountryList[idx].MIDs;
        // Checking every slot is correct only because mid is at least 100 here, so the zero
        // padding slots never match.
        if (std::find(mids.begin(), mids.end(), mid) != mids.end()) return int(idx);
    }
    // A well-formed MID that no row lists also ends here.
    return -1;
}

// The table keeps untranslated source names marked with QT_TRANSLATE_NOOP under the "FlagLookup"
// context. This function looks them up at call time, so the result follows the translator
// installed at that moment, or is the source name when none matches.
QString FlagCountryName(int idx) {
    // Covers -1 from GetFlagIdxFromMMSI as well as any other index outside 0..74.
    if (idx < 0 || idx >= int(FlagCountryList.size())) return {};
    // The table's names are whole literals, so data() ends where the name does.
    return QCoreApplication::translate("FlagLookup",
                                       FlagCountryList[std::size_t(idx)].Country.data());
}

// Returns the first row whose inclusive range holds the code. For example, 72 falls in 70..79 and
// gives 7, 15 falls in 0..19 and also gives 7, and 52 matches no row and gives -1.
int GetShipIdxFromType(int shipType) {
    // The ranges do not overlap, so the row order does not change any result.
    for (const TShipTypePicture& row : ShipTypePictures)
        if (shipType >= row.From && shipType <= row.To) return row.Index;
    // Codes between the listed ranges, negatives and anything above 101 have no picture.
    return -1;
}
