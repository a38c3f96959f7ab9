// Vocabulary lists and value formatting: every text exact to the character, under a German
// locale so that a locale-aware conversion would show up as a decimal comma.

#include "ais/AisFormat.h"
#include "ais/AisTerms.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QTest>
#include <QTranslator>
#include <clocale>

namespace {

/// Answers a few texts the way the German translation does; every other text stays English.
class TFakeGerman : public QTranslator {
public:
    // No file is loaded, so this override keeps the translator from reporting itself empty.
    bool isEmpty() const override { return false; }
    // The disambiguation and plural arguments are ignored. Only the context and the source text
    // select an answer.
    QString translate(const char* context, const char* source, const char*, int) const override {
        static const QHash<QString, QString> german = {
            {"AisTerms|at anchor", "vor Anker"}, {"AisTerms|Pleasure Craft", "Sportboot"},
            {"AisTerms|n.a.", "k. A."},          {"AisFormat|%1 knots", "%1 kn"},
            {"AisFormat|Mar.", "März"},          {"AisFormat|May", "Mai"},
        };
        // The key joins context and source with '|'. A miss returns a null string, and Qt then
        // keeps the English source text.
        return german.value(QLatin1String(context) + u'|' + QLatin1String(source));
    }
};

} // namespace

class TestAisFormat : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The Qt default locale turns the "Shown" functions German, with a decimal comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The C locale is set as well, so any conversion through the C library would also produce
        // a comma. If that locale is missing, the run only warns and goes on.
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            qWarning("de_DE.UTF-8 is not installed; only the Qt default locale is German");
    }

    void terms_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // Navigational status: 0..14 from the list, everything else "unknown".
        QTest::newRow("status 0") << "nav" << 0 << "under way using engine";
        QTest::newRow("status 3") << "nav" << 3 << "restricted manoeuvrability";
        QTest::newRow("status 8") << "nav" << 8 << "under way sailing";
        QTest::newRow("status 9") << "nav" << 9 << "not specified";
        QTest::newRow("status 13") << "nav" << 13 << "not specified";
        QTest::newRow("status 14") << "nav" << 14 << "SART ACTIVE";
        QTest::newRow("status 15") << "nav" << 15 << "unknown";
        QTest::newRow("status 16") << "nav" << 16 << "unknown";
        QTest::newRow("status -1") << "nav" << -1 << "unknown";
        // Position-fixing device: 0..8, everything else "n.a.".
        QTest::newRow("epfd 0") << "epfd" << 0 << "n.a.";
        QTest::newRow("epfd 3") << "epfd" << 3 << "GPS/GLONASS";
        QTest::newRow("epfd 6") << "epfd" << 6 << "Integr. Nav. System";
        QTest::newRow("epfd 8") << "epfd" << 8 << "Galileo";
        QTest::newRow("epfd 9") << "epfd" << 9 << "n.a.";
        QTest::newRow("epfd 15") << "epfd" << 15 << "n.a.";
        QTest::newRow("epfd -1") << "epfd" << -1 << "n.a.";
        // Ship and cargo types: the boundaries of every run.
        QTest::newRow("type -1") << "ship" << -1 << "Vessel";
        QTest::newRow("type 0") << "ship" << 0 << "Vessel";
        QTest::newRow("type 19") << "ship" << 19 << "Vessel";
        QTest::newRow("type 20") << "ship" << 20 << "WIG";
        QTest::newRow("type 28") << "ship" << 28 << "WIG";
        QTest::newRow("type 29") << "ship" << 29 << "SAR Aircraft";
        QTest::newRow("type 30") << "ship" << 30 << "Vessel Fishing";
        QTest::newRow("type 32") << "ship" << 32 << "Vessel Towing > 200m";
        QTest::newRow("type 36") << "ship" << 36 << "Sailing Vessel";
        QTest::newRow("type 37") << "ship" << 37 << "Pleasure Craft";
        QTest::newRow("type 39") << "ship" << 39 << "Vessel";
        QTest::newRow("type 40") << "ship" << 40 << "High Speed Craft";
        QTest::newRow("type 49") << "ship" << 49 << "High Speed Craft";
        QTest::newRow("type 54") << "ship" << 54 << "Vessel with anti-pollution fac.";
        QTest::newRow("type 57") << "ship" << 57 << "Local Vessel";
        QTest::newRow("type 59") << "ship" << 59 << "Ships according RR Resol. No. 18";
        QTest::newRow("type 69") << "ship" << 69 << "Passenger Ship";
        QTest::newRow("type 70") << "ship" << 70 << "Cargo Ship";
        QTest::newRow("type 71") << "ship" << 71 << "Cargo Ship with dangerous goods";
        QTest::newRow("type 74") << "ship" << 74 << "Cargo Ship with dangerous goods";
        QTest::newRow("type 75") << "ship" << 75 << "Cargo Ship";
        QTest::newRow("type 80") << "ship" << 80 << "Tanker";
        QTest::newRow("type 84") << "ship" << 84 << "Tanker with dangerous goods";
        QTest::newRow("type 89") << "ship" << 89 << "Tanker";
        QTest::newRow("type 90") << "ship" << 90 << "Unknown Vessel";
        QTest::newRow("type 100 (store)") << "ship" << 100 << "Unknown Vessel";
        QTest::newRow("type 101 (store)") << "ship" << 101 << "Unknown Vessel";
        QTest::newRow("type 199") << "ship" << 199 << "Unknown Vessel";
        // Code 200 is a run of its own, between two "Unknown Vessel" runs.
        QTest::newRow("type 200") << "ship" << 200 << "DGLL Vessel";
        QTest::newRow("type 201") << "ship" << 201 << "Unknown Vessel";
        QTest::newRow("type 255") << "ship" << 255 << "Unknown Vessel";
        QTest::newRow("type 256") << "ship" << 256 << "Vessel";
    }
    void terms() {
        QFETCH(QString, list);
        QFETCH(int, code);
        QFETCH(QString, text);
        // The list column picks which lookup is tested. Any value other than "nav" or "epfd" means
        // ship types.
        if (list == "nav")
            QCOMPARE(AIS_NavStatusText(code), text);
        else if (list == "epfd")
            QCOMPARE(AIS_EPFDText(code), text);
        else
            QCOMPARE(AIS_ShipTypeText(code), text);
    }

    // Every code 0..255 selects exactly one run of the ship type table.
    void shipTypeRunsCoverEveryCode() {
        // Each run must start right after the previous one ends, beginning at 0. A gap or an
        // overlap fails at the run where it occurs.
        int expectedFirst = 0;
        for (const TAIS_ShipTypeCodes& run : AIS_ShipTypeCodes) {
            QCOMPARE(run.first, expectedFirst);
            QVERIFY(run.last >= run.first);
            QVERIFY(run.term >= 0 && run.term < int(AIS_ShipTypeTerms.size()));
            expectedFirst = run.last + 1;
        }
        // The last run must end at 255, so the runs cover the full 8-bit range and nothing beyond
        // it.
        QCOMPARE(expectedFirst, 256);
    }

    void values_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // Values are in tenths and always print one decimal place with a point, whatever the
        // locale.
        QTest::newRow("tenths 13") << "tenths" << 13 << "1.3";
        QTest::newRow("tenths 23") << "tenths" << 23 << "2.3";
        QTest::newRow("tenths 5") << "tenths" << 5 << "0.5";
        QTest::newRow("tenths 120") << "tenths" << 120 << "12.0";
        QTest::newRow("tenths 0") << "tenths" << 0 << "0.0";
        QTest::newRow("tenths 123456") << "tenths" << 123456 << "12345.6";
        // The sign survives for magnitudes below one; -5 must read "-0.5", not "0.5".
        QTest::newRow("tenths -5") << "tenths" << -5 << "-0.5";
        QTest::newRow("tenths -123") << "tenths" << -123 << "-12.3";
        QTest::newRow("cog 3599") << "cog" << 3599 << QString::fromUtf8("359.9°");
        QTest::newRow("cog 0") << "cog" << 0 << QString::fromUtf8("0.0°");
        // A course of 3600 or more means "not available" and prints as "-", as do speed 1023,
        // heading 511 and draught 0 below.
        QTest::newRow("cog 3600") << "cog" << 3600 << "-";
        QTest::newRow("cog 4095") << "cog" << 4095 << "-";
        QTest::newRow("sog 1022") << "sog" << 1022 << "102.2 knots";
        QTest::newRow("sog 0") << "sog" << 0 << "0.0 knots";
        QTest::newRow("sog 1023") << "sog" << 1023 << "-";
        QTest::newRow("th 510") << "th" << 510 << QString::fromUtf8("510°");
        QTest::newRow("th 0") << "th" << 0 << QString::fromUtf8("0°");
        QTest::newRow("th 511") << "th" << 511 << "-";
        QTest::newRow("draught 0") << "draught" << 0 << "-";
        QTest::newRow("draught 45") << "draught" << 45 << "4.5 m";
        QTest::newRow("draught 255") << "draught" << 255 << "25.5 m";
        // Positions are in 1/10000 minute, so 90° is 90 × 60 × 10000 = 54000000. A latitude beyond
        // ±90°, such as 54600000 (91°), is "n.a.".
        QTest::newRow("lat na") << "lat" << 54600000 << "n.a.";
        QTest::newRow("lat 30' S") << "lat" << -300000 << QString::fromUtf8("00° 30.0000' S");
        // The value goes through decimal degrees rounded to six places. 50000 / 600000 =
        // 0.0833333…°, rounded to 0.083333°, is 4.99998', and the minutes are cut, not rounded, to
        // 04.9999'.
        QTest::newRow("lat 5' S, six-decimal step")
            << "lat" << -50000 << QString::fromUtf8("00° 04.9999' S");
        QTest::newRow("lat 5' N, six-decimal step")
            << "lat" << 50000 << QString::fromUtf8("00° 04.9999' N");
        QTest::newRow("lat 0") << "lat" << 0 << QString::fromUtf8("00° 00.0000' N");
        QTest::newRow("lat 90 N") << "lat" << 54000000 << QString::fromUtf8("90° 00.0000' N");
        QTest::newRow("lat 90 S") << "lat" << -54000000 << QString::fromUtf8("90° 00.0000' S");
        QTest::newRow("lat just above 90") << "lat" << 54000001 << "n.a.";
        QTest::newRow("lat 48.5 N") << "lat" << 29100000 << QString::fromUtf8("48° 30.0000' N");
        // The smallest step keeps its sign. -1 is 0.0000017°, which rounds to 0.000002° and gives
        // 0.00012', shown as 00.0001' S.
        QTest::newRow("lat 1/10000 minute S") << "lat" << -1 << QString::fromUtf8("00° 00.0001' S");
        QTest::newRow("lon 8.2 W") << "lon" << -4920000 << QString::fromUtf8("008° 12.0000' W");
        // Longitudes print three degree digits and accept exactly ±180°; one unit past -180° (the
        // next row but one) is already "n.a.".
        QTest::newRow("lon 180 E") << "lon" << 108000000 << QString::fromUtf8("180° 00.0000' E");
        QTest::newRow("lon 180 W") << "lon" << -108000000 << QString::fromUtf8("180° 00.0000' W");
        QTest::newRow("lon na") << "lon" << 108600000 << "n.a.";
        QTest::newRow("lon just below -180") << "lon" << -108000001 << "n.a.";
        // The most negative int must come out as "n.a." like any other value out of range.
        QTest::newRow("lon int min") << "lon" << std::numeric_limits<int>::min() << "n.a.";
        // 6205000 is 6000000 (10°) plus 205000, which is 20.5 minutes.
        QTest::newRow("lon 10 E 20.5'") << "lon" << 6205000 << QString::fromUtf8("010° 20.5000' E");
    }
    void values() {
        QFETCH(QString, function);
        QFETCH(int, value);
        QFETCH(QString, text);
        QString got;
        if (function == "tenths")
            got = AIS_TenthsText(value);
        else if (function == "cog")
            got = AIS_COGText(value);
        else if (function == "sog")
            got = AIS_SOGText(value);
        else if (function == "th")
            got = AIS_THText(value);
        else if (function == "draught")
            got = AIS_DraughtText(value);
        else if (function == "lat")
            got = AIS_LatIntText(value);
        else
            got = AIS_LonIntText(value);
        QCOMPARE(got, text);
    }

    void degreeTexts_data() {
        QTest::addColumn<bool>("latitude");
        QTest::addColumn<QString>("degrees");
        QTest::addColumn<QString>("text");
        QTest::newRow("48.5 N") << true << "48.5" << QString::fromUtf8("48° 30.0000' N");
        QTest::newRow("8.2 W exact")
            << false << "-8.200000" << QString::fromUtf8("008° 12.0000' W");
        QTest::newRow("8.2 W short") << false << "-8.2" << QString::fromUtf8("008° 12.0000' W");
        QTest::newRow("truncated, not rounded")
            << true << "12.3456789" << QString::fromUtf8("12° 20.7407' N");
        // The minutes are cut to four places, not rounded: 0.0166666 × 60 = 0.999996', shown as
        // 00.9999', not 01.0000'.
        QTest::newRow("just below a minute")
            << true << "0.0166666" << QString::fromUtf8("00° 00.9999' N");
        QTest::newRow("long fraction exact")
            << true << "0.01666666666666666666666667" << QString::fromUtf8("00° 01.0000' N");
        QTest::newRow("integer") << false << "7" << QString::fromUtf8("007° 00.0000' E");
        QTest::newRow("plus sign") << false << "+7.5" << QString::fromUtf8("007° 30.0000' E");
        QTest::newRow("leading point") << true << ".5" << QString::fromUtf8("00° 30.0000' N");
        // The hemisphere follows the value, not the minus sign, so negative zero is north.
        QTest::newRow("minus zero is north")
            << true << "-0.000000" << QString::fromUtf8("00° 00.0000' N");
        // The text functions do not range-check a latitude, unlike AIS_LatIntText, which rejects
        // anything beyond ±90°.
        QTest::newRow("three-digit latitude kept")
            << true << "123.25" << QString::fromUtf8("123° 15.0000' N");
        QTest::newRow("not a number") << true << "n.a."
                                      << "n.a.";
        QTest::newRow("empty") << true << ""
                               << "n.a.";
        QTest::newRow("sign only") << false << "-"
                                   << "n.a.";
        // The parser takes only a decimal point, even though the locale here is German.
        QTest::newRow("decimal comma") << true << "48,5"
                                       << "n.a.";
        QTest::newRow("two points") << false << "1.2.3"
                                    << "n.a.";
    }
    void degreeTexts() {
        QFETCH(bool, latitude);
        QFETCH(QString, degrees);
        QFETCH(QString, text);
        QCOMPARE(latitude ? AIS_LatText(degrees) : AIS_LonText(degrees), text);
    }

    // The positions of the messages go from 1/10000 minute straight to the text; it must be
    // the text of the decimal degrees (rounded to six places) that AIS_LatText and AIS_LonText
    // make, for values all over the range and around every rounding step near zero.
    void intPositionsAsDecimalDegrees() {
        // The values -2000..2000 cover every rounding step near zero, where one unit is less than
        // a micro-degree.
        QList<int> values;
        for (int v = -2000; v <= 2000; ++v)
            values << v;
        // Fixed seed and constants, so every run tests the same pseudo-random values.
        quint32 seed = 4711;
        for (int i = 0; i < 20000; ++i) {
            seed = seed * 1664525u + 1013904223u;
            // The remainder spans 0..216000000, so the values run from -108000000 to 108000000,
            // that is ±180°.
            values << int(seed % 216000001u) - 108000000;
        }
        values << 54000000 << -54000000 << 108000000 << -108000000 << 600000 << -600000;
        for (const int v : values) {
            const qint64 absV = v < 0 ? -qint64(v) : qint64(v);
            // This gives millionths of a degree, rounded to the nearest: v / 600000 degrees is 5v
            // / 3 millionths, and adding 1 before dividing by 3 rounds to the nearest. Example: v
            // = 1 gives (5 + 1) / 3 = 2, the string "0.000002".
            const qint64 micro = (absV * 5 + 1) / 3;
            const QString degrees = QStringLiteral("%1%2.%3")
                                        .arg(v < 0 ? "-" : "")
                                        .arg(micro / 1000000)
                                        .arg(micro % 1000000, 6, 10, QChar(u'0'));
            // Latitude is compared only within ±90°, because beyond that AIS_LatIntText answers
            // "n.a.".
            if (qAbs(qint64(v)) <= 54000000) QCOMPARE(AIS_LatIntText(v), AIS_LatText(degrees));
            QCOMPARE(AIS_LonIntText(v), AIS_LonText(degrees));
        }
    }

    void decimalText() {
        // The extremes of qint64 are included; the most negative one has no positive counterpart,
        // and the text must still equal QString::number.
        for (const qint64 v :
             {qint64(0), qint64(7), qint64(-7), qint64(1073741823), qint64(-128),
              std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()})
            QCOMPARE(AIS_DecimalText(v), QString::number(v));
    }

    // The window's texts: the decimal point of the locale, the units and words of the loaded
    // translation. The texts for files stay English with a full stop all the same.
    void shownTexts() {
        // 48 × 600000 + 300000 = 29100000.
        const int lat = 48 * 600000 + 300000; // 48° 30' N
        // Before any translator is installed, the shown texts take the German decimal comma but
        // keep the English words and units.
        QCOMPARE(AIS_SOGShown(123), QStringLiteral("12,3 knots"));
        QCOMPARE(AIS_SOGShown(1023), QStringLiteral("-"));
        QCOMPARE(AIS_COGShown(3599), QStringLiteral("359,9°"));
        QCOMPARE(AIS_DraughtShown(45), QStringLiteral("4,5 m"));
        QCOMPARE(AIS_TenthsShown(-5), QStringLiteral("-0,5"));
        QCOMPARE(AIS_LatIntShown(lat), QStringLiteral("48° 30,0000' N"));
        QCOMPARE(AIS_LonShown(u"-8.2"), QStringLiteral("008° 12,0000' W"));
        QCOMPARE(AIS_NavStatusShown(1), QStringLiteral("at anchor"));
        // Without a translation, the ETA text passes through unchanged.
        QCOMPARE(AIS_ETAShown("5. Mar. 7:05 UTC"), QStringLiteral("5. Mar. 7:05 UTC"));

        // The translator lives on the stack, so it must be removed before this function returns.
        TFakeGerman german;
        QCoreApplication::installTranslator(&german);
        QCOMPARE(AIS_NavStatusShown(1), QStringLiteral("vor Anker"));
        QCOMPARE(AIS_ShipTypeShown(37), QStringLiteral("Sportboot"));
        QCOMPARE(AIS_EPFDShown(99), QStringLiteral("k. A."));
        QCOMPARE(AIS_SOGShown(123), QStringLiteral("12,3 kn"));
        // Month names in the ETA text are translated. The two spaces after "May" become one in
        // "Mai", so the width of the English text is not kept.
        QCOMPARE(AIS_ETAShown("5. Mar. 7:05 UTC"), QStringLiteral("5. März 7:05 UTC"));
        QCOMPARE(AIS_ETAShown("31. May  23:59 UTC"), QStringLiteral("31. Mai 23:59 UTC"));
        QCOMPARE(AIS_ETAShown("-. - -:- UTC"), QStringLiteral("-. - -:- UTC"));
        // The "Text" functions stay English with a point even while the translator is installed.
        QCOMPARE(AIS_NavStatusText(1), QStringLiteral("at anchor"));
        QCOMPARE(AIS_SOGText(123), QStringLiteral("12.3 knots"));
        QCOMPARE(AIS_LatIntText(lat), QStringLiteral("48° 30.0000' N"));
        QCoreApplication::removeTranslator(&german);
    }

    // In an English window the shown texts are the file texts, to the byte.
    void shownTextsInEnglish() {
        // A default-constructed QLocale holds the current default, the German one from
        // initTestCase, which is restored at the end for the tests that follow.
        const QLocale german;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        for (int v : {0, 5, 123, 1022, 3599})
            QCOMPARE(AIS_SOGShown(v), AIS_SOGText(v));
        for (int v : {0, 5, 1234, 3599})
            QCOMPARE(AIS_COGShown(v), AIS_COGText(v));
        for (int v : {-29100000, 0, 29100000})
            QCOMPARE(AIS_LatIntShown(v), AIS_LatIntText(v));
        // Codes from -1 to 259 also cover every out-of-range fallback of the three lists.
        for (int code = -1; code < 260; ++code) {
            QCOMPARE(AIS_ShipTypeShown(code), AIS_ShipTypeText(code));
            QCOMPARE(AIS_NavStatusShown(code), AIS_NavStatusText(code));
            QCOMPARE(AIS_EPFDShown(code), AIS_EPFDText(code));
        }
        // Month 0, the "not available" month, is included.
        for (int month = 0; month <= 12; ++month)
            QCOMPARE(AIS_ETAShown(AIS_ETAText(month, 5, 7, 5)), AIS_ETAText(month, 5, 7, 5));
        QLocale::setDefault(german);
    }

    void eta_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("text");
        QTest::newRow("example") << 3 << 5 << 7 << 5 << "5. Mar. 7:05 UTC";
        // Month 0, day 0, hour 24 and minute 60 each mean "not available" and print as "-".
        QTest::newRow("not available") << 0 << 0 << 24 << 60 << "-. - -:- UTC";
        // The month field is as wide as the four-character names with a full stop, so the
        // three-letter "May" is followed by an extra space.
        QTest::newRow("May has two spaces") << 5 << 31 << 23 << 59 << "31. May  23:59 UTC";
        // A month past 12 prints as "-" while the other fields still show.
        QTest::newRow("month 13") << 13 << 1 << 0 << 0 << "1. - 0:00 UTC";
        QTest::newRow("December") << 12 << 24 << 18 << 10 << "24. Dec. 18:10 UTC";
        // Day 32 is out of range and prints as "-.", but the month still shows.
        QTest::newRow("day 32") << 1 << 32 << 12 << 30 << "-. Jan. 12:30 UTC";
        // Minutes are padded to two digits; the hour is not padded.
        QTest::newRow("minute 9") << 6 << 1 << 0 << 9 << "1. Jun. 0:09 UTC";
        // An hour of 31 and a minute of 63 are both out of range, and the time prints as "-:-".
        QTest::newRow("minute 63") << 6 << 1 << 31 << 63 << "1. Jun. -:- UTC";
        QTest::newRow("negative fields") << -1 << -1 << -1 << -1 << "-. - -:- UTC";
    }
    void eta() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, text);
        QCOMPARE(AIS_ETAText(month, day, hour, minute), text);
    }
};

QTEST_GUILESS_MAIN(TestAisFormat)
#include "tst_aisformat.moc"
