// The rules of the Diagnostics pages without widgets: the supply verdict, the device status of
// a lamp report, the ageing message lists, the satellite chart and the alarm help; and the pages'
// texts following the reports the controller hands them, a repeated value included.

#include "AisEncoder.h"
#include "app/Controller.h"
#include "app/OwnReport.h"
#include "app/pages/AlarmRules.h"
#include "app/pages/DiagnosticsRules.h"
#include "app/pages/DiagnosticsStatusPage.h"
#include "app/pages/GnssPage.h"
#include "app/pages/MessageListModel.h"
#include "app/pages/SentDataPage.h"
#include "app/pages/ShipListRules.h"
#include "codec/NmeaAnswers.h"
#include "codec/NmeaRecord.h"
#include "codec/NmeaSentence.h"

#include <QLocale>
#include <QTest>

// Registers TTone as a meta type so that the data tables can hold it in a column and QTEST and
// QFETCH can read it back; the tone columns below depend on this.
Q_DECLARE_METATYPE(TTone)

namespace {

// Adds the checksum to a bare body, classifies it and parses the fields into a record. typ is
// written on every call and becomes nmNONE_NMEA when the parse fails, so a QCOMPARE on typ after a
// call catches a sentence the parser rejected instead of a test running on an empty record.
TNMEA_Record parsed(std::string_view body, TNMEA_Typ& typ) {
    const QByteArray line = NMEA_AddChecksum(body);
    NmeaFields fields;
    typ = NMEA_Classify(std::string_view(line.constData(), std::size_t(line.size())), fields);
    TNMEA_Record record;
    if (!NMEA_Parse(typ, fields, record)) typ = nmNONE_NMEA;
    return record;
}

// Encodes a message 18 for a fixed MMSI and position, with the given speed and course, as an
// own-ship VDM on channel B. It then decodes the first sentence back into the report the
// controller hands the pages. With sog 52 the page shows "5.2 knots", and channel B is what
// textsFollowTheReports expects.
TOwnReport ownReport(int sog, int cog) {
    AisEncMsg18 m;
    m.mmsi = 211000001;
    m.sog = sog;
    m.cog = cog;
    m.lat = 32760000;
    m.lon = 6000000;
    AisVdmOptions o;
    o.ownShip = true;
    o.channel = 'B';
    return DecodeOwnReport(AIS_EncodeVDM(AIS_EncodeMsg18(m), o).front());
}

} // namespace

class TstDiagnosticsRules : public QObject {
    Q_OBJECT
private slots:
    // One row per pair of forward and reverse power, with the silent and error lamps. The row
    // gives the VSWR text and tone that are expected, then the transmitter and antenna texts; an
    // empty transmitter means that no verdict may be given at all.
    void adcVerdict_data() {
        QTest::addColumn<int>("fw");
        QTest::addColumn<int>("rev");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("vswr");
        QTest::addColumn<TTone>("tone");
        QTest::addColumn<QString>("transmitter");
        QTest::addColumn<QString>("antenna");
        // Empty transmitter: no verdict, the labels keep what they show.
        QTest::newRow("good antenna") << 60 << 6 << false << false << "1.2" << TTone::Green << "OK"
                                      << "OK";
        // The name states the rule: a ratio at or above the poor limit is not shown as a number
        // but as "-", with the light tone, and the antenna fails.
        QTest::newRow("poor antenna: 3.0 replaced by -")
            << 10 << 5 << false << false << "-" << TTone::Light << "OK"
            << "Fail";
        // With zero reverse power the ratio still shows as 1.0 in green, but no verdict is given.
        QTest::newRow("no reverse power: no verdict")
            << 40 << 0 << false << false << "1.0" << TTone::Green << ""
            << "";
        // Equal forward and reverse powers give no ratio ("-"), yet the transmitter and antenna
        // are still judged.
        QTest::newRow("equal powers: no ratio, verdict as usual")
            << 20 << 20 << false << false << "-" << TTone::Light << "OK"
            << "Fail";
        // When the error lamp is lit and the powers are small and equal, the fault goes to the
        // power amplifier ("PA-Fail") and the antenna is left undecided ("-").
        QTest::newRow("equal small powers with error lamp: PA fail")
            << 2 << 2 << false << true << "-" << TTone::Light << "PA-Fail"
            << "-";
        QTest::newRow("reverse above forward")
            << 3 << 9 << false << false << "-" << TTone::Light << "OK"
            << "Fail";
        QTest::newRow("silent: no verdict")
            << 50 << 15 << true << false << "1.9" << TTone::Green << ""
            << "";
        QTest::newRow("yellow band") << 60 << 20 << true << false << "2.0" << TTone::Yellow << ""
                                     << "";
        // Reverse power of 60 fails the antenna by itself, even when the ratio to 400 forward is
        // small.
        QTest::newRow("reverse 60 or more fails although ratio is good")
            << 400 << 60 << false << false << "-" << TTone::Light << "OK"
            << "Fail";
    }
    // verdict must be true exactly when the row names a transmitter text. The transmitter and
    // antenna texts are compared only then, so rows without a verdict do not constrain them.
    void adcVerdict() {
        QFETCH(int, fw);
        QFETCH(int, rev);
        QFETCH(bool, silent);
        QFETCH(bool, error);
        TNMEA_ADC adc;
        adc.PwrFw = fw;
        adc.PwrRev = rev;
        const TAdcVerdict v = AdcVerdict(adc, silent, error);
        QTEST(v.vswr, "vswr");
        QTEST(v.vswrTone, "tone");
        QFETCH(QString, transmitter);
        QCOMPARE(v.verdict, !transmitter.isEmpty());
        if (v.verdict) {
            QCOMPARE(v.transmitter, transmitter);
            QTEST(v.antenna, "antenna");
        }
    }

    // bits packs the four lamps. shown is what the status label holds before the call, and it
    // matters only in USB mode.
    void deviceStatus_data() {
        QTest::addColumn<int>("bits"); // 1 ok, 2 warning, 4 error, 8 silent
        QTest::addColumn<bool>("usb");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TTone>("tone");
        QTest::addColumn<QString>("hint");
        QTest::newRow("all ok") << 1 << false << ""
                                << "All OK" << TTone::Green << "";
        // OK together with silent gives RX-Only in orange, with the hint that nothing is
        // transmitted.
        QTest::newRow("silent only") << 9 << false << "All OK"
                                     << "RX-Only" << TTone::Orange << "no AIS Transmissions";
        // The error lamp outranks silent for the text and the tone, but the silent hint is still
        // given.
        QTest::newRow("error and silent") << 13 << false << ""
                                          << "ERROR!" << TTone::Red << "no AIS Transmissions";
        QTest::newRow("warning") << 3 << false << ""
                                 << "WARNING!" << TTone::Orange << "";
        // In USB mode a shown "All OK" is cleared and no tone is set; the next row shows that any
        // other text already on the label is kept.
        QTest::newRow("usb: All OK cleared") << 1 << true << "All OK"
                                             << "" << TTone::None << "";
        QTest::newRow("usb: other text kept") << 5 << true << "USB Mode"
                                              << "USB Mode" << TTone::None << "";
    }
    // Unpacks the bit mask into the four lamp flags and compares text, tone and hint with the row.
    void deviceStatus() {
        QFETCH(int, bits);
        QFETCH(bool, usb);
        QFETCH(QString, shown);
        TNMEA_LED led;
        led.LED_OK = bits & 1;
        led.LED_Warning = bits & 2;
        led.LED_Error = bits & 4;
        led.LED_Silent = bits & 8;
        const TDeviceStatus s = DeviceStatusFromLed(led, usb, shown);
        QTEST(s.text, "text");
        QTEST(s.tone, "tone");
        QTEST(s.hint, "hint");
    }

    // Below a minute only seconds are shown. Minutes are not folded into hours: 3725 s is 62 min 5
    // s.
    void minSec() {
        QCOMPARE(Seconds2MinSec(0), QStringLiteral("0 s"));
        QCOMPARE(Seconds2MinSec(9), QStringLiteral("9 s"));
        QCOMPARE(Seconds2MinSec(75), QStringLiteral("1 min 15 s"));
        QCOMPARE(Seconds2MinSec(629), QStringLiteral("10 min 29 s"));
        QCOMPARE(Seconds2MinSec(3725), QStringLiteral("62 min 5 s"));
    }

    // Each field is padded to two digits, and an invalid QTime gives "-".
    void clockText() {
        QCOMPARE(ClockText(QTime(0, 0, 0)), QStringLiteral("00:00:00"));
        QCOMPARE(ClockText(QTime(9, 5, 7)), QStringLiteral("09:05:07"));
        QCOMPARE(ClockText(QTime(23, 59, 59)), QStringLiteral("23:59:59"));
        QCOMPARE(ClockText(QTime()), QStringLiteral("-"));
    }

    // The pages make a text only when its value changed: going back to an earlier value must
    // show that value again, not the text of the report in between.
    void textsFollowTheReports() {
        TControllerOptions co;
        co.udpListenPort = 0;
        co.clockEnabled = false;
        // The pages built on this controller follow its signals. The emits below stand in for
        // reports from a unit, so no device or link is needed.
        TKoraController ctl(co);
        TGnssPage gnss(ctl);
        TSentDataPage sent(ctl);
        TDiagnosticsStatusPage status(ctl);

        TNMEA_Typ typ = nmNONE_NMEA;
        // rmcA and rmcB differ in time, latitude and its hemisphere, longitude hemisphere, speed
        // and course, so every GNSS text changes between them.
        const TNMEA_Record rmcA =
            parsed("GPRMC,120000.00,A,5430.0000,N,01012.0000,E,5.2,35.0,131226,,,A", typ);
        QCOMPARE(typ, nmRMC);
        const TNMEA_Record rmcB =
            parsed("GPRMC,120001.00,A,5415.0000,S,01012.0000,W,5.3,35.5,131226,,,A", typ);
        // The two ADC sentences differ only in the fourth field (06 against 0A), which moves the
        // VSWR text from 1.2 to 1.4.
        const TNMEA_Record adcA = parsed("PQMR,RES,ADC,3C,06,4E,4B,0,0,0,0,0,0,0,31", typ);
        QCOMPARE(typ, nmADC);
        const TNMEA_Record adcB = parsed("PQMR,RES,ADC,3C,0A,4E,4B,0,0,0,0,0,0,0,31", typ);

        struct Seen {
            QString lat, lon, utc, sog, cog, ownSog, ownCog, ownChannel, vswr;
        };
        const auto seen = [&] {
            const auto& g = gnss.view();
            const auto& d = sent.dynamic();
            return Seen{
                g.lat, g.lon, g.utc, g.sog, g.cog, d.sog, d.cog, d.channel, status.view().vswr};
        };
        // Sends one RMC, one ADC and one own report in that order, as the pages would receive
        // them. The RMC is taken out of the record variant with std::get.
        const auto hand = [&](const TNMEA_Record& rmc, const TNMEA_Record& adc,
                              const TOwnReport& own) {
            emit ctl.rmcShown(std::get<TNMEA_RMC>(rmc));
            emit ctl.reportShown(nmADC, adc);
            emit ctl.ownReportShown(own);
        };

        hand(rmcA, adcA, ownReport(52, 350));
        const Seen a = seen();
        // 5430.0000 in the sentence is degrees and minutes: 54° 30.0000'. Longitude degrees are
        // padded to three digits (010°).
        QCOMPARE(a.lat, QStringLiteral("54\u00B0 30.0000' N"));
        QCOMPARE(a.lon, QStringLiteral("010\u00B0 12.0000' E"));
        QCOMPARE(a.utc, QStringLiteral("12:00:00"));
        QCOMPARE(a.sog, QStringLiteral("5.2 knots"));
        QCOMPARE(a.cog, QStringLiteral("35.0\u00B0"));
        QCOMPARE(a.ownSog, QStringLiteral("5.2 knots"));
        QCOMPARE(a.ownChannel, QStringLiteral("B"));
        QCOMPARE(a.vswr, QStringLiteral("1.2"));

        hand(rmcB, adcB, ownReport(53, 355));
        const Seen b = seen();
        QCOMPARE(b.lat, QStringLiteral("54\u00B0 15.0000' S"));
        QCOMPARE(b.lon, QStringLiteral("010\u00B0 12.0000' W"));
        QCOMPARE(b.utc, QStringLiteral("12:00:01"));
        QCOMPARE(b.sog, QStringLiteral("5.3 knots"));
        QCOMPARE(b.cog, QStringLiteral("35.5\u00B0"));
        QCOMPARE(b.ownSog, QStringLiteral("5.3 knots"));
        // The exact text for the own course is not fixed here; it only has to change between 350
        // and 355.
        QVERIFY(b.ownCog != a.ownCog);
        QCOMPARE(b.vswr, QStringLiteral("1.4"));

        // The first pass goes back to A after B. The second sends A again unchanged, so a page
        // that only updates on a change must neither keep B's text nor go blank.
        for (int i = 0; i < 2; ++i) { // back, and the same again
            hand(rmcA, adcA, ownReport(52, 350));
            const Seen again = seen();
            QCOMPARE(again.lat, a.lat);
            QCOMPARE(again.lon, a.lon);
            QCOMPARE(again.utc, a.utc);
            QCOMPARE(again.sog, a.sog);
            QCOMPARE(again.cog, a.cog);
            QCOMPARE(again.ownSog, a.ownSog);
            QCOMPARE(again.ownCog, a.ownCog);
            QCOMPARE(again.vswr, a.vswr);
        }
    }

    // Numbers the unit reports as text, and those the pages work out, take the decimal comma of
    // a German window; digits, units and everything else stay as in English.
    void numbersFollowTheLocale() {
        TNMEA_Typ typ = nmNONE_NMEA;
        const TNMEA_Record adc = parsed("PQMR,RES,ADC,3C,06,4E,4B,0,0,0,0,0,0,0,31", typ);
        QCOMPARE(typ, nmADC);
        // The three fields at the end give PDOP 2.5 and HDOP 1.3, as the English checks below
        // expect.
        const TNMEA_Record gsa = parsed("GPGSA,A,3,01,02,03,,,,,,,,,,2.5,1.3,2.1", typ);
        QCOMPARE(typ, nmGSA);
        struct Shown {
            QString idle, tx, vswr, hdop, pdop, ownSog, cpaMiles, cpa, rangeMessage, distance;
        };
        // The texts are made when a report arrives, in the language in force then.
        const auto show = [&] {
            // A fresh controller and fresh pages for each call, so that the German run cannot pick
            // up texts made under the C locale.
            TControllerOptions co;
            co.udpListenPort = 0;
            co.clockEnabled = false;
            TKoraController ctl(co);
            TGnssPage gnss(ctl);
            TSentDataPage sent(ctl);
            TDiagnosticsStatusPage status(ctl);
            emit ctl.reportShown(nmADC, adc);
            emit ctl.reportShown(nmGSA, gsa);
            emit ctl.ownReportShown(ownReport(52, 350));
            // A Cpa of 42 shows as 0.42 nm, and a Tcpa of 370 shows as 6 min 10 s.
            TShipSortListItem item(211000002);
            item.Cpa = 42;
            item.Tcpa = 370;
            const auto& v = status.view();
            return Shown{v.supplyIdle,
                         v.supplyTx,
                         v.vswr,
                         gnss.view().hdop,
                         gnss.view().pdop,
                         sent.dynamic().sog,
                         CpaMilesText(500),
                         ShipListCpaText(item),
                         CheckCpaSetting(600, 5),
                         ShipListDistanceText(12)};
        };

        // Keeps the default locale so it can be restored. The restore at 486 comes before the
        // comparisons, because a failing QCOMPARE returns at once and would leave German in force
        // for later tests.
        const QLocale before;
        // The C locale gives the English reference texts.
        QLocale::setDefault(QLocale::c());
        const Shown english = show();
        QCOMPARE(english.vswr, QStringLiteral("1.2"));
        QCOMPARE(english.hdop, QStringLiteral("1.3"));
        QCOMPARE(english.pdop, QStringLiteral("2.5"));
        QCOMPARE(english.ownSog, QStringLiteral("5.2 knots"));
        QCOMPARE(english.cpaMiles, QStringLiteral("0.27 nm"));
        QCOMPARE(english.cpa, QStringLiteral("0.42 nm in 6 min 10 s"));
        QCOMPARE(english.distance, QStringLiteral("1.2 nm"));
        QVERIFY2(english.rangeMessage.contains(QStringLiteral("6.00 nm")),
                 qPrintable(english.rangeMessage));
        // The idle supply text comes from the ADC record, so only its unit is checked here; the
        // German run then has to match it with the comma.
        QVERIFY2(english.idle.endsWith(QStringLiteral(" V")), qPrintable(english.idle));

        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const Shown german = show();
        QLocale::setDefault(before);
        // Replaces every dot. This fits the supply texts only while their one dot is the decimal
        // point.
        const auto comma = [](QString text) { return text.replace(u'.', u','); };
        QCOMPARE(german.idle, comma(english.idle));
        QCOMPARE(german.tx, comma(english.tx));
        QCOMPARE(german.vswr, QStringLiteral("1,2"));
        QCOMPARE(german.hdop, QStringLiteral("1,3"));
        QCOMPARE(german.pdop, QStringLiteral("2,5"));
        QCOMPARE(german.ownSog, QStringLiteral("5,2 knots"));
        QCOMPARE(german.cpaMiles, QStringLiteral("0,27 nm"));
        QCOMPARE(german.cpa, QStringLiteral("0,42 nm in 6 min 10 s"));
        QCOMPARE(german.distance, QStringLiteral("1,2 nm"));
        // In the range message only the number takes the comma; the rest of the message stays word
        // for word the same.
        QCOMPARE(
            german.rangeMessage,
            QString(english.rangeMessage).replace(QStringLiteral("6.00"), QStringLiteral("6,00")));
    }

    // A dot becomes a comma only with a digit on each side. A leading or trailing dot and
    // abbreviations such as "n.a." stay as they are.
    void localDecimalText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("german");
        QTest::newRow("volts") << "12.160 V"
                               << "12,160 V";
        QTest::newRow("signed") << "-3.5"
                                << "-3,5";
        QTest::newRow("whole") << "5 V"
                               << "5 V";
        QTest::newRow("no number") << "n.a."
                                   << "n.a.";
        QTest::newRow("no digit before") << ".5"
                                         << ".5";
        QTest::newRow("no digit after") << "12. V"
                                        << "12. V";
        QTest::newRow("empty") << ""
                               << "";
    }

    // Runs the same text under both locales and restores the default before comparing, for the
    // reason given at 470. Under C the text must come back unchanged.
    void localDecimalText() {
        QFETCH(QString, text);
        QFETCH(QString, german);
        const QLocale before;
        QLocale::setDefault(QLocale::c());
        const QString english = LocalDecimalText(text);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString local = LocalDecimalText(text);
        QLocale::setDefault(before);
        QCOMPARE(english, text);
        QCOMPARE(local, german);
    }

    // A new message starts at a countdown of 60, and each Tick takes one off.
    void messageListAgesOut() {
        TMessageListModel list(false);
        list.Report("025", "External EPFS lost");
        QCOMPARE(list.rowCount(), 1);
        QCOMPARE(list.rows()[0].countdown, 60);
        for (int i = 0; i < 10; ++i)
            list.Tick();
        QCOMPARE(list.rows()[0].countdown, 50);
        // A repeated report resets the countdown and does not add a second row for the same code.
        list.Report("025", "External EPFS lost"); // again: back to 60, no new row
        QCOMPARE(list.rowCount(), 1);
        QCOMPARE(list.rows()[0].countdown, 60);
        list.Report("035", "no ROT");
        // Release drops the countdown to 1. One Tick brings it to 0 and the next removes the row,
        // which leaves 035 as the first row.
        list.Release("025"); // condition ended
        QCOMPARE(list.rows()[0].countdown, 1);
        list.Tick();
        QCOMPARE(list.rows()[0].countdown, 0);
        list.Tick();
        QCOMPARE(list.rowCount(), 1);
        QCOMPARE(list.rows()[0].code, QStringLiteral("035"));
        // The lamp went dark: everything leaves within two ticks.
        list.ReleaseAll();
        list.Tick();
        list.Tick();
        QCOMPARE(list.rowCount(), 0);
    }

    // Known code 025 gets help text with its first checks, and the true flag gives the text about
    // internal GNSS. An unknown code gets back only the message as it was reported.
    void alarmHelp() {
        QVERIFY(AlarmDetails(u"025", u"External EPFS lost", false).contains("First check:"));
        QVERIFY(AlarmDetails(u"025", u"internal GNSS in use", true).contains("internal GNSS"));
        QCOMPARE(AlarmDetails(u"777", u"AIS: something new", false),
                 QStringLiteral("AIS: something new"));
    }

    // The active list holds the satellites used in the fix, padded out to 12 entries. Satellite 18
    // has no SNR, so the first sentence gives three bars in order of arrival. SlotCount follows
    // the in-view count of 06.
    void satelliteChart() {
        TSatChart chart;
        std::array<QString, 12> active{};
        active[0] = "02";
        active[1] = "05";
        chart.SetActive(active);
        TNMEA_GSV gsv;
        gsv.SatInView = "06";
        gsv.SatID1 = "02", gsv.SatSNR1 = "44";
        gsv.SatID2 = "05", gsv.SatSNR2 = "36";
        gsv.SatID3 = "09", gsv.SatSNR3 = "28"; // in view, not used
        gsv.SatID4 = "18";                     // no SNR: no bar
        chart.Add(gsv);
        QCOMPARE(chart.bars().size(), std::size_t(3));
        QCOMPARE(chart.SlotCount(), 6);
        QVERIFY(chart.bars()[0].active);
        QVERIFY(!chart.bars()[2].active);
        // Satellite numbers 0 and 300 lie outside 1..255 and are ignored, even with an SNR given.
        TNMEA_GSV odd; // numbers outside 1..255 add nothing
        odd.SatID1 = "0", odd.SatSNR1 = "30";
        odd.SatID2 = "300", odd.SatSNR2 = "30";
        chart.Add(odd);
        QCOMPARE(chart.bars().size(), std::size_t(3));

        // Satellite 05 drops out of the fix: grey after 18 more ticks.
        active[1].clear();
        chart.SetActive(active);
        TNMEA_GSV later;
        later.SatID1 = "02", later.SatSNR1 = "45";
        later.SatID2 = "05", later.SatSNR2 = "30";
        for (int i = 0; i < 17; ++i)
            chart.Add(later);
        QVERIFY(chart.bars()[1].active); // 17 ticks behind
        // The 18th sentence since 05 left the active list turns its bar grey; one sentence earlier
        // it was still active.
        chart.Add(later);
        QVERIFY(!chart.bars()[1].active); // 19 ticks behind: grey
        // A bar takes the latest SNR reported for its satellite.
        QCOMPARE(chart.bars()[0].snr, 45);
        // 05 is still reported: it stays, grey. 09 went silent after the first sentence and
        // leaves once it has not been reported for more than RemoveAfter ticks.
        while (chart.tick() < 1 + TSatChart::RemoveAfter)
            chart.Add(later);
        // The loop stops once chart.tick() reaches 1 + RemoveAfter. Three bars there and two after
        // one more Add place the removal of 09 on the first sentence past the limit.
        QCOMPARE(chart.bars().size(), std::size_t(3));
        chart.Add(later);
        QCOMPARE(chart.bars().size(), std::size_t(2));
        // 05 is still reported, so it keeps its bar, grey, which moves up to index 1 once 09 is
        // removed.
        QCOMPARE(chart.bars()[1].prn, 5);
        QVERIFY(!chart.bars()[1].active);
        // Clear removes every bar.
        chart.Clear();
        QVERIFY(chart.bars().empty());
    }

    // The chart as the GSV sentences go by. A step is "in view|satellite/SNR ...|times"; an
    // empty SNR is a satellite in view without a signal. Checked after the last step: the bars
    // (number/SNR), the satellites in view, and the fewest bars seen after the first sentence.
    void satelliteChartFollowsGsv_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("bars");
        QTest::addColumn<QString>("inView");
        QTest::addColumn<int>("fewest");
        // Gives the RemoveAfter limit as text, so the steps can be built right at the limit and
        // one past it.
        const QString r = QString::number(TSatChart::RemoveAfter);
        // SetActive is never called here, and every satellite is reported each time, so none ages
        // out over 200 sentences.
        QTest::newRow("no fix yet: the bars stay")
            << QStringList{"10|02/44 05/36 09/28|200"} << "2/44 5/36 9/28"
            << "10" << 3;
        // The in-view text is replaced by each sentence's value, even when it goes down.
        QTest::newRow("in view follows every sentence")
            << QStringList{"10|02/44|1", "12|02/44|1", "09|02/44|1"} << "2/44"
            << "09" << 1;
        QTest::newRow("silent for RemoveAfter sentences: still shown")
            << QStringList{"10|02/44 09/28|1", "10|02/44|" + r} << "2/44 9/28"
            << "10" << 2;
        QTest::newRow("silent for longer: gone")
            << QStringList{"10|02/44 09/28|1",
                           "10|02/44|" + QString::number(TSatChart::RemoveAfter + 1)}
            << "2/44"
            << "10" << 1;
        // "09/" reports 09 without a signal. The bar stays with SNR 0 ("9/0") and is not removed
        // at once.
        QTest::newRow("signal lost: drops to nothing, then leaves")
            << QStringList{"10|02/44 09/28|1", "10|02/44 09/|3"} << "2/44 9/0"
            << "10" << 2;
        // 09 comes back after 30 silent sentences, keeps its bar and takes the new SNR 31. The row
        // still expects that bar after 59 more silent sentences.
        QTest::newRow("back before it left: the same bar")
            << QStringList{"10|02/44 09/28|1", "10|02/44|30", "10|02/44 09/31|1", "10|02/44|59"}
            << "2/44 9/31"
            << "10" << 2;
    }

    // Each step is split at '|'. Satellites are split at spaces into ID/SNR pairs, taken in order
    // into the first GSV slots, and the sentence is added as many times as the step says.
    void satelliteChartFollowsGsv() {
        QFETCH(QStringList, steps);
        QFETCH(QString, bars);
        QFETCH(QString, inView);
        QFETCH(int, fewest);
        TSatChart chart;
        // Starts above any possible bar count, so the first Add always sets it.
        int least = 256;
        for (const QString& step : steps) {
            const QStringList parts = step.split(u'|');
            TNMEA_GSV gsv;
            gsv.SatInView = parts[0];
            QString* fields[4][2] = {{&gsv.SatID1, &gsv.SatSNR1},
                                     {&gsv.SatID2, &gsv.SatSNR2},
                                     {&gsv.SatID3, &gsv.SatSNR3},
                                     {&gsv.SatID4, &gsv.SatSNR4}};
            const QStringList sats = parts[1].split(u' ', Qt::SkipEmptyParts);
            for (int k = 0; k < sats.size(); ++k) {
                *fields[k][0] = sats[k].section(u'/', 0, 0);
                *fields[k][1] = sats[k].section(u'/', 1, 1);
            }
            for (int n = parts[2].toInt(); n > 0; --n) {
                chart.Add(gsv);
                // After every sentence the in-view text is checked, the smallest bar count is
                // recorded, and SlotCount must never fall below the number of bars.
                QCOMPARE(chart.satsInView(), parts[0]);
                least = std::min(least, int(chart.bars().size()));
                QVERIFY(chart.SlotCount() >= int(chart.bars().size()));
            }
        }
        // Bars print as prn/snr with plain numbers, so "02" appears as "2".
        QStringList shown;
        for (const TSatBar& b : chart.bars())
            shown << QStringLiteral("%1/%2").arg(b.prn).arg(b.snr);
        QCOMPARE(shown.join(u' '), bars);
        QCOMPARE(chart.satsInView(), inView);
        QCOMPARE(least, fewest);
    }
};

// Runs the tests with a core application and no GUI, which suits pages tested without widgets.
QTEST_GUILESS_MAIN(TstDiagnosticsRules)
#include "tst_diagnostics_rules.moc"
