/*
 * Carries out the widget-free rules of the Diagnostics pages: names and colours of tones, the
 * standing-wave ratio and transmitter and antenna verdict of a supply report, the device status
 * from a lamp report, the clock and duration texts, and the help for alarms and texts. The tone
 * tables are indexed by the TTone value, so their order follows the enum. Alarm and text help sit
 * in two constant tables whose strings are only marked for translation and translated when
 * AlarmDetails builds the text.
 */
#include "app/pages/DiagnosticsRules.h"

#include "ais/AisFormat.h"
#include "codec/NmeaAnswers.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

QString LocalDecimalText(const QString& text) {
    return AIS_LocalDecimals(text);
}

QString ToneName(TTone tone) {
    // Made once: the displays ask for a tone on every report.
    static const QString names[] = {QString(),
                                    QStringLiteral("green"),
                                    QStringLiteral("orange"),
                                    QStringLiteral("red"),
                                    QStringLiteral("yellow"),
                                    QStringLiteral("light"),
                                    QStringLiteral("dark"),
                                    QStringLiteral("blue"),
                                    QStringLiteral("grey")};
    // Both this table and the colour table below must grow with TTone in the same order, since the
    // enum value is the index.
    return names[int(tone)];
}

std::uint32_t ToneArgb(TTone tone) {
    static constexpr std::uint32_t colors[] = {0x00000000, 0xFF008000, 0xFFEC691D,
                                               0xFFE30513, 0xFFFFFF00, 0xFFF0F8FF,
                                               0xFF000000, 0xFF295AF1, 0xFF808080};
    return colors[int(tone)];
}

TAdcVerdict AdcVerdict(const TNMEA_ADC& adc, bool silentOrUsb, bool errorActive) {
    TAdcVerdict v;
    const double fw = adc.PwrFw, rev = adc.PwrRev;
    if (fw > rev) {
        // Example: forward 10, reverse 1 gives 11 / 9, about 1.22, shown "1.2" and green; forward
        // 6, reverse 1 gives 7 / 5 = 1.4.
        v.vswrValue = (fw + rev) / (fw - rev);
        v.vswr = QString::number(v.vswrValue, 'f', 1);
        // The bands as the value is shown, so "2.0" is never green.
        const double shown = std::round(v.vswrValue * 10.0) / 10.0;
        v.vswrTone = shown < 2.0 ? TTone::Green : shown < 3.0 ? TTone::Yellow : TTone::Red;
    } else {
        // Reverse power at or above forward power: there is no ratio to show.
        v.vswr = QStringLiteral("-");
        v.vswrTone = TTone::Light;
    }
    // Leaving here before the division keeps fw / rev from dividing by zero; with reverse 0 and
    // forward 5 the ratio is 5 / 5 = 1.0, green, and no verdict is given.
    if (silentOrUsb || adc.PwrRev == 0) return v;
    v.verdict = true;
    // Forward at least six times reverse, i.e. a ratio of 1.4 or lower (forward 6, reverse 1),
    // with reverse under 60, passes both transmitter and antenna and keeps the ratio shown.
    if (fw / rev >= 6.0 && adc.PwrRev < 60) {
        v.transmitter = QStringLiteral("OK");
        v.antenna = QStringLiteral("OK");
        return v;
    }
    // Every other reading, including reverse at or above forward, withdraws the ratio before
    // judging, so a number is only shown next to a passing antenna.
    v.vswr = QStringLiteral("-");
    v.vswrTone = TTone::Light;
    v.vswrValue = 0.0;
    // Forward and reverse both at 2 or less with the error lamp lit means nothing goes out at all,
    // so the antenna cannot be judged; otherwise power goes out but too much of it comes back,
    // blaming the antenna.
    if (adc.PwrFw <= 2 && adc.PwrRev <= 2 && errorActive) {
        v.transmitter = QStringLiteral("PA-Fail");
        v.antenna = QStringLiteral("-");
    } else {
        v.transmitter = QStringLiteral("OK");
        v.antenna = QStringLiteral("Fail");
    }
    return v;
}

TDeviceStatus DeviceStatusFromLed(const TNMEA_LED& led, bool usbPowerOnly, const QString& shown) {
    TDeviceStatus s;
    const QString allOk = QCoreApplication::translate("DiagnosticsRules", "All OK");
    // A stale "All OK" is cleared and any other shown text is kept; on USB power that is the
    // result, with tone None.
    s.text = shown == allOk ? QString() : shown;
    if (usbPowerOnly) return s;
    // Error takes precedence over warning, warning over receive-only, receive-only over OK; when
    // no lamp is lit the text kept above stays with tone None.
    if (led.LED_Error) {
        s.text = QCoreApplication::translate("DiagnosticsRules", "ERROR!");
        s.tone = TTone::Red;
    } else if (led.LED_Warning) {
        s.text = QCoreApplication::translate("DiagnosticsRules", "WARNING!");
        s.tone = TTone::Orange;
    } else if (led.LED_Silent) {
        s.text = QCoreApplication::translate("DiagnosticsRules", "RX-Only");
        s.tone = TTone::Orange;
    } else if (led.LED_OK) {
        s.text = allOk;
        s.tone = TTone::Green;
    }
    // The hint is set whenever the unit is silent, even when an error or warning decides the text.
    if (led.LED_Silent)
        s.hint = QCoreApplication::translate("DiagnosticsRules", "no AIS Transmissions");
    return s;
}

QString ClockText(const QTime& time) {
    if (!time.isValid()) return QStringLiteral("-");
    const int parts[] = {time.hour(), time.minute(), time.second()};
    // Eight characters: two digits for each of the three parts plus two colons, written straight
    // into the buffer; 9:05:30 gives "09:05:30".
    QString text(8, Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = 0; i < 3; ++i) {
        if (i > 0) *out++ = u':';
        *out++ = QChar(u'0' + parts[i] / 10 % 10);
        *out++ = QChar(u'0' + parts[i] % 10);
    }
    return text;
}

QString Seconds2MinSec(int seconds) {
    // Negative spans count as zero ("0 s"); exactly 60 gives "1 min 0 s".
    const int s = seconds < 0 ? 0 : seconds;
    if (s < 60) return QCoreApplication::translate("DiagnosticsRules", "%1 s").arg(s);
    return QCoreApplication::translate("DiagnosticsRules", "%1 min %2 s").arg(s / 60).arg(s % 60);
}

namespace {

// Alarm identifiers of a Class B transponder's ALR sentences (IEC 62287-1 numbering).
constexpr TAlarmHelp kAlarms[] = {
    {"001",
     QT_TRANSLATE_NOOP("DiagnosticsRules",
                       "The transmitter is not working: the unit cannot send its position."),
     QT_TRANSLATE_NOOP("DiagnosticsRules",
                       "Switch the unit off and on; if it stays, have the unit checked.")},
    {"002",
     QT_TRANSLATE_NOOP(
         "DiagnosticsRules",
         "Too much of the transmitted power comes back from the VHF antenna (high VSWR)."),
     QT_TRANSLATE_NOOP(
         "DiagnosticsRules",
         "Check the VHF antenna, its cable and plugs for water, breaks or a loose connector.")},
    {"003",
     QT_TRANSLATE_NOOP("DiagnosticsRules",
                       "Receiver 1 is not working: targets on AIS channel A are missed."),
     QT_TRANSLATE_NOOP("DiagnosticsRules",
                       "Check the VHF antenna and its cable; if it stays, have the unit checked.")},
    {"004",
     QT_TRANSLATE_NOOP("DiagnosticsRules",
                       "Receiver 2 is not working: targets on AIS channel B are missed."),
     QT_TRANSLATE_NOOP("DiagnosticsRules",
                       "Check the VHF antenna and its cable; if it stays, have the unit checked.")},
    {"006", QT_TRANSLATE_NOOP("DiagnosticsRules", "The unit found an internal fault."),
     QT_TRANSLATE_NOOP(
         "DiagnosticsRules",
         "Switch the unit off and on; if it stays, note the text and contact the dealer.")},
    {"025",
     QT_TRANSLATE_NOOP(
         "DiagnosticsRules",
         "The external position source (GNSS) connected to the unit stopped sending."),
     QT_TRANSLATE_NOOP("DiagnosticsRules",
                       "Check the external GNSS receiver, its supply and its data cable.")},
    {"026",
     QT_TRANSLATE_NOOP("DiagnosticsRules",
                       "The unit has no valid position from any source and cannot report one."),
     QT_TRANSLATE_NOOP("DiagnosticsRules",
                       "Check the GNSS antenna: clear view of the sky, cable and plug undamaged.")},
    {"029",
     QT_TRANSLATE_NOOP("DiagnosticsRules",
                       "No valid speed over ground: the position source gives no speed."),
     QT_TRANSLATE_NOOP("DiagnosticsRules", "Check the GNSS antenna and wait for a position fix.")},
    {"030",
     QT_TRANSLATE_NOOP("DiagnosticsRules",
                       "No valid course over ground: the position source gives no course."),
     QT_TRANSLATE_NOOP("DiagnosticsRules", "Check the GNSS antenna and wait for a position fix.")},
    {"032",
     QT_TRANSLATE_NOOP(
         "DiagnosticsRules",
         "No valid heading: the heading sensor is missing or reports an invalid value."),
     QT_TRANSLATE_NOOP(
         "DiagnosticsRules",
         "Check the heading sensor and its NMEA connection, or ignore if none is fitted.")},
    {"035", QT_TRANSLATE_NOOP("DiagnosticsRules", "No valid rate of turn: no sensor provides it."),
     QT_TRANSLATE_NOOP(
         "DiagnosticsRules",
         "Usually harmless on a Class B unit; check the heading sensor if one is fitted.")},
};

// Identifiers of the TXT sentences (status texts, not faults).
constexpr TAlarmHelp kTexts[] = {
    {"021",
     QT_TRANSLATE_NOOP("DiagnosticsRules", "The unit uses an external differential GNSS position."),
     QT_TRANSLATE_NOOP("DiagnosticsRules", "Nothing to do.")},
    {"022", QT_TRANSLATE_NOOP("DiagnosticsRules", "The unit uses an external GNSS position."),
     QT_TRANSLATE_NOOP("DiagnosticsRules", "Nothing to do.")},
    {"023",
     QT_TRANSLATE_NOOP("DiagnosticsRules",
                       "The unit uses its internal GNSS, corrected by a beacon."),
     QT_TRANSLATE_NOOP("DiagnosticsRules", "Nothing to do.")},
    {"024",
     QT_TRANSLATE_NOOP("DiagnosticsRules",
                       "The unit uses its internal GNSS, corrected by AIS message 17."),
     QT_TRANSLATE_NOOP("DiagnosticsRules", "Nothing to do.")},
    {"025",
     QT_TRANSLATE_NOOP("DiagnosticsRules",
                       "The unit uses its internal GNSS receiver for the position."),
     QT_TRANSLATE_NOOP("DiagnosticsRules", "Nothing to do; the GNSS antenna is working.")},
    {"027", QT_TRANSLATE_NOOP("DiagnosticsRules", "Speed and course come from an external sensor."),
     QT_TRANSLATE_NOOP("DiagnosticsRules", "Nothing to do.")},
    {"028",
     QT_TRANSLATE_NOOP("DiagnosticsRules",
                       "Speed and course come from the internal GNSS receiver."),
     QT_TRANSLATE_NOOP("DiagnosticsRules", "Nothing to do.")},
    {"031", QT_TRANSLATE_NOOP("DiagnosticsRules", "A valid heading is received."),
     QT_TRANSLATE_NOOP("DiagnosticsRules", "Nothing to do.")},
    {"033", QT_TRANSLATE_NOOP("DiagnosticsRules", "A rate-of-turn indicator is in use."),
     QT_TRANSLATE_NOOP("DiagnosticsRules", "Nothing to do.")},
    {"034", QT_TRANSLATE_NOOP("DiagnosticsRules", "Rate of turn comes from another source."),
     QT_TRANSLATE_NOOP("DiagnosticsRules", "Nothing to do.")},
    {"036",
     QT_TRANSLATE_NOOP("DiagnosticsRules",
                       "The AIS channel management changed (a shore station set other channels)."),
     QT_TRANSLATE_NOOP("DiagnosticsRules", "Nothing to do; the unit follows the new channels.")},
};

} // namespace

const TAlarmHelp* FindAlarmHelp(QStringView code, bool text) {
    // Linear search comparing the code with each Latin-1 identifier; the first match is returned,
    // and a miss gives nullptr.
    const auto find = [code](const auto& table) -> const TAlarmHelp* {
        for (const TAlarmHelp& h : table)
            if (code == QLatin1String(h.code)) return &h;
        return nullptr;
    };
    // The flag picks the table, so the same identifier can mean different things: "025" is a fault
    // among the alarms and a status among the texts.
    return text ? find(kTexts) : find(kAlarms);
}

QString AlarmDetails(QStringView code, QStringView message, bool text) {
    const TAlarmHelp* help = FindAlarmHelp(code, text);
    if (!help) return message.toString();
    // The stored sentences are translated here under the same "DiagnosticsRules" context that
    // QT_TRANSLATE_NOOP marked them with, which is what lets the translation be found; the raw
    // message comes first.
    return QCoreApplication::translate("DiagnosticsRules", "%1\n%2\nFirst check: %3")
        .arg(message.toString(), QCoreApplication::translate("DiagnosticsRules", help->meaning),
             QCoreApplication::translate("DiagnosticsRules", help->firstCheck));
}
