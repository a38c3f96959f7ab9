/*
 * Maps AIS navigational status, position-fixing device and ship type codes to texts. A helper
 * first turns each code into a table index, sending out-of-range codes to a fallback entry. The
 * Text functions wrap the header's English UTF-16 entry in a QString without copying. The Shown
 * functions pass the parallel 8-bit source entry at the same index through
 * QCoreApplication::translate. Compile-time checks keep each source array equal to its English
 * table, so both paths pick the same entry for a code.
 */
#include "ais/AisTerms.h"

#include <QCoreApplication>

namespace {

// fromRawData does not copy: the QString points at the constexpr literal, which has static
// storage.
QString constText(std::u16string_view t) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(t.data()),
                                static_cast<qsizetype>(t.size()));
}

// The same vocabulary as 8-bit texts, for the window: the translation system looks the texts up
// by these. The English tables of the header stay what kora-nmea writes (no copy, no lookup);
// the compiler checks that both say the same.

template <std::size_t N>
constexpr bool SameTexts(const std::array<std::u16string_view, N>& english,
                         const std::array<const char*, N>& source) {
    // Each source byte is widened to char16_t and compared in turn. A difference, a source longer
    // than the English entry, or one that ends early all give false.
    for (std::size_t i = 0; i < N; ++i) {
        std::size_t k = 0;
        for (; source[i][k] != '\0'; ++k)
            if (k >= english[i].size() || english[i][k] != char16_t(source[i][k])) return false;
        if (k != english[i].size()) return false;
    }
    return true;
}

// QT_TRANSLATE_NOOP marks each text for the translation tools under the context "AisTerms" and
// yields the plain string. The order must follow the codes, as in the English table.
constexpr std::array<const char*, 16> NavStatusSource = {
    QT_TRANSLATE_NOOP("AisTerms", "under way using engine"),     // 0
    QT_TRANSLATE_NOOP("AisTerms", "at anchor"),                  // 1
    QT_TRANSLATE_NOOP("AisTerms", "not under command"),          // 2
    QT_TRANSLATE_NOOP("AisTerms", "restricted manoeuvrability"), // 3
    QT_TRANSLATE_NOOP("AisTerms", "constrained by her draught"), // 4
    QT_TRANSLATE_NOOP("AisTerms", "moored"),                     // 5
    QT_TRANSLATE_NOOP("AisTerms", "aground"),                    // 6
    QT_TRANSLATE_NOOP("AisTerms", "engaged in fishing"),         // 7
    QT_TRANSLATE_NOOP("AisTerms", "under way sailing"),          // 8
    QT_TRANSLATE_NOOP("AisTerms", "not specified"),              // 9
    QT_TRANSLATE_NOOP("AisTerms", "not specified"),              // 10
    QT_TRANSLATE_NOOP("AisTerms", "not specified"),              // 11
    QT_TRANSLATE_NOOP("AisTerms", "not specified"),              // 12
    QT_TRANSLATE_NOOP("AisTerms", "not specified"),              // 13
    QT_TRANSLATE_NOOP("AisTerms", "SART ACTIVE"),                // 14
    QT_TRANSLATE_NOOP("AisTerms", "unknown"),                    // 15
};
// Any edit that makes this list and the header's table differ stops the build.
static_assert(SameTexts(AIS_NavStatusTerms, NavStatusSource));

constexpr std::array<const char*, 9> EPFDSource = {
    QT_TRANSLATE_NOOP("AisTerms", "n.a."),                // 0
    QT_TRANSLATE_NOOP("AisTerms", "GPS"),                 // 1
    QT_TRANSLATE_NOOP("AisTerms", "GLONASS"),             // 2
    QT_TRANSLATE_NOOP("AisTerms", "GPS/GLONASS"),         // 3
    QT_TRANSLATE_NOOP("AisTerms", "Loran-C"),             // 4
    QT_TRANSLATE_NOOP("AisTerms", "Chayka"),              // 5
    QT_TRANSLATE_NOOP("AisTerms", "Integr. Nav. System"), // 6
    QT_TRANSLATE_NOOP("AisTerms", "Supervised"),          // 7
    QT_TRANSLATE_NOOP("AisTerms", "Galileo"),             // 8
};
static_assert(SameTexts(AIS_EPFDTerms, EPFDSource));

constexpr std::array<const char*, 29> ShipTypeSource = {
    QT_TRANSLATE_NOOP("AisTerms", "Vessel"),                           // 0
    QT_TRANSLATE_NOOP("AisTerms", "WIG"),                              // 1
    QT_TRANSLATE_NOOP("AisTerms", "Vessel Fishing"),                   // 2
    QT_TRANSLATE_NOOP("AisTerms", "Vessel Towing"),                    // 3
    QT_TRANSLATE_NOOP("AisTerms", "Vessel Towing > 200m"),             // 4
    QT_TRANSLATE_NOOP("AisTerms", "Vessel in Underwater Operations"),  // 5
    QT_TRANSLATE_NOOP("AisTerms", "Vessel in Diving Operations"),      // 6
    QT_TRANSLATE_NOOP("AisTerms", "Vessel in Military Operation"),     // 7
    QT_TRANSLATE_NOOP("AisTerms", "Sailing Vessel"),                   // 8
    QT_TRANSLATE_NOOP("AisTerms", "Pleasure Craft"),                   // 9
    QT_TRANSLATE_NOOP("AisTerms", "Vessel"),                           // 10
    QT_TRANSLATE_NOOP("AisTerms", "High Speed Craft"),                 // 11
    QT_TRANSLATE_NOOP("AisTerms", "Pilot Vessel"),                     // 12
    QT_TRANSLATE_NOOP("AisTerms", "SAR Vessel"),                       // 13
    QT_TRANSLATE_NOOP("AisTerms", "Tug"),                              // 14
    QT_TRANSLATE_NOOP("AisTerms", "Port Tender"),                      // 15
    QT_TRANSLATE_NOOP("AisTerms", "Vessel with anti-pollution fac."),  // 16
    QT_TRANSLATE_NOOP("AisTerms", "Law enforcement Vessel"),           // 17
    QT_TRANSLATE_NOOP("AisTerms", "Local Vessel"),                     // 18
    QT_TRANSLATE_NOOP("AisTerms", "Medical Transport"),                // 19
    QT_TRANSLATE_NOOP("AisTerms", "Ships according RR Resol. No. 18"), // 20
    QT_TRANSLATE_NOOP("AisTerms", "Passenger Ship"),                   // 21
    QT_TRANSLATE_NOOP("AisTerms", "Cargo Ship"),                       // 22
    QT_TRANSLATE_NOOP("AisTerms", "Cargo Ship with dangerous goods"),  // 23
    QT_TRANSLATE_NOOP("AisTerms", "Tanker"),                           // 24
    QT_TRANSLATE_NOOP("AisTerms", "Tanker with dangerous goods"),      // 25
    QT_TRANSLATE_NOOP("AisTerms", "Unknown Vessel"),                   // 26
    QT_TRANSLATE_NOOP("AisTerms", "DGLL Vessel"),                      // 27
    QT_TRANSLATE_NOOP("AisTerms", "SAR Aircraft"),                     // 28
};
static_assert(SameTexts(AIS_ShipTypeTerms, ShipTypeSource));
// Negative codes and codes above 14 select entry 15, "unknown"; 9 to 13 keep their own "not
// specified" entries. For example, code 20 gives 15.
std::size_t navStatusIndex(int code) {
    return code < 0 || code > 14 ? 15 : static_cast<std::size_t>(code);
}

// Codes outside the table select entry 0, "n.a."; for example, code 9 gives 0.
std::size_t epfdIndex(int code) {
    return code < 0 || code >= static_cast<int>(AIS_EPFDTerms.size())
               ? 0
               : static_cast<std::size_t>(code);
}

// Scans the runs in order and returns the entry of the first run that holds the code. For example,
// 72 lies in {71, 74, 23} and gives "Cargo Ship with dangerous goods", and 100 lies in {90, 199,
// 26} and gives "Unknown Vessel". A code in no run, such as -1, gives entry 0.
std::size_t shipTypeIndex(int code) {
    for (const TAIS_ShipTypeCodes& run : AIS_ShipTypeCodes) {
        if (code >= run.first && code <= run.last) return static_cast<std::size_t>(run.term);
    }
    return 0;
}

// The context must match the one given to QT_TRANSLATE_NOOP above. With no translation loaded,
// translate returns the source text itself.
QString shown(const char* source) {
    return QCoreApplication::translate("AisTerms", source);
}

} // namespace

QString AIS_NavStatusText(int code) {
    return constText(AIS_NavStatusTerms[navStatusIndex(code)]);
}

QString AIS_EPFDText(int code) {
    return constText(AIS_EPFDTerms[epfdIndex(code)]);
}

QString AIS_ShipTypeText(int code) {
    return constText(AIS_ShipTypeTerms[shipTypeIndex(code)]);
}

// Uses the same index helper as AIS_NavStatusText, so the shown text is the translation of the
// same entry.
QString AIS_NavStatusShown(int code) {
    return shown(NavStatusSource[navStatusIndex(code)]);
}

QString AIS_EPFDShown(int code) {
    return shown(EPFDSource[epfdIndex(code)]);
}

QString AIS_ShipTypeShown(int code) {
    return shown(ShipTypeSource[shipTypeIndex(code)]);
}
