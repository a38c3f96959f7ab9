#pragma once

// The rules of the Diagnostics pages without any widget: the verdict on transmitter and antenna
// from a supply report, the device status from a lamp report, the stopwatch text, and the
// plain-language help for the transponder's alarms and texts.

#include <QString>
#include <QStringView>
#include <QTime>
#include <cstdint>

struct TNMEA_ADC;
struct TNMEA_LED;

/// The colours the diagnostics speak in. `None` leaves a colour as it was.
enum class TTone { None, Green, Orange, Red, Yellow, Light, Dark, Blue, Grey };

/// The style-sheet name of a tone ("green", "orange", ...; empty for None).
QString ToneName(TTone tone);
/// The colour of a tone (ARGB) as the lamps and the chart paint it.
std::uint32_t ToneArgb(TTone tone);

/// What a supply report says about transmitter and antenna.
struct TAdcVerdict {
    QString vswr; ///< "1.2", or "-" when it cannot be computed or is not trusted
    TTone vswrTone = TTone::None;
    bool verdict = false;   ///< false: transmitter and antenna keep what they show
    QString transmitter;    ///< "OK" or "PA-Fail"
    QString antenna;        ///< "OK", "Fail" or "-"
    double vswrValue = 0.0; ///< the ratio; 0 when it cannot be computed

    bool operator==(const TAdcVerdict&) const = default;
};

/// The verdict of one supply report. The ratio (forward + reverse) / (forward - reverse) has
/// no value when the reverse power reaches the forward power (no standing-wave ratio can be
/// told from such a reading): it reads "-" and the verdict is given as for any other reading.
/// `silentOrUsb`: the transponder does not transmit (USB power only, or receive-only), so there
/// is no verdict. `errorActive`: the error lamp is lit.
TAdcVerdict AdcVerdict(const TNMEA_ADC& adc, bool silentOrUsb, bool errorActive);

/// What the status bar's device panel shows after a lamp report.
struct TDeviceStatus {
    QString text; ///< "ERROR!", "WARNING!", "RX-Only", "All OK", or empty
    TTone tone = TTone::None;
    QString hint; ///< "no AIS Transmissions" while the transmitter is silent

    bool operator==(const TDeviceStatus&) const = default;
};

/// `shown` is the text the panel shows now. On USB power only the lamps say nothing about the
/// unit's health: the text stays (tone None), except a stale "All OK", which is cleared.
TDeviceStatus DeviceStatusFromLed(const TNMEA_LED& led, bool usbPowerOnly, const QString& shown);

/// A span of time in words: "10 min 29 s", or "9 s" under a minute; the minutes are not limited
/// (3725 gives "62 min 5 s").
QString Seconds2MinSec(int seconds);

/// A number the unit reported as text ("12.160 V", "1.2") with the decimal point of the window's
/// language; its digits and whatever follows stay as they are. Texts that do not start with a
/// decimal number come back unchanged.
QString LocalDecimalText(const QString& text);

/// "HH:mm:ss" of a time of day, made in one piece (the GNSS tab shows two each second).
QString ClockText(const QTime& time);

/// Plain-language help for one alarm or text of the transponder.
struct TAlarmHelp {
    const char* code;
    const char* meaning;    ///< what it means, in a sentence (English; AlarmDetails translates)
    const char* firstCheck; ///< the first thing to look at
};

/// The help of an alarm identifier ("001" ... ) or a text identifier; nullptr when the code is
/// not known.
const TAlarmHelp* FindAlarmHelp(QStringView code, bool text);
/// The details shown for an entry: the help when the code is known, otherwise the raw text.
QString AlarmDetails(QStringView code, QStringView message, bool text);
