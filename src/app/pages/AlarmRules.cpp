/*
 * Converts between the transponder's alarm units and what the tabs show, checks settings against
 * the number-box limits, filters the number boxes' keys and names the alarm states. The
 * conversions share roundHalfEven, computed in 64 bits, so metres and hundredths of a nautical
 * mile round the same way in both directions.
 */
#include "app/pages/AlarmRules.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <array>

namespace {

// num / den to the nearest integer, a half to the even neighbour (den > 0).
std::int64_t roundHalfEven(std::int64_t num, std::int64_t den) {
    // The magnitude is rounded and the sign put back, so halves go to the even neighbour on both
    // sides: 5/2 gives 2, 7/2 gives 4 and -7/2 gives -4.
    const bool negative = num < 0;
    const std::int64_t n = negative ? -num : num;
    std::int64_t q = n / den;
    const std::int64_t twice = 2 * (n % den);
    // Doubling the remainder compares it with half the divisor without fractions.
    if (twice > den || (twice == den && q % 2 == 1)) ++q;
    return negative ? -q : q;
}

constexpr std::array kNeutralKeys = {
    Qt::Key_Backspace, Qt::Key_Tab,     Qt::Key_Backtab, Qt::Key_Return,
    Qt::Key_Enter,     Qt::Key_Control, Qt::Key_Alt,     Qt::Key_CapsLock,
    Qt::Key_Escape,    Qt::Key_Delete,  Qt::Key_Meta,    Qt::Key_Super_L,
    Qt::Key_Super_R,   Qt::Key_NumLock, Qt::Key_AltGr,   Qt::Key_Shift,
};

} // namespace

std::int32_t MetersFromCPA(std::int32_t hundredthsNm) {
    // The product is taken in 64 bits because an int32 times 1852 can overflow. Example: 27 gives
    // 50004 / 100, rounded to 500 m.
    return std::int32_t(roundHalfEven(std::int64_t(hundredthsNm) * 1852, 100));
}

std::int32_t CPAFromMeters(std::int32_t meters) {
    return std::int32_t(roundHalfEven(std::int64_t(meters) * 100, 1852));
}

// The accepted CPA is whatever whole metres from 19 to 9999 convert to. 19 m gives 1 and 9999 m
// gives 540 (539.9 rounded), so 1 to 540 hundredths pass.
QString CheckCpaSetting(std::int32_t hundredthsNm, std::int32_t minutes) {
    // The tab takes whole metres; what it can program is their conversion.
    if (hundredthsNm < CPAFromMeters(kCpaMetersMin) || hundredthsNm > CPAFromMeters(kCpaMetersMax))
        return QCoreApplication::translate(
                   "AlarmRules", "CPA has to be %1 to %2 meters (CPA distance %3 nm, %4 m).")
            .arg(kCpaMetersMin)
            .arg(kCpaMetersMax)
            .arg(QLocale().toString(hundredthsNm / 100.0, 'f', 2))
            .arg(MetersFromCPA(hundredthsNm));
    if (minutes < kTcpaMin || minutes > kTcpaMax)
        return QCoreApplication::translate("AlarmRules",
                                           "tCPA has to be %1 to %2 minutes (tCPA %3 min).")
            .arg(kTcpaMin)
            .arg(kTcpaMax)
            .arg(minutes);
    return {};
}

QString CheckAnchorSetting(std::int32_t meters) {
    if (meters >= kAnchorMin && meters <= kAnchorMax) return {};
    return QCoreApplication::translate("AlarmRules",
                                       "Radius must be %1 to %2 meters! (anchor radius %3 m).")
        .arg(kAnchorMin)
        .arg(kAnchorMax)
        .arg(meters);
}

QString AnchorFeetText(std::int32_t meters) {
    // 3.28 feet per metre, to the nearest foot.
    return QString::number(roundHalfEven(std::int64_t(meters) * 328, 100));
}

QString CpaMilesText(std::int32_t meters) {
    // Hundredths divided by 100 print back exactly with two decimals.
    return QCoreApplication::translate("AlarmRules", "%1 nm")
        .arg(QLocale().toString(CPAFromMeters(meters) / 100.0, 'f', 2));
}

TKeyCheck CheckNumberKey(int key, QStringView text, Qt::KeyboardModifiers modifiers) {
    // Order matters. Editing and modifier keys, Ctrl or Meta shortcuts and keys with no printable
    // text all pass first, so only a typed character can be refused. Text longer than one
    // character is refused even when it starts with a digit.
    if (std::find(kNeutralKeys.begin(), kNeutralKeys.end(), key) != kNeutralKeys.end())
        return {true, TEditStyle::Unchanged};
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) return {true, TEditStyle::Unchanged};
    // Arrows, Home, End, Page Up/Down: they move or step the value, they type nothing.
    if (text.isEmpty() || !text.front().isPrint()) return {true, TEditStyle::Unchanged};
    const QChar c = text.front();
    if (text.size() == 1 && c >= u'0' && c <= u'9') return {true, TEditStyle::Normal};
    return {false, TEditStyle::Error};
}

bool ReadWholeNumber(QStringView text, int min, int max, int* value) {
    const QStringView t = text.trimmed();
    // At most nine digits keep v below 10^9, so the sum cannot overflow int. Leading zeros and
    // surrounding spaces are accepted, and value may be null to test only.
    if (t.isEmpty() || t.size() > 9) return false;
    int v = 0;
    for (QChar c : t) {
        if (c < u'0' || c > u'9') return false;
        v = v * 10 + (c.unicode() - u'0');
    }
    if (v < min || v > max) return false;
    if (value) *value = v;
    return true;
}

QString AlarmStateText(TAlarmState state) {
    switch (state) {
    case TAlarmState::Active:
        return QCoreApplication::translate("AlarmRules", "active");
    case TAlarmState::Hardware:
        return QCoreApplication::translate("AlarmRules", "Hardware switch active");
    case TAlarmState::NotActive:
        break;
    }
    // NotActive falls through to this default text, which any other value also gets.
    return QCoreApplication::translate("AlarmRules", "not active");
}

TAlarmState AlarmStateOf(bool swEnabled, bool hwEnabled) {
    if (hwEnabled) return TAlarmState::Hardware;
    return swEnabled ? TAlarmState::Active : TAlarmState::NotActive;
}

QString AlarmMarkText(bool on) {
    return on ? QStringLiteral("✔") : QStringLiteral("✖");
}
