#include "ais/AisText.h"

QString AIS_ReadText(const AisBitReader& bits, std::size_t start, int chars,
                     const TAIS_TextRule& rule) {
    QString text(chars, Qt::Uninitialized);
    bool blank = chars > 0;
    for (int i = 0; i < chars; ++i) {
        char c = bits.sixBitChar(start + static_cast<std::size_t>(i) * 6);
        if (i > 0 || rule.translateFirst) {
            const std::size_t k = rule.from.find(c);
            if (k != std::string_view::npos) c = rule.to[k];
        }
        blank = blank && (i == 0 ? c == '@' : c == ' ');
        text[i] = QLatin1Char(c);
    }
    if (rule.naWhenBlank && blank) return QStringLiteral("n.a.");
    return text;
}
