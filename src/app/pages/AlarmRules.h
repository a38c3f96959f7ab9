#pragma once

// The rules of the AIS-Transmitter, CPA and Anchor tabs without any widget: unit conversions,
// the number boxes' key filter and the texts of the alarm states.

#include "app/pages/StaticDataRules.h"

#include <QString>
#include <QStringView>
#include <cstdint>

/// The transponder holds the CPA distance in hundredths of a nautical mile; the page shows
/// metres. Both directions round to the nearest integer, a half to the even neighbour.
std::int32_t MetersFromCPA(std::int32_t hundredthsNm);
std::int32_t CPAFromMeters(std::int32_t meters);
/// The anchor radius in feet for "( 1640 feet )": metres times 3.28, no decimals.
QString AnchorFeetText(std::int32_t meters);
/// The CPA distance the transponder will hold for `meters`, in nautical miles with two
/// decimals ("0.27 nm" for 500 m, "0,27 sm" in German): the unit the ship list and the alarm
/// speak in.
QString CpaMilesText(std::int32_t meters);

/// The key filter of the number boxes: digits are taken ("numberboxstyle"); keys that type
/// nothing (Backspace, arrows, Tab) and shortcuts pass without a change of look; anything else
/// that types a character is refused ("numberboxstyle_Error").
TKeyCheck CheckNumberKey(int key, QStringView text, Qt::KeyboardModifiers modifiers);

/// A whole number in [min, max] typed as plain digits; false for anything else.
bool ReadWholeNumber(QStringView text, int min, int max, int* value);

/// Limits of the number boxes.
inline constexpr int kCpaMetersMin = 19, kCpaMetersMax = 9999;
inline constexpr int kTcpaMin = 1, kTcpaMax = 999;
inline constexpr int kAnchorMin = 10, kAnchorMax = 9999;

/// The alarm settings in the transponder's units as the tabs can program them: empty when a tab
/// would program them, otherwise the tab's range message with the value given.
QString CheckCpaSetting(std::int32_t hundredthsNm, std::int32_t minutes);
QString CheckAnchorSetting(std::int32_t meters);

/// The state label of the CPA and Anchor switches and the status bar mark.
enum class TAlarmState { NotActive, Active, Hardware };
QString AlarmStateText(TAlarmState state);
TAlarmState AlarmStateOf(bool swEnabled, bool hwEnabled);
/// "✔" while the alarm is on (by setting or by switch), "✖" while it is off.
QString AlarmMarkText(bool on);
