// Framing, checksum, field splitting and both classifiers.
#include "CodecTestUtil.h"
#include "codec/NmeaQuickEval.h"
#include "codec/NmeaSentence.h"

#include <QTest>
#include <cctype>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(TNMEA_Typ)
Q_DECLARE_METATYPE(std::string)

namespace {
// Each field view is copied with its explicit length into a Latin-1 QString, so the views need no
// terminating null and every byte counts. A failing QCOMPARE then prints readable field lists.
QStringList toList(const NmeaFields& fields) {
    QStringList out;
    for (std::size_t i = 0; i < fields.size(); ++i)
        out << QString::fromLatin1(fields[i].data(), qsizetype(fields[i].size()));
    return out;
}
// The same line with its checksum digits in lower case (the body's checksum has a letter).
std::string lowerDigits(std::string line) {
    // The loop starts at size()-2, so only the two characters after '*' change. The cast to
    // unsigned char keeps std::tolower defined for bytes above 0x7F. A line shorter than two
    // characters makes size()-2 wrap to a huge value, and the loop then does not run.
    for (std::size_t i = line.size() - 2; i < line.size(); ++i)
        line[i] = char(std::tolower(static_cast<unsigned char>(line[i])));
    return line;
}
} // namespace

// Runs the NMEA framing and classifying functions against tables of lines. Each pair of a _data
// slot and a slot runs once per row.
class TestNmeaSentence : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a bare body and the complete line with '$', '*' and two upper-case hex
    // digits. For the empty body the XOR of no bytes is 0, so the result is "$*00". 0xE4 ^ 0x80 =
    // 0x64, so 8-bit input still gives exactly two digits with no sign spill. The request row is
    // built through frame(), so it also checks that helper against the library.
    void addChecksum_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("request") << QByteArray("PQMR,GET,MMSI")
                                 << QByteArray(frame("PQMR,GET,MMSI").c_str());
        // 'A' ^ 'B' ^ 'C' = 0x40; "AB" alone gives 0x03: a leading zero digit.
        QTest::newRow("leading zero") << QByteArray("AB") << QByteArray("$AB*03");
        QTest::newRow("letters upper case") << QByteArray("GPRMC,123519,A,4807.038,N,01131.000,E,"
                                                          "022.4,084.4,230394,003.1,W")
                                            << QByteArray("$GPRMC,123519,A,4807.038,N,01131.000,"
                                                          "E,022.4,084.4,230394,003.1,W*6A");
        QTest::newRow("empty body") << QByteArray() << QByteArray("$*00");
        QTest::newRow("8-bit bytes") << QByteArray("\xE4\x80") << QByteArray("$\xE4\x80*64");
    }
    void addChecksum() {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expected);
        // The string_view is built with an explicit size because the body may be empty or hold
        // 8-bit bytes.
        QCOMPARE(NMEA_AddChecksum(std::string_view(body.constData(), body.size())), expected);
        // Round trip: whatever NMEA_AddChecksum produces must pass NMEA_ChecksumOK, so the writer
        // and the checker stay in agreement.
        QVERIFY(NMEA_ChecksumOK(std::string_view(expected.constData(), expected.size())));
    }

    // The rows fix the checker's rules. Only upper-case hex digits match. "$*0" is too short, and
    // "$*00", at four characters, is the shortest line accepted. The byte just before the two
    // digits is neither compared with '*' nor folded into the XOR.
    void checksumOK_data() {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<bool>("ok");
        const std::string good =
            "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A";
        QTest::newRow("good") << good << true;
        // The body's checksum contains a letter, so lowering it makes the digits really differ
        // from the upper-case ones.
        QTest::newRow("lower-case digits") << lowerDigits(frame("PQMR,RES,LED,4")) << false;
        QTest::newRow("wrong digits") << std::string("$PQMR,GET,MMSI*00") << false;
        // frame("PQMR") is "$PQMR*hh", and index 5 is the '*'. Replacing it with '#' still passes,
        // because the XOR runs only from index 1 up to size()-4.
        QTest::newRow("star not examined") << std::string(frame("PQMR").replace(5, 1, "#")) << true;
        QTest::newRow("no checksum") << std::string("$PQMR,GET,MMSI") << false;
        QTest::newRow("too short") << std::string("$*0") << false;
        QTest::newRow("empty") << std::string() << false;
        QTest::newRow("shortest") << std::string("$*00") << true;
    }
    void checksumOK() {
        QFETCH(std::string, line);
        QFETCH(bool, ok);
        QCOMPARE(NMEA_ChecksumOK(line), ok);
    }

    // The rows pin down which talker and address combinations classify. RMC is accepted from GN
    // and GP. GSV is accepted only from GP, so GL and GA give nmNONE_NMEA. TXT needs the AI
    // talker. Any line whose second field is RES is an answer, whatever the address, and the third
    // field must match an answer name exactly. A GET echo, a bad, lower-case or missing checksum,
    // too few fields, a missing start character and lower-case addresses all give nmNONE_NMEA.
    void classify_data() {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<TNMEA_Typ>("typ");
        QTest::newRow("GNRMC") << frame(
                                      "GNRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,,")
                               << nmRMC;
        QTest::newRow("GPRMC") << frame("GPRMC,1,V,,,,,,,,,") << nmRMC;
        QTest::newRow("GPGSV") << frame("GPGSV,3,1,11,03,03,111,00,04,15,270,00") << nmGSV;
        QTest::newRow("GLGSV") << frame("GLGSV,3,1,11,03,03,111,00,04,15,270,00") << nmNONE_NMEA;
        QTest::newRow("GAGSV") << frame("GAGSV,1,1,01,03,03,111,00") << nmNONE_NMEA;
        QTest::newRow("GNGGA") << frame("GNGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,,,,")
                               << nmGGA;
        QTest::newRow("GNGSA") << frame("GNGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1") << nmGSA;
        QTest::newRow("GPGLL") << frame("GPGLL,4916.45,N,12311.12,W,225444,A") << nmGLL;
        QTest::newRow("GPZDA") << frame("GPZDA,201530.00,04,07,2002,00,00") << nmZDA;
        QTest::newRow("AISSD") << frame("AISSD,DABC,NAME@@,1,2,3,4,0,AI") << nmSSD;
        QTest::newRow("AIVSD") << frame("AIVSD,37,,,,,,,,") << nmVSD;
        QTest::newRow("AIVER") << frame("AIVER,1,1,AI,ABC,,123,456,1.0,2.0,0") << nmVER;
        QTest::newRow("AIALR") << frame("AIALR,120000,001,A,V,AIS: Tx malfunction") << nmALR;
        QTest::newRow("AITXT") << frame("AITXT,1,1,21,External EPFS lost") << nmTXT;
        QTest::newRow("GPTXT is not AITXT") << frame("GPTXT,1,1,21,x") << nmNONE_NMEA;
        // VDM and VDO classify only when built with frameAis. The same body under frame() is
        // rejected in the "VDM with $" row, so the start character decides.
        QTest::newRow("VDM") << frameAis("AIVDM,2,1,3,A,55P5TL01VIaAL@7WKO@mBplU@<PDhh,0") << nmVDM;
        QTest::newRow("VDO") << frameAis("AIVDO,1,1,,A,B52K>;h00Fc>jpUlNV@ikwpUoP06,0") << nmVDO;
        QTest::newRow("VDM with $") << frame("AIVDM,1,1,,A,x,0") << nmNONE_NMEA;
        QTest::newRow("MMSI") << frame("PQMR,RES,MMSI,211234567") << nmMMSI;
        QTest::newRow("SM") << frame("PQMR,RES,SM,0,0") << nmSIL;
        QTest::newRow("NINA-ST") << frame("PQMR,RES,NINA-ST,1.2.3.4,a,b,MQTT") << nmWIFIST;
        QTest::newRow("NINA-AP") << frame("PQMR,RES,NINA-AP,1.2.3.4,a,b") << nmWIFIAP;
        QTest::newRow("VER-M") << frame("PQMR,RES,VER-M,a,b,c,d") << nmVERM;
        QTest::newRow("WIFI-SCAN") << frame("PQMR,RES,WIFI-SCAN,1,1,x,-50,WPA2") << nmWIFISCAN;
        QTest::newRow("UBX_MON_HW") << frame("PQMR,RES,UBX_MON_HW,1,2,2,1,0,0") << nmUBX_MON_HW;
        QTest::newRow("VSWR") << frame("PQMR,RES,VSWR,1") << nmVSWR;
        QTest::newRow("unknown answer") << frame("PQMR,RES,HOOK,1") << nmNONE_NMEA;
        QTest::newRow("answer id is exact") << frame("PQMR,RES,MMSIX,1") << nmNONE_NMEA;
        // The RES field takes priority over the address. A line addressed GPRMC with RES in its
        // second field is read as the LED answer, not as RMC.
        QTest::newRow("RES on any address") << frame("XXABC,RES,ANCHOR,100,1,0") << nmANCHOR;
        QTest::newRow("RES beats RMC address") << frame("GPRMC,RES,LED,4") << nmLED;
        QTest::newRow("echoed request") << frame("PQMR,GET,MMSI") << nmNONE_NMEA;
        QTest::newRow("lower-case checksum") << lowerDigits(frame("PQMR,RES,LED,4")) << nmNONE_NMEA;
        QTest::newRow("bad checksum") << std::string("$PQMR,RES,MMSI,211234567*00") << nmNONE_NMEA;
        QTest::newRow("no checksum") << std::string("$PQMR,RES,MMSI,211234567") << nmNONE_NMEA;
        // "$GPRMC,1*hh" splits into only two fields, too few to classify even though the address
        // and checksum are valid.
        QTest::newRow("two fields") << frame("GPRMC,1") << nmNONE_NMEA;
        QTest::newRow("no start") << std::string("GPRMC,1,2,3*00") << nmNONE_NMEA;
        QTest::newRow("empty") << std::string() << nmNONE_NMEA;
        QTest::newRow("start only") << std::string("$") << nmNONE_NMEA;
        QTest::newRow("case-sensitive") << frame("gprmc,1,2,3") << nmNONE_NMEA;
    }
    // The fields are pre-filled with "stale", so leftover content from an earlier call must not
    // sway the result. Both sides go through enumName, so a failure prints names instead of
    // numbers.
    void classify() {
        QFETCH(std::string, line);
        QFETCH(TNMEA_Typ, typ);
        NmeaFields fields;
        fields.append("stale");
        QCOMPARE(enumName(NMEA_Classify(line, fields)), enumName(typ));
    }

    // Splitting rules: fields end at ',' or '*', and whatever follows the last separator is
    // dropped, so the checksum digits never become a field. The final character is never treated
    // as a separator. Splitting still happens when the checksum is wrong. A line without a start
    // character yields no fields at all.
    void fields_data() {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("MMSI answer")
            << frame("PQMR,RES,MMSI,211234567") << QStringList{"$PQMR", "RES", "MMSI", "211234567"};
        // The line ends ",,*hh", so the text between the two commas and the text between the last
        // comma and '*' give the two trailing empty fields.
        QTest::newRow("GSA ends in two empty fields")
            << frame("GPGSA,A,3,04,05,,09,,,,,,,,,2.5,,")
            << QStringList{"$GPGSA", "A", "3", "04", "05", "", "09",  "", "",
                           "",       "",  "",  "",   "",   "", "2.5", "", ""};
        QTest::newRow("text after last separator dropped")
            << std::string("$PQMR,GET,MMSI") << QStringList{"$PQMR", "GET"};
        QTest::newRow("last character never a separator")
            << std::string("$A,B,") << QStringList{"$A"};
        QTest::newRow("bad checksum keeps fields")
            << std::string("$PQMR,RES,SD,LOG*00") << QStringList{"$PQMR", "RES", "SD", "LOG"};
        // A '*' inside the body splits just like a comma. The real checksum '*' at the end then
        // closes the field "c".
        QTest::newRow("star inside splits")
            << frame("PQMR,RES,NINA-AP,1,a*b,c")
            << QStringList{"$PQMR", "RES", "NINA-AP", "1", "a", "b", "c"};
        QTest::newRow("not a sentence") << std::string("PQMR,RES,SD,LOG*00") << QStringList{};
    }
    // The classifier's return value is ignored here; only the fields it leaves behind are
    // compared.
    void fields() {
        QFETCH(std::string, line);
        QFETCH(QStringList, expected);
        NmeaFields fields;
        NMEA_Classify(line, fields);
        QCOMPARE(toList(fields), expected);
    }

    // "$PQMR", "RES" and "ADC" plus 50 numbers make 53 fields. Index 52 holds "49", the last
    // number before '*'.
    void manyFields() {
        // More fields than the inline capacity: the rest go to the heap, nothing is lost.
        std::string body = "PQMR,RES,ADC";
        for (int i = 0; i < 50; ++i)
            body += "," + std::to_string(i);
        const std::string line = frame(body);
        NmeaFields fields;
        QCOMPARE(NMEA_Classify(line, fields), nmADC);
        QCOMPARE(fields.size(), std::size_t(53));
        QCOMPARE(fields[52], std::string_view("49"));
        // Index 53 is one past the end, and it must read as an empty view rather than fail.
        QCOMPARE(fields[53], std::string_view());
        // Reusing the same object for a three-field line must shrink it to 3, so the heap entries
        // from the longer line do not linger.
        NMEA_Classify(frame("GPGGA,1,2"), fields);
        QCOMPARE(fields.size(), std::size_t(3));
    }

    // NMEA_SplitFields does not require a start character, so "PQMR" stays the first field. The
    // "3A" after '*' is dropped as the tail. An empty input must clear the fields left by the
    // first call.
    void splitFieldsAlone() {
        NmeaFields fields;
        NMEA_SplitFields("PQMR,GET,MMSI*3A", fields);
        QCOMPARE(toList(fields), (QStringList{"PQMR", "GET", "MMSI"}));
        NMEA_SplitFields("", fields);
        QVERIFY(fields.empty());
    }

    // Separators and the checksum's bytes at every place of the eight-character words the
    // splitter and the checksum take at once, against doing it one character at a time.
    void splitAndChecksumEveryPlace() {
        // A fixed seed makes every run produce the same 3000 lines, so a failure can be repeated.
        quint32 seed = 99;
        // The alphabet has 15 characters: both start characters, both separators, letters, digits,
        // 0x80, 0xFF and a space. sizeof minus one excludes the terminating null.
        const char alphabet[] = "$!,*AZaz09.-\x80\xff ";
        for (int round = 0; round < 3000; ++round) {
            // Linear congruential step. Unsigned arithmetic wraps modulo 2^32, which is defined
            // behaviour.
            seed = seed * 1664525u + 1013904223u;
            // The top five bits give 0–31 and round % 40 adds 0–39, so lengths run from 0 to 70.
            // That covers the empty line and many word boundaries.
            std::string line(std::size_t(seed >> 27) + std::size_t(round % 40), 'x');
            for (char& c : line) {
                seed = seed * 1664525u + 1013904223u;
                c = alphabet[(seed >> 24) % (sizeof alphabet - 1)];
            }
            std::vector<std::string_view> want;
            std::size_t start = 0;
            // This is the reference splitter. It stops before the last character and never pushes
            // the tail after the last separator, matching the rules in fields_data.
            for (std::size_t i = 0; i + 1 < line.size(); ++i) {
                if (line[i] == ',' || line[i] == '*') {
                    want.push_back(std::string_view(line).substr(start, i - start));
                    start = i + 1;
                }
            }
            NmeaFields fields;
            NMEA_SplitFields(line, fields);
            QCOMPARE(fields.size(), want.size());
            for (std::size_t i = 0; i < want.size(); ++i)
                QCOMPARE(fields[i], want[i]);

            // Below four characters there is no room for a start character, a '*' and two digits.
            // For a four-character line, only index 1 is XORed.
            if (line.size() < 4) continue;
            unsigned sum = 0;
            // The XOR covers index 1 through size()-4. Index size()-3 keeps whatever random
            // character it has, because the checker does not examine it.
            for (std::size_t i = 1; i + 3 < line.size(); ++i)
                sum ^= static_cast<unsigned char>(line[i]);
            const char hex[] = "0123456789ABCDEF";
            line[line.size() - 2] = hex[sum >> 4];
            line[line.size() - 1] = hex[sum & 0x0F];
            QVERIFY(NMEA_ChecksumOK(line));
            // Adding one to the low nibble under the 0x0F mask always gives a different digit, so
            // the line must now fail.
            line[line.size() - 1] = hex[(sum + 1) & 0x0F];
            QVERIFY(!NMEA_ChecksumOK(line));
        }
    }

    // Each row sets the starting Typ, the line, the expected return and the Typ after the call.
    // The VDM fragment count picks nmVDM_M or nmVDM_S. Checksums are not verified, so lines
    // without a checksum or with a bad one still pass. A VDO without a channel is rejected. Lines
    // shorter than 14 characters leave Typ as it was; "$GPRMC,123456" has 13. Among answers only
    // LED and ADC are recognised.
    void quickCheck_data() {
        QTest::addColumn<TNMEA_Typ>("before");
        QTest::addColumn<std::string>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<TNMEA_Typ>("typ");
        QTest::newRow("VDM multi")
            << nmRMC << frameAis("AIVDM,2,1,3,A,55P5TL01VIaAL@7WKO@mBplU@<PDhh,0") << true
            << nmVDM_M;
        QTest::newRow("VDM single")
            << nmRMC << frameAis("AIVDM,1,1,,B,177KQJ5000G?tO`K>RA1wUbN0TKH,0") << true << nmVDM_S;
        QTest::newRow("VDM without checksum")
            << nmRMC << std::string("!AIVDM,1") << true << nmVDM_S;
        QTest::newRow("VDO channel A")
            << nmRMC << frameAis("AIVDO,1,1,,A,B52K>;h00Fc>jp,0") << true << nmVDO;
        QTest::newRow("VDO no channel")
            << nmRMC << frameAis("AIVDO,1,1,,,B52K>;h00Fc>jp,0") << false << nmNONE_NMEA;
        QTest::newRow("VDO short") << nmRMC << std::string("!AIVDO,1") << true << nmVDO;
        QTest::newRow("RMC") << nmVDM << frame("GNRMC,123519,A,4807.038,N") << true << nmRMC;
        QTest::newRow("RMC too short") << nmLED << std::string("$GPRMC,123456") << false << nmLED;
        // "$GPRMC,1234567" is 14 characters: long enough for Typ to be reset to nmNONE_NMEA, but
        // still not accepted as RMC.
        QTest::newRow("RMC too short, 14 chars")
            << nmLED << std::string("$GPRMC,1234567") << false << nmNONE_NMEA;
        QTest::newRow("short keeps typ") << nmADC << std::string("$GPGGA,1,2*0") << false << nmADC;
        // This '!' line is longer than 14 characters and still leaves Typ unchanged, so the length
        // limit for '!' lines differs from the one for '$' lines.
        QTest::newRow("short ! keeps typ")
            << nmADC << std::string("!ABCDEFGHIJKLMNOP") << false << nmADC;
        QTest::newRow("LED") << nmVDM << frame("PQMR,RES,LED,45") << true << nmLED;
        QTest::newRow("ADC") << nmVDM << frame("PQMR,RES,ADC,1,2,3") << true << nmADC;
        QTest::newRow("TXT bad checksum")
            << nmVDM << std::string("$AITXT,1,1,21,text*00") << true << nmTXT;
        QTest::newRow("ALR") << nmVDM << frame("AIALR,120000,001,A,V,x") << true << nmALR;
        QTest::newRow("other answer")
            << nmVDM << frame("PQMR,RES,MMSI,211234567") << false << nmNONE_NMEA;
        QTest::newRow("empty") << nmLED << std::string() << false << nmLED;
    }
    // A new evaluator starts at nmVDM. A 20-character unknown line moves it to nmNONE_NMEA, which
    // shows the reset reaches lines of that length. Typ is then driven to `before` through a real
    // accepted line, or through a fresh object for nmVDM, before the line under test is checked.
    void quickCheck() {
        QFETCH(TNMEA_Typ, before);
        QFETCH(std::string, line);
        QFETCH(bool, ok);
        QFETCH(TNMEA_Typ, typ);
        TNMEA2_QuickEval quick;
        QCOMPARE(quick.Typ(), nmVDM);
        quick.Check(std::string(14, 'x') + "$GPGGA"); // -> nmNONE_NMEA
        QCOMPARE(quick.Typ(), nmNONE_NMEA);
        // Bring Typ to `before` through a real line, then check the line under test.
        if (before == nmVDM) {
            quick = TNMEA2_QuickEval{};
        } else if (before == nmRMC) {
            // The body is long enough to pass the 14-character limit, so Check accepts it and Typ
            // becomes nmRMC.
            QVERIFY(quick.Check(frame("GPRMC,123456789012")));
        } else if (before == nmADC) {
            QVERIFY(quick.Check(frame("PQMR,RES,ADC,1")));
        } else if (before == nmLED) {
            QVERIFY(quick.Check(frame("PQMR,RES,LED,1")));
        }
        QCOMPARE(quick.Typ(), before);
        QCOMPARE(quick.Check(line), ok);
        QCOMPARE(enumName(quick.Typ()), enumName(typ));
    }

    void enumNames() {
        QCOMPARE(enumName(nmVDM), std::string_view("nmVDM"));
        QCOMPARE(enumName(nmWIFISCAN), std::string_view("nmWIFISCAN"));
        QCOMPARE(enumName(nmUBX_MON_HW), std::string_view("nmUBX_MON_HW"));
        QCOMPARE(enumName(nmNONE_NMEA), std::string_view("nmNONE_NMEA"));
        // A value outside the enumeration yields an empty view, not a crash or a made-up name.
        QCOMPARE(enumName(TNMEA_Typ(200)), std::string_view());
    }
};

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestNmeaSentence)
#include "tst_nmea_sentence.moc"
