#include "ais/AisTerms.h"

namespace {

QString constText(std::u16string_view t) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(t.data()),
                                static_cast<qsizetype>(t.size()));
}

} // namespace

QString AIS_NavStatusText(int code) {
    if (code < 0 || code > 14) code = 15;
    return constText(AIS_NavStatusTerms[static_cast<std::size_t>(code)]);
}

QString AIS_EPFDText(int code) {
    if (code < 0 || code >= static_cast<int>(AIS_EPFDTerms.size())) code = 0;
    return constText(AIS_EPFDTerms[static_cast<std::size_t>(code)]);
}

QString AIS_ShipTypeText(int code) {
    int term = 0;
    for (const TAIS_ShipTypeCodes& run : AIS_ShipTypeCodes) {
        if (code >= run.first && code <= run.last) {
            term = run.term;
            break;
        }
    }
    return constText(AIS_ShipTypeTerms[static_cast<std::size_t>(term)]);
}
