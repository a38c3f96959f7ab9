/*
 * Reads six-bit character fields of an AIS payload into QStrings, replacing characters according
 * to a rule per field. A field can be reported as "n.a." when it is blank. The safety text reader
 * counts the whole characters left and pads to a fixed width.
 */
#include "ais/AisText.h"

QString AIS_ReadText(const AisBitReader& bits, std::size_t start, int chars,
                     const TAIS_TextRule& rule) {
    QString text(chars, Qt::Uninitialized);
    QChar* out = text.data();
    bool blank = chars > 0;
    for (int i = 0; i < chars; ++i) {
        char c = bits.sixBitChar(start + static_cast<std::size_t>(i) * 6);
        if (i > 0 || rule.translateFirst) {
            for (std::size_t k = 0; k < rule.from.size(); ++k) {
                if (rule.from[k] == c) {
                    c = rule.to[k];
                    break;
                }
            }
        }
        // Blank stays true only while the first character is '@' and every later one is a space
        // after replacement. With zero characters it starts false, so an empty text is returned.
        blank = blank && (i == 0 ? c == '@' : c == ' ');
        out[i] = QLatin1Char(c);
    }
    if (rule.naWhenBlank && blank) return QStringLiteral("n.a.");
    return text;
}

QString AIS_ReadSafetyText(const AisBitReader& bits, std::size_t start, int maxChars) {
    // Bits left over that do not fill a whole character are dropped; for example, 40 bits after
    // start give 6 characters.
    const std::size_t present = (bits.bitCount() - start) / 6;
    const int chars =
        maxChars <= 0 || present < std::size_t(maxChars) ? static_cast<int>(present) : maxChars;
    QString text = AIS_ReadText(bits, start, chars, AIS_TextSRM);
    if (chars < maxChars) text += QString(maxChars - chars, u' ');
    return text;
}
