// RMC, GGA, GSA, GSV, ALR and TXT, and the position conversions, under a German locale too.
#include "ParseHelper.h"
#include "codec/NavUnits.h"
#include "codec/NmeaAnswerParsers.h"
#include "codec/NmeaInfoBox.h"
#include "codec/NmeaNumber.h"
#include "codec/NmeaStandardParsers.h"

#include <QLocale>
#include <QTest>
#include <clocale>
#include <thread>

// std::string must be registered as a metatype before it can be used as a QTest data column.
Q_DECLARE_METATYPE(std::string)

class TestStandardParsers : public QObject {
    Q_OBJECT
private slots:
    // Global data makes every test function run twice, once per locale. Parsing and formatting of
    // NMEA numbers must give the same results even when the locale's decimal point is a comma.
    void initTestCase_data() {
        QTest::addColumn<bool>("german");
        QTest::newRow("C locale") << false;
        QTest::newRow("German locale") << true;
    }
    // Runs before every test row and sets both the C runtime locale and Qt's default locale.
    // setlocale returns null when the locale is missing, and the row is then skipped instead of
    // silently running under C.
    void init() {
        QFETCH_GLOBAL(bool, german);
        if (german) {
            if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
                QSKIP("locale de_DE.UTF-8 is not installed (scripts/deps.sh generates it)");
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            // Confirms that the German run really has a comma as the decimal point. Without this
            // check, the second pass could test nothing new.
            QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
        } else {
            std::setlocale(LC_ALL, "C");
            QLocale::setDefault(QLocale::c());
        }
    }
    // Puts both locales back to C, so nothing after the tests inherits the German settings.
    void cleanupTestCase() {
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
    }

    // Worked example: 4807.038 N is 48 + 7.038/60 = 48.1173°, and 48.1173 × 600000 = 28870380.
    // Likewise 01131.000 E is 11.516667°, which gives 6910000. Speed 22.4 and course 84.4 become
    // 224 and 844 in tenths. S and W negate the values. An empty, malformed or overflowing field
    // becomes "n.a." with the matching AIS_NA value, while the other fields still parse.
    void rmc_data() {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QStringList>("texts"); // sLat sLon sSog sCOG
        QTest::addColumn<QList<int>>("values"); // iLat iLon SOG COG
        QTest::addColumn<QString>("time");
        QTest::newRow("north east")
            << frame("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W") << true
            << QStringList{"48.11730", "11.51667", "22.40000", "84.40000"}
            << QList<int>{28870380, 6910000, 224, 844} << "12:35:19";
        QTest::newRow("south west")
            << frame("GNRMC,235959.50,A,4807.038,S,01131.000,W,5.5,359.96,311299,,,A") << true
            << QStringList{"-48.11730", "-11.51667", "5.50000", "359.96000"}
            << QList<int>{-28870380, -6910000, 55, 0} << "23:59:59";
        QTest::newRow("empty course")
            << frame("GPRMC,000000,A,0000.000,N,00000.000,E,0.0,,010124,,") << true
            << QStringList{"0.00000", "0.00000", "0.00000", "n.a."}
            << QList<int>{0, 0, 0, AIS_NA_COG} << "00:00:00";
        QTest::newRow("unreadable position")
            << frame("GPRMC,101010,A,4,N,01x31.0,E,1e400,12.345678,010124,,") << true
            << QStringList{"n.a.", "n.a.", "n.a.", "12.34568"}
            << QList<int>{AIS_NA_LAT, AIS_NA_LON, AIS_NA_SOG, 123} << "10:10:10";
        QTest::newRow("huge minutes")
            << frame("GPRMC,101010,A,481e300,N,011999999999999,E,99999999999,1,010124,,") << true
            << QStringList{"n.a.", "n.a.", "n.a.", "1.00000"}
            << QList<int>{AIS_NA_LAT, AIS_NA_LON, AIS_NA_SOG, 10} << "10:10:10";
        // Status V and a sentence with too few fields both still make parseLine succeed. Valid is
        // then false, every text is "-", and every number is the not-available value.
        QTest::newRow("status V") << frame("GPRMC,123519,V,4807.038,N,01131.000,E,1,2,230394,,")
                                  << false << QStringList{"-", "-", "-", "-"}
                                  << QList<int>{AIS_NA_LAT, AIS_NA_LON, AIS_NA_SOG, AIS_NA_COG}
                                  << "";
        QTest::newRow("six fields")
            << frame("GPRMC,123519,A,4807.038,N,01131.000") << false
            << QStringList{"-", "-", "-", "-"}
            << QList<int>{AIS_NA_LAT, AIS_NA_LON, AIS_NA_SOG, AIS_NA_COG} << "";
    }
    // DateTime is valid exactly when Valid is. Its time is compared only to the second, so
    // "235959.50" reads as 23:59:59, and the time spec must be UTC.
    void rmc() {
        QFETCH(std::string, line);
        QFETCH(bool, valid);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, values);
        QFETCH(QString, time);
        TNMEA_RMC rmc;
        QVERIFY(parseLine(line, nmRMC, NMEA_ParseRMC, rmc));
        QCOMPARE(rmc.Valid, valid);
        QCOMPARE((QStringList{rmc.sLat, rmc.sLon, rmc.sSog, rmc.sCOG}), texts);
        QCOMPARE((QList<int>{rmc.iLat, rmc.iLon, rmc.SOG, rmc.COG}), values);
        QCOMPARE(rmc.DateTime.isValid(), valid);
        if (valid) {
            QCOMPARE(rmc.DateTime.time().toString("HH:mm:ss"), time);
            QCOMPARE(rmc.DateTime.timeSpec(), Qt::UTC);
        }
    }

    // Values that round onto the not-available markers must not read as "not available".
    void rmcCourseAndSpeedLimits_data() {
        QTest::addColumn<QByteArray>("speed");
        QTest::addColumn<QByteArray>("course");
        QTest::addColumn<int>("sog");
        QTest::addColumn<int>("cog");
        // 359.94 rounds to 3599 tenths. 359.96 and above would round to 3600, and that wraps to 0
        // instead.
        QTest::newRow("just below the wrap")
            << QByteArray("0.0") << QByteArray("359.94") << 0 << 3599;
        QTest::newRow("course 359.96") << QByteArray("0.0") << QByteArray("359.96") << 0 << 0;
        QTest::newRow("course 359.99") << QByteArray("0.0") << QByteArray("359.99") << 0 << 0;
        QTest::newRow("course 360.0") << QByteArray("0.0") << QByteArray("360.0") << 0 << 0;
        // Every speed from 102.2 upward yields 1022, so rounding never reaches the not-available
        // marker.
        QTest::newRow("speed 102.2") << QByteArray("102.2") << QByteArray("1.0") << 1022 << 10;
        QTest::newRow("speed 102.25") << QByteArray("102.25") << QByteArray("1.0") << 1022 << 10;
        QTest::newRow("speed 102.3") << QByteArray("102.3") << QByteArray("1.0") << 1022 << 10;
        QTest::newRow("speed 102.34") << QByteArray("102.34") << QByteArray("1.0") << 1022 << 10;
        QTest::newRow("both empty")
            << QByteArray() << QByteArray() << int(AIS_NA_SOG) << int(AIS_NA_COG);
    }
    // Speed and course are spliced into an otherwise fixed sentence. The texts are compared as
    // doubles because they are formatted with extra decimals, not copied verbatim.
    void rmcCourseAndSpeedLimits() {
        QFETCH(QByteArray, speed);
        QFETCH(QByteArray, course);
        QFETCH(int, sog);
        QFETCH(int, cog);
        TNMEA_RMC rmc;
        const QByteArray body =
            "GPRMC,123519,A,4807.038,N,01131.000,E," + speed + ',' + course + ",230394,,";
        QVERIFY(parseLine(frame(body.toStdString()), nmRMC, NMEA_ParseRMC, rmc));
        QCOMPARE(rmc.SOG, sog);
        QCOMPARE(rmc.COG, cog);
        // The texts keep the value as received.
        if (!speed.isEmpty()) QCOMPARE(rmc.sSog.toDouble(), speed.toDouble());
        if (!course.isEmpty()) QCOMPARE(rmc.sCOG.toDouble(), course.toDouble());
    }

    // Each row breaks the date or the time in a different way: missing, not digits, too short,
    // month 13 or hour 25.
    void rmcFailures_data() {
        QTest::addColumn<std::string>("line");
        QTest::newRow("no date") << frame("GPRMC,123519,A,4807.038,N,01131.000,E,1,2");
        QTest::newRow("date not digits")
            << frame("GPRMC,123519,A,4807.038,N,01131.000,E,1,2,23x394");
        QTest::newRow("short time") << frame("GPRMC,1235,A,4807.038,N,01131.000,E,1,2,230394");
        QTest::newRow("month 13") << frame("GPRMC,123519,A,4807.038,N,01131.000,E,1,2,231394");
        QTest::newRow("hour 25") << frame("GPRMC,253519,A,4807.038,N,01131.000,E,1,2,230394");
    }
    void rmcFailures() {
        QFETCH(std::string, line);
        TNMEA_RMC rmc;
        rmc.sLat = "old";
        // A failed parse must return false and leave the earlier contents, here sLat "old",
        // untouched.
        QVERIFY(!parseLine(line, nmRMC, NMEA_ParseRMC, rmc));
        QCOMPARE(rmc.sLat, "old");
    }

    // SatInUse keeps the received text, so "08" stays "08". An empty count field becomes "0". A
    // line that is too short is rejected.
    void gga() {
        TNMEA_GGA gga;
        QVERIFY(parseLine(frame("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"),
                          nmGGA, NMEA_ParseGGA, gga));
        QCOMPARE(gga.SatInUse, "08");
        QVERIFY(parseLine(frame("GNGGA,123519,,,,,0,,,,,,,,"), nmGGA, NMEA_ParseGGA, gga));
        QCOMPARE(gga.SatInUse, "0");
        QVERIFY(!parseLine(frame("GNGGA,123519,,,,,0"), nmGGA, NMEA_ParseGGA, gga));
    }

    void gsa() {
        TNMEA_GSA gsa;
        QVERIFY(parseLine(frame("GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1"), nmGSA,
                          NMEA_ParseGSA, gsa));
        // Fix mode 3 maps to GPS_FIX_3D. The twelve satellite slots, indices 0 to 11, keep empty
        // fields as empty strings.
        QCOMPARE(gsa.GPS_Fix, GPS_FIX_3D);
        QCOMPARE(gsa.Active_Sats[0], "04");
        QCOMPARE(gsa.Active_Sats[2], "");
        QCOMPARE(gsa.Active_Sats[7], "24");
        QCOMPARE(gsa.Active_Sats[11], "");
        QCOMPARE((QStringList{gsa.PDOP, gsa.HDOP, gsa.VDOP}), (QStringList{"2.5", "1.3", "2.1"}));
        const TNMEA_GSA before = gsa;
        // 17 entries: untouched.
        QVERIFY(parseLine(frame("GPGSA,A,1,,,,,,,,,,,,,9.9,9.9"), nmGSA, NMEA_ParseGSA, gsa));
        QVERIFY(gsa == before);
        // With one more field than the 17-entry line, the sentence is applied again. Mode 1
        // becomes GPS_FIX_NO and, below, mode 2 becomes GPS_FIX_2D.
        QVERIFY(parseLine(frame("GNGSA,A,1,,,,,,,,,,,,,,,,1"), nmGSA, NMEA_ParseGSA, gsa));
        QCOMPARE(gsa.GPS_Fix, GPS_FIX_NO);
        QVERIFY(parseLine(frame("GNGSA,A,2,,,,,,,,,,,,,,,"), nmGSA, NMEA_ParseGSA, gsa));
        QCOMPARE(gsa.GPS_Fix, GPS_FIX_2D);
    }

    // FirstMultiSentence is set only when the message number is 1. An empty in-view count reads
    // "0". Satellite blocks missing from the sentence come out empty, and an empty SNR stays
    // empty.
    void gsv_data() {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<QStringList>("expected"); // first, in view, 4 x (id, snr)
        QTest::newRow("four satellites")
            << frame("GPGSV,3,1,11,03,03,111,00,04,15,270,,06,01,010,12,13,06,292,45")
            << QStringList{"1", "11", "03", "00", "04", "", "06", "12", "13", "45"};
        QTest::newRow("two in last sentence")
            << frame("GPGSV,3,3,10,20,10,100,30,21,20,200,31")
            << QStringList{"0", "10", "20", "30", "21", "31", "", "", "", ""};
        QTest::newRow("in view empty") << frame("GPGSV,1,1,,01,10,100,30")
                                       << QStringList{"1", "0", "01", "30", "", "", "", "", "", ""};
        QTest::newRow("no satellite block")
            << frame("GPGSV,1,1,00") << QStringList{"0", "", "", "", "", "", "", "", "", ""};
    }
    void gsv() {
        QFETCH(std::string, line);
        QFETCH(QStringList, expected);
        TNMEA_GSV gsv;
        // The "stale" value must be overwritten with an empty string when the sentence carries
        // fewer than three satellites.
        gsv.SatID3 = "stale";
        QVERIFY(parseLine(line, nmGSV, NMEA_ParseGSV, gsv));
        QCOMPARE((QStringList{gsv.FirstMultiSentence ? "1" : "0", gsv.SatInView, gsv.SatID1,
                              gsv.SatSNR1, gsv.SatID2, gsv.SatSNR2, gsv.SatID3, gsv.SatSNR3,
                              gsv.SatID4, gsv.SatSNR4}),
                 expected);
    }

    // ALR keeps its five fields as text. A sentence lacking the text field still parses but resets
    // the record to its defaults. TXT works the same way: with only four data fields it also
    // yields the default record.
    void alrTxt() {
        TNMEA_ALR alr;
        QVERIFY(parseLine(frame("AIALR,101500.00,006,A,V,AIS: General failure"), nmALR,
                          NMEA_ParseALR, alr));
        QVERIFY(alr == (TNMEA_ALR{"101500.00", "006", "A", "V", "AIS: General failure"}));
        QVERIFY(parseLine(frame("AIALR,101500.00,006,A,V"), nmALR, NMEA_ParseALR, alr));
        QVERIFY(alr == TNMEA_ALR{});
        TNMEA_TXT txt;
        QVERIFY(
            parseLine(frame("AITXT,01,01,91,021,Own position lost"), nmTXT, NMEA_ParseTXT, txt));
        QVERIFY(txt == (TNMEA_TXT{"021", "Own position lost"}));
        QVERIFY(parseLine(frame("AITXT,01,01,21,text"), nmTXT, NMEA_ParseTXT, txt));
        QVERIFY(txt == TNMEA_TXT{});
    }

    // NMEA_ToDouble accepts only the full stop, and rejects a comma even under the German locale.
    // NMEA_FormatFixed never writes "-0.00000". With arguments 3 and 0 it keeps three leading
    // digits, so 1234.5678 becomes "1230". The ADC voltage texts and the MMSI number must come out
    // the same in both locales.
    void numbersKeepTheFullStop() {
        QCOMPARE(NMEA_ToDouble("4807.038").value_or(0), 4807.038);
        QVERIFY(!NMEA_ToDouble("4807,038"));
        QCOMPARE(NMEA_FormatFixed(48.1173, 7, 5), "48.11730");
        QCOMPARE(NMEA_FormatFixed(-0.000001, 7, 5), "0.00000");
        QCOMPARE(NMEA_FormatFixed(1234.5678, 3, 0), "1230");
        TNMEA_ADC adc;
        QVERIFY(
            parseLine(frame("PQMR,RES,ADC,1,2,50,4B,0,0,0,0,0,0,0,23"), nmADC, NMEA_ParseADC, adc));
        QCOMPARE(adc.sIdleVolt, "13 V");
        QCOMPARE(adc.sTxVolt, "12 V");
        TNMEA_MMSI mmsi;
        QVERIFY(parseLine(frame("PQMR,RES,MMSI,211234567"), nmMMSI, NMEA_ParseMMSI, mmsi));
        QCOMPARE(mmsi.iMMSI, 211234567);
    }

    // Two threads each store their own record 2000 times while the main thread reads. Every read
    // must equal the default record or one of the two written ones, never a mix of their fields.
    void infoBoxCopies() {
        TNMEA2_InfoBox box;
        TNMEA_RMC rmc;
        QVERIFY(parseLine(frame("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,,"),
                          nmRMC, NMEA_ParseRMC, rmc));
        // Writers and a reader at once: every read is one whole record.
        TNMEA_RMC other = rmc;
        other.sLat = "other";
        other.iLat = 1;
        auto writer = [&](const TNMEA_RMC& r) {
            for (int i = 0; i < 2000; ++i)
                box.setRMC(r);
        };
        // std::thread copies its arguments, so each writer works on its own copy and the later
        // change to rmc does not race with them.
        std::thread a(writer, rmc);
        std::thread b(writer, other);
        for (int i = 0; i < 2000; ++i) {
            const TNMEA_RMC got = box.RMC();
            QVERIFY(got == TNMEA_RMC{} || got == rmc || got == other);
        }
        a.join();
        b.join();
        // Changing the local record after setRMC must not show through RMC(), so the box holds its
        // own copy.
        rmc.sLat = "changed after copy-in";
        QVERIFY(box.RMC().sLat != rmc.sLat);
    }
};

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestStandardParsers)
#include "tst_standard_parsers.moc"
