#include "ais/AisFormat.h"

#include <QCoreApplication>
#include <QLocale>

#include <charconv>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

const QChar kDegree(0x00B0);

/// Decimal digits of n, left-padded with zeros to at least `width` digits.
std::string paddedDigits(std::uint64_t n, int width) {
    std::string s = std::to_string(n);
    if (static_cast<int>(s.size()) < width)
        s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    return s;
}

/// Degrees and minutes of a decimal degree text, with `degreeWidth` digits of degrees and the
/// hemisphere letter; "n.a." when the text is no decimal number. The minutes are computed on the
/// decimal digits of the fraction, so "-8.200000" is exactly 12 minutes.
QString degreesMinutesText(QStringView text, int degreeWidth, char positive, char negative) {
    text = text.trimmed();
    qsizetype pos = 0;
    bool minus = false;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
        minus = text[pos] == u'-';
        ++pos;
    }
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const qsizetype intBegin = pos;
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    const QStringView intDigits = text.mid(intBegin, pos - intBegin);
    QStringView fracDigits;
    if (pos < text.size() && text[pos] == u'.') {
        const qsizetype fracBegin = ++pos;
        while (pos < text.size() && isDigit(text[pos]))
            ++pos;
        fracDigits = text.mid(fracBegin, pos - fracBegin);
    }
    if (pos != text.size() || (intDigits.isEmpty() && fracDigits.isEmpty()))
        return QStringLiteral("n.a.");

    // Whole degrees, leading zeros dropped, then padded to the field width.
    qsizetype firstNonZero = 0;
    while (firstNonZero < intDigits.size() && intDigits[firstNonZero] == u'0')
        ++firstNonZero;
    const QStringView degrees = intDigits.mid(firstNonZero);

    // Fraction x 600000 (minutes in 1/10000), by long multiplication from the last digit: the
    // carry left over after the last fraction digit is the whole part, truncated.
    std::uint64_t carry = 0;
    bool nonZero = firstNonZero < intDigits.size();
    for (qsizetype i = fracDigits.size() - 1; i >= 0; --i) {
        const unsigned digit = fracDigits[i].unicode() - u'0';
        nonZero = nonZero || digit != 0;
        carry = (digit * 600000u + carry) / 10u;
    }
    const std::uint64_t minutes = carry / 10000u;
    const std::uint64_t tenThousandths = carry % 10000u;

    // Built in one piece: positions are formatted for every report and every target.
    const std::string mm = paddedDigits(minutes, 2);
    const std::string frac = paddedDigits(tenThousandths, 4);
    const qsizetype padding = std::max<qsizetype>(0, degreeWidth - degrees.size());
    QString result(padding + degrees.size() + 2 + qsizetype(mm.size()) + 1 +
                       qsizetype(frac.size()) + 3,
                   Qt::Uninitialized);
    QChar* out = result.data();
    for (qsizetype i = 0; i < padding; ++i)
        *out++ = u'0';
    for (QChar c : degrees)
        *out++ = c;
    *out++ = kDegree;
    *out++ = u' ';
    for (char c : mm)
        *out++ = QLatin1Char(c);
    *out++ = u'.';
    for (char c : frac)
        *out++ = QLatin1Char(c);
    *out++ = u'\'';
    *out++ = u' ';
    *out++ = QLatin1Char(minus && nonZero ? negative : positive);
    return result;
}

/// A value in 1/10000 minute as degrees and minutes: first rounded to degrees with six decimals,
/// then formatted as degreesMinutesText formats that decimal text, in one pass over integers
/// (positions are formatted for every report). "n.a." outside -limit..limit degrees.
QString degreesMinutesInt(int value, int limitDegrees, int degreeWidth, char positive,
                          char negative) {
    const std::int64_t v = value;
    if (v < -std::int64_t{limitDegrees} * 600000 || v > std::int64_t{limitDegrees} * 600000)
        return QStringLiteral("n.a.");
    // degrees x 10^6 = v x 5 / 3; the remainder is a third or two thirds, so rounding to nearest
    // has no ties.
    const std::uint64_t absV = static_cast<std::uint64_t>(v < 0 ? -v : v);
    const std::uint64_t micro = (absV * 5u + 1u) / 3u;
    const std::uint64_t degrees = micro / 1000000u;
    // The six decimals x 600000 / 10^6, truncated: minutes in 1/10000.
    const std::uint64_t tenThousandths = micro % 1000000u * 3u / 5u;

    char buf[32];
    char* p = buf;
    char digits[24];
    // Whole degrees without leading zeros (none at all for 0), padded to the field width.
    const char* digitsEnd = degrees == 0 ? digits : std::to_chars(digits, digits + 24, degrees).ptr;
    for (auto n = digitsEnd - digits; n < degreeWidth; ++n)
        *p++ = '0';
    for (const char* d = digits; d < digitsEnd; ++d)
        *p++ = *d;
    *p++ = '\xB0'; // degree sign, Latin-1
    *p++ = ' ';
    const std::uint64_t minutes = tenThousandths / 10000u, fraction = tenThousandths % 10000u;
    *p++ = static_cast<char>('0' + minutes / 10u);
    *p++ = static_cast<char>('0' + minutes % 10u);
    *p++ = '.';
    *p++ = static_cast<char>('0' + fraction / 1000u);
    *p++ = static_cast<char>('0' + fraction / 100u % 10u);
    *p++ = static_cast<char>('0' + fraction / 10u % 10u);
    *p++ = static_cast<char>('0' + fraction % 10u);
    *p++ = '\'';
    *p++ = ' ';
    *p++ = v < 0 && micro != 0 ? negative : positive;
    return QString::fromLatin1(buf, qsizetype(p - buf));
}

/// The value in tenths with one decimal and a unit text after it, built in one piece: these
/// texts are formatted for every target on every pass of the store.
QString tenths(std::int64_t v, std::string_view suffix = {}) {
    const std::uint64_t a = static_cast<std::uint64_t>(v < 0 ? -v : v);
    char buf[64];
    char* p = buf;
    if (v < 0) *p++ = '-';
    p = std::to_chars(p, buf + 24, a / 10u).ptr;
    *p++ = '.';
    *p++ = static_cast<char>('0' + a % 10u);
    for (char c : suffix.substr(0, 32))
        *p++ = c;
    return QString::fromLatin1(buf, qsizetype(p - buf));
}

// The months as the window shows them in an ETA, by the text AIS_ETAText writes.
constexpr std::array<const char*, 12> kMonthsShown = {
    QT_TRANSLATE_NOOP("AisFormat", "Jan."), QT_TRANSLATE_NOOP("AisFormat", "Feb."),
    QT_TRANSLATE_NOOP("AisFormat", "Mar."), QT_TRANSLATE_NOOP("AisFormat", "Apr."),
    QT_TRANSLATE_NOOP("AisFormat", "May"),  QT_TRANSLATE_NOOP("AisFormat", "Jun."),
    QT_TRANSLATE_NOOP("AisFormat", "Jul."), QT_TRANSLATE_NOOP("AisFormat", "Aug."),
    QT_TRANSLATE_NOOP("AisFormat", "Sep."), QT_TRANSLATE_NOOP("AisFormat", "Oct."),
    QT_TRANSLATE_NOOP("AisFormat", "Nov."), QT_TRANSLATE_NOOP("AisFormat", "Dec."),
};

constexpr std::array<std::string_view, 12> kMonths = {
    "Jan. ", "Feb. ", "Mar. ", "Apr. ", "May  ", "Jun. ",
    "Jul. ", "Aug. ", "Sep. ", "Oct. ", "Nov. ", "Dec. ",
};

} // namespace

QString AIS_TenthsText(int value) {
    return tenths(value);
}

QString AIS_LatText(QStringView degrees) {
    return degreesMinutesText(degrees, 2, 'N', 'S');
}

QString AIS_LonText(QStringView degrees) {
    return degreesMinutesText(degrees, 3, 'E', 'W');
}

QString AIS_LatIntText(int lat) {
    return degreesMinutesInt(lat, 90, 2, 'N', 'S');
}

QString AIS_LonIntText(int lon) {
    return degreesMinutesInt(lon, 180, 3, 'E', 'W');
}

QString AIS_DecimalText(std::int64_t value) {
    // Small values (codes, dimensions, rates of turn) come from a table made once: a copy of a
    // shared text costs no allocation.
    constexpr std::int64_t kShared = 1024;
    if (value >= 0 && value < kShared) {
        static const std::array<QString, kShared> shared = [] {
            std::array<QString, kShared> texts;
            for (std::size_t i = 0; i < texts.size(); ++i)
                texts[i] = QString::number(i);
            return texts;
        }();
        return shared[static_cast<std::size_t>(value)];
    }
    char buf[24];
    const char* end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    return QString::fromLatin1(buf, qsizetype(end - buf));
}

QString AIS_COGText(int cog) {
    return cog < 3600 ? tenths(cog, "\xB0") : QStringLiteral("-"); // Latin-1 degree sign
}

QString AIS_SOGText(int sog) {
    return sog < 1023 ? tenths(sog, " knots") : QStringLiteral("-");
}

QString AIS_THText(int th) {
    return th < 511 ? QString::number(th) + kDegree : QStringLiteral("-");
}

QString AIS_DraughtText(int draught) {
    return draught != 0 ? tenths(draught, " m") : QStringLiteral("-");
}

QString AIS_ETAText(int month, int day, int hour, int minute) {
    std::string s;
    if (day <= 0 || day > 31)
        s += "-. ";
    else
        s += std::to_string(day) + ". ";
    if (month >= 1 && month <= 12)
        s += kMonths[static_cast<std::size_t>(month - 1)];
    else
        s += "- ";
    if (hour < 0 || hour >= 24)
        s += "-:";
    else
        s += std::to_string(hour) + ":";
    if (minute < 0 || minute >= 60)
        s += "- UTC";
    else
        s += paddedDigits(static_cast<std::uint64_t>(minute), 2) + " UTC";
    return QString::fromLatin1(s);
}

QString AIS_LocalDecimals(QString text) {
    const QString point = QLocale().decimalPoint();
    if (point == u"." || point.isEmpty()) return text;
    const auto digit = [&](qsizetype i) {
        return i >= 0 && i < text.size() && text[i] >= u'0' && text[i] <= u'9';
    };
    for (qsizetype i = text.size() - 2; i > 0; --i) {
        if (text[i] == u'.' && digit(i - 1) && digit(i + 1)) text.replace(i, 1, point);
    }
    return text;
}

QString AIS_TenthsShown(int value) {
    return AIS_LocalDecimals(AIS_TenthsText(value));
}

QString AIS_LatShown(QStringView degrees) {
    return AIS_LocalDecimals(AIS_LatText(degrees));
}

QString AIS_LonShown(QStringView degrees) {
    return AIS_LocalDecimals(AIS_LonText(degrees));
}

QString AIS_LatIntShown(int lat) {
    return AIS_LocalDecimals(AIS_LatIntText(lat));
}

QString AIS_LonIntShown(int lon) {
    return AIS_LocalDecimals(AIS_LonIntText(lon));
}

QString AIS_COGShown(int cog) {
    return AIS_LocalDecimals(AIS_COGText(cog));
}

QString AIS_SOGShown(int sog) {
    if (sog >= 1023) return QStringLiteral("-");
    return QCoreApplication::translate("AisFormat", "%1 knots").arg(AIS_LocalDecimals(tenths(sog)));
}

QString AIS_THShown(int th) {
    return AIS_THText(th);
}

QString AIS_DraughtShown(int draught) {
    return AIS_LocalDecimals(AIS_DraughtText(draught));
}

QString AIS_ETAShown(const QString& eta) {
    // "5. Mar. 7:05 UTC": the month starts after the day's ". " and is five characters wide.
    const qsizetype at = eta.indexOf(QLatin1String(". "));
    if (at < 0) return eta;
    const qsizetype month = at + 2;
    for (std::size_t m = 0; m < kMonths.size(); ++m) {
        const QLatin1StringView english(kMonths[m].data(), qsizetype(kMonths[m].size()));
        if (QStringView(eta).mid(month, english.size()) != english) continue;
        const QString shown = QCoreApplication::translate("AisFormat", kMonthsShown[m]);
        // The English text stays as it is, with its padding.
        if (english.startsWith(shown)) return eta;
        QString result = eta;
        result.replace(month, english.size(), shown + u' ');
        return result;
    }
    return eta;
}
