// The AIS payload encoder that the simulator and the decoder tests build their traffic with:
// armouring, field layout (checked against public example payloads) and !AIVDM framing.

#include "AisEncoder.h"
#include "codec/NmeaFields.h"
#include "codec/NmeaSentence.h"

#include <QTest>

class TestAisEncoder : public QObject {
    Q_OBJECT

private slots:
    // Rows 39 and 40 sit on either side of the jump in the armouring alphabet: the character after
    // 'W' is '`', not the next ASCII code. Rows 0 and 63 are the two ends of the six-bit range.
    void armourChars_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("armoured");
        QTest::newRow("0") << 0 << "0";
        QTest::newRow("39") << 39 << "W";
        QTest::newRow("40") << 40 << "`";
        QTest::newRow("63") << 63 << "w";
    }
    void armourChars() {
        QFETCH(int, value);
        QFETCH(QString, armoured);
        QCOMPARE(QString(QLatin1Char(AIS_ArmourChar(value))), armoured);
    }

    // Bits run across character boundaries, most significant first; the last character is padded.
    void bitWriter() {
        // The writer packs bits most significant first, so the expected characters can be traced
        // bit by bit: 6 + 4 + 2 + 12 + 1 = 25 bits in all.
        AisBitWriter w;
        w.put(24, 6);       // "H"
        w.putSigned(-1, 4); // 1111
        w.put(1, 2);        // 01 -> 111101 = 61 -> "u"
        w.putText("a@", 2); // 'A' = 1, '@' = 0
        // This lone bit starts the fifth character, and the rest of that character is padding:
        // 100000 = 32, which is armoured as 'P'.
        w.put(1, 1);
        QCOMPARE(w.bitCount(), 25);
        // 25 bits need five characters, which is 30 bits, so five of them are fill.
        QCOMPARE(w.fillBits(), 5);
        QCOMPARE(w.payload(), std::string("Hu10P"));
    }

    // Public example reports, rebuilt from their decoded field values.
    void publicExamples_data() {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("expected");
        {
            // Fields left unset, such as pa here and raim in the second row, must encode to what
            // the public payload carries, so these rows also check the defaults of AisEncMsg1.
            AisEncMsg1 m;
            m.mmsi = 367380120;
            m.navStatus = 0;
            m.rot = 128;
            m.sog = 1;
            m.lon = -73442600;
            m.lat = 22684169;
            m.cog = 2452;
            m.th = 511;
            m.timeStamp = 59;
            m.raim = 1;
            m.slotTimeout = 2;
            m.subMessage = 2190;
            // The payload is built here in the data function; the test slot only compares the two
            // strings.
            QTest::newRow("msg 1")
                << QString::fromStdString(AIS_EncodeMsg1(m).text) << "15NG6V0P01G?cFhE`R2IU?wn28R>";
        }
        {
            AisEncMsg1 m;
            m.mmsi = 371798000;
            m.navStatus = 0;
            m.rot = 129;
            m.sog = 123;
            m.pa = 1;
            m.lon = -74037230;
            m.lat = 29028980;
            m.cog = 2240;
            m.th = 215;
            m.timeStamp = 33;
            m.slotTimeout = 2;
            m.subMessage = 1249;
            QTest::newRow("msg 1 b")
                << QString::fromStdString(AIS_EncodeMsg1(m).text) << "15RTgt0PAso;90TKcjM8h6g208CQ";
        }
    }
    void publicExamples() {
        QFETCH(QString, payload);
        QFETCH(QString, expected);
        QCOMPARE(payload, expected);
    }

    void fillBitsOfEachMessage_data() {
        QTest::addColumn<int>("chars");
        QTest::addColumn<int>("fill");
        QTest::addColumn<int>("actualChars");
        QTest::addColumn<int>("actualFill");
        // The messages are default-constructed, so each row checks only the fixed bit length of
        // its type.
        const AisPayload m1 = AIS_EncodeMsg1({});
        const AisPayload m5 = AIS_EncodeMsg5({});
        const AisPayload m24a = AIS_EncodeMsg24A({});
        const AisPayload m27 = AIS_EncodeMsg27({});
        // The length of message 14 follows its text: 40 bits plus 6 per character gives 94 bits
        // for nine characters, which is 16 characters with 2 fill bits.
        const AisPayload m14 = AIS_EncodeMsg14({0, 0, "SART TEST"});
        // Characters are the bits divided by 6, rounded up; fill is the padding to a whole
        // character. 424 bits need 71 characters (426 bits), so 2 fill bits; 168 and 96 divide
        // evenly, so fill 0.
        QTest::newRow("1: 168 bits") << 28 << 0 << int(m1.text.size()) << m1.fillBits;
        QTest::newRow("5: 424 bits") << 71 << 2 << int(m5.text.size()) << m5.fillBits;
        QTest::newRow("24A: 160 bits") << 27 << 2 << int(m24a.text.size()) << m24a.fillBits;
        QTest::newRow("27: 96 bits") << 16 << 0 << int(m27.text.size()) << m27.fillBits;
        QTest::newRow("14: 40 + 9x6 bits") << 16 << 2 << int(m14.text.size()) << m14.fillBits;
    }
    void fillBitsOfEachMessage() {
        QFETCH(int, chars);
        QFETCH(int, fill);
        QFETCH(int, actualChars);
        QFETCH(int, actualFill);
        QCOMPARE(actualChars, chars);
        QCOMPARE(actualFill, fill);
    }

    // A message 5 splits into two sentences with a sequential id; the fill bits go on the last.
    // The result is the public example pair of this message.
    void vdmSplitting() {
        AisEncMsg5 m;
        m.mmsi = 351759000;
        m.imo = 9134270;
        m.callSign = "3FOF8  "; // this sender pads its texts with spaces, not "@"
        m.shipName = "EVER DIADEM         ";
        m.shipType = 70;
        m.dimA = 225;
        m.dimB = 70;
        m.dimC = 1;
        m.dimD = 31;
        m.epfd = 1;
        m.etaMonth = 5;
        m.etaDay = 15;
        m.etaHour = 14;
        m.etaMinute = 0;
        m.draught = 122;
        m.destination = "NEW YORK            ";
        m.dte = 0;
        // The options give channel 'A', sequential id 1, a flag that is false for a received
        // report, and 60. The first sentence carries 60 payload characters and the second the
        // other 11 of the 71.
        const std::vector<std::string> s = AIS_EncodeVDM(AIS_EncodeMsg5(m), {'A', 1, false, 60});
        QCOMPARE(s.size(), std::size_t(2));
        QCOMPARE(s[0],
                 std::string("!AIVDM,2,1,1,A,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0"
                             "NSQEp6ClRp8,0*1C"));
        // Only the last sentence carries the 2 fill bits; the first one reports 0.
        QCOMPARE(s[1], std::string("!AIVDM,2,2,1,A,88888888880,2*25"));
    }

    // Single sentences carry no sequential id; own-ship reports are !AIVDO; every sentence
    // passes the codec's checksum test and has the seven fields of a VDM sentence.
    void vdmFraming_data() {
        QTest::addColumn<bool>("own");
        QTest::addColumn<char>("channel");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("channelField");
        QTest::newRow("received on A") << false << 'A' << "!AIVDM"
                                       << "A";
        QTest::newRow("own on B") << true << 'B' << "!AIVDO"
                                  << "B";
        // A zero channel yields an empty channel field rather than a character.
        QTest::newRow("no channel") << true << '\0' << "!AIVDO"
                                    << "";
    }
    void vdmFraming() {
        QFETCH(bool, own);
        QFETCH(char, channel);
        QFETCH(QString, address);
        QFETCH(QString, channelField);
        AisEncMsg18 m;
        m.mmsi = 211000001;
        const AisPayload p = AIS_EncodeMsg18(m);
        // The sequential id 7 passed here must not appear in the sentence, because the report fits
        // in one sentence.
        const std::vector<std::string> s = AIS_EncodeVDM(p, {channel, 7, own, 60});
        QCOMPARE(s.size(), std::size_t(1));
        QVERIFY(NMEA_ChecksumOK(s[0]));
        NmeaFields f;
        // The split yields seven fields and the last one is the bare fill "0", so the checksum
        // after '*' is not among them; NMEA_ChecksumOK has already tested it.
        NMEA_SplitFields(s[0], f);
        QCOMPARE(f.size(), std::size_t(7));
        QCOMPARE(QString::fromLatin1(f[0]), address);
        QCOMPARE(QString::fromLatin1(f[1]), "1");
        QCOMPARE(QString::fromLatin1(f[2]), "1");
        QCOMPARE(QString::fromLatin1(f[3]), "");
        QCOMPARE(QString::fromLatin1(f[4]), channelField);
        QCOMPARE(std::string(f[5]), p.text);
        // A message 18 payload ends on a character boundary, so the fill is 0.
        QCOMPARE(QString::fromLatin1(f[6]), "0");
    }
};

QTEST_GUILESS_MAIN(TestAisEncoder)
#include "tst_aisencoder.moc"
