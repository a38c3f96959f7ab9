// AIS payload decoding: message typing, the summary AIS_Decode gives the target store, the
// per-message records of the sent-data page, the text rules, and payloads that end too early.
// Payloads are built with the encoder, so every case states its field values; a few public
// example sentences check the bit layout against real traffic.

#include "AisEncoder.h"
#include "ais/AisBitReader.h"
#include "ais/AisCodec.h"
#include "ais/AisMessages.h"
#include "ais/AisSummary.h"
#include "codec/NavUnits.h"

#include <QLocale>
#include <QTest>
#include <algorithm>
#include <clocale>
#include <memory>
#include <random>
#include <type_traits>

// Registering the summary and std::string as metatypes lets them serve as QTest data columns and
// be read back with QFETCH.
Q_DECLARE_METATYPE(TAIS_ShipMsg)
Q_DECLARE_METATYPE(std::string)

namespace {

/// One line per field, so a failed comparison shows which field differs.
template <class Rec> QString dump(const Rec& rec) {
    // forEachField visits each field with its name. Texts are quoted so padding spaces show in a
    // failed comparison, numbers are written with QString::number, and any other field is taken as
    // a nested record and dumped recursively.
    QString out;
    rec.forEachField([&out](const char* name, const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, QString>)
            out += QString::fromLatin1(name) + "=\"" + value + "\"\n";
        else if constexpr (std::is_arithmetic_v<T>)
            out += QString::fromLatin1(name) + "=" + QString::number(value) + "\n";
        else
            out += QString::fromLatin1(name) + "{" + dump(value) + "}\n";
    });
    return out;
}

// Each wrapper returns only the armoured payload text of the encoder's result.
std::string p1(const AisEncMsg1& m) {
    return AIS_EncodeMsg1(m).text;
}
std::string p5(const AisEncMsg5& m) {
    return AIS_EncodeMsg5(m).text;
}
std::string p18(const AisEncMsg18& m) {
    return AIS_EncodeMsg18(m).text;
}
std::string p24a(const AisEncMsg24A& m) {
    return AIS_EncodeMsg24A(m).text;
}
std::string p24b(const AisEncMsg24B& m) {
    return AIS_EncodeMsg24B(m).text;
}
std::string p27(const AisEncMsg27& m) {
    return AIS_EncodeMsg27(m).text;
}

/// A payload of `chars` characters whose first six bits are `type` and the rest zero.
std::string typeOnly(int type, int chars) {
    // For example, typeOnly(19, 52) writes 52 × 6 = 312 bits: six type bits, then 306 zeros.
    // Length rules of the decoder see the character count only.
    AisBitWriter w;
    w.put(std::uint32_t(type), 6);
    w.put(0, chars * 6 - 6);
    return w.payload();
}

/// A Class A report under way at 48.5 N, 10 W (the longitude in two's complement).
AisEncMsg1 classA(int type = 1) {
    // Positions are in 1/10000 minute: −6000000 / 600000 = −10° and 29100000 / 600000 = 48.5°.
    // Speed 123 is 12.3 kn, course 2345 is 234.5°, status 5 is "moored", and heading 400 is out of
    // range on purpose.
    AisEncMsg1 m;
    m.type = type;
    m.mmsi = 211234560;
    m.navStatus = 5;
    m.sog = 123;
    m.lon = -6000000;
    m.lat = 29100000;
    m.cog = 2345;
    m.th = 400;
    return m;
}

AisEncMsg18 classB() {
    // 6205000 / 600000 = 10° 20.5′ E and −300000 is 30′ S. Speed 1022 is the highest value still
    // shown as a speed, and heading 400 becomes 511 in the summary.
    AisEncMsg18 m;
    m.mmsi = 211000002;
    m.sog = 1022;
    m.lon = 6205000;
    m.lat = -300000;
    m.cog = 1237;
    m.th = 400;
    return m;
}

AisEncMsg5 static5() {
    // The summary's dimensions are A + B = 100 and C + D = 9. The ETA is 5 March at 07:05, and
    // draught 45 passes through as a number.
    AisEncMsg5 m;
    m.mmsi = 244000005;
    m.imo = 9134270;
    m.callSign = "PD1AB";
    m.shipName = "KORA ONE";
    m.shipType = 37;
    m.dimA = 20;
    m.dimB = 80;
    m.dimC = 4;
    m.dimD = 5;
    m.epfd = 3;
    m.etaMonth = 3;
    m.etaDay = 5;
    m.etaHour = 7;
    m.etaMinute = 5;
    m.draught = 45;
    m.destination = "HAMBURG";
    return m;
}

TAIS_ShipMsg position(std::uint8_t id, int mmsi, int nav, int sog, int lon, int lat, int cog,
                      int th) {
    // Sets only the position fields of a summary; every other field keeps its default, as the
    // decoder must leave it for position reports.
    TAIS_ShipMsg s;
    s.iMsgID = id;
    s.iMMSI = mmsi;
    s.iNavStatus = nav;
    s.iSOG = sog;
    s.iLon = lon;
    s.iLat = lat;
    s.iCOG = cog;
    s.iTH = th;
    return s;
}

QString spaces(int n) {
    // The decoders pad texts to their full field width, so the expected texts are written as the
    // text plus spaces.
    return QString(n, u' ');
}

/// 1 when the decoder took the payload, 0 when it refused it and left the record cleared, -1
/// when it refused it but left something in the record.
template <class Rec> int outcome(bool (*decode)(std::string_view, Rec&), std::string_view p) {
    // 99 marks the record as used. A refusing decoder must reset it, which the comparison with a
    // default record below detects as 0 rather than −1.
    Rec r;
    r.iMMSI = 99; // must be cleared by a refusal
    if (decode(p, r)) return 1;
    return r == Rec{} ? 0 : -1;
}

} // namespace

class TestAisDecode : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Under a German locale a formatter that follows the locale would write a decimal comma.
        // The expected texts use a dot, so decoding must not depend on the locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Without that system locale only the C library's formatting stays at the default; the run
        // goes on with a warning instead of failing.
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            qWarning("de_DE.UTF-8 is not installed; only the Qt default locale is German");
    }

    void sixBit_data() {
        QTest::addColumn<char>("c");
        QTest::addColumn<int>("value");
        // The value is c − 48, less another 8 when that exceeds 40, kept to six bits. 'X' gives 88
        // − 48 = 40, ',' gives 44 − 48 = −4 → 60, and byte 0xFF taken unsigned gives 255 − 48 − 8
        // = 199 → 7.
        QTest::newRow("0") << '0' << 0;
        QTest::newRow("W") << 'W' << 39;
        QTest::newRow("`") << '`' << 40;
        QTest::newRow("w") << 'w' << 63;
        QTest::newRow("X, outside the set") << 'X' << 40;
        QTest::newRow("comma, outside the set") << ',' << 60;
        QTest::newRow("byte 0xFF") << char(0xFF) << 7;
    }
    void sixBit() {
        QFETCH(char, c);
        QFETCH(int, value);
        QCOMPARE(AIS_SixBit(c), value);
    }

    void sixBitChar_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<char>("c");
        // Values 0–31 map to '@'…'_' (value + 64), and values 32–63 map to ' '…'?' (the value
        // itself as a character).
        QTest::newRow("0") << 0 << '@';
        QTest::newRow("1") << 1 << 'A';
        QTest::newRow("26") << 26 << 'Z';
        QTest::newRow("31") << 31 << '_';
        QTest::newRow("32") << 32 << ' ';
        QTest::newRow("38") << 38 << '&';
        QTest::newRow("48") << 48 << '0';
        QTest::newRow("63") << 63 << '?';
    }
    void sixBitChar() {
        QFETCH(int, value);
        QFETCH(char, c);
        QCOMPARE(AIS_SixBitChar(value), c);
    }

    // Fields across character boundaries; bits past the end read as zeros.
    void bitReader_data() {
        QTest::addColumn<std::string>("payload");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("len");
        QTest::addColumn<uint>("value");
        QTest::newRow("whole first character") << std::string("w0") << 0 << 6 << 63u;
        // "w0" is the bits 111111 000000, so six bits from bit 3 are 111000 = 56. "P" is 32 =
        // 100000. For "ww", bits 9–14 are three set bits and three past the end: 111000 = 56.
        QTest::newRow("across two characters") << std::string("w0") << 3 << 6 << 56u;
        QTest::newRow("one bit") << std::string("P0") << 0 << 1 << 1u;
        QTest::newRow("32 bits") << std::string("wwwwww") << 2 << 32 << 0xFFFFFFFFu;
        QTest::newRow("half past the end") << std::string("ww") << 9 << 6 << 56u;
        QTest::newRow("wholly past the end") << std::string("ww") << 12 << 6 << 0u;
        QTest::newRow("empty payload") << std::string() << 0 << 30 << 0u;
    }
    void bitReader() {
        QFETCH(std::string, payload);
        QFETCH(int, start);
        QFETCH(int, len);
        QFETCH(uint, value);
        const AisBitReader r(payload);
        QCOMPARE(r.u(std::size_t(start), len), value);
        // has(n) is true exactly while n bits fit into the payload's six bits per character.
        QCOMPARE(r.has(payload.size() * 6), true);
        QCOMPARE(r.has(payload.size() * 6 + 1), false);
    }

    // Every field of every length at every start, against reading the bits one by one, on
    // payloads shorter and longer than what the reader unpacks ahead (multi-sentence messages).
    void bitReaderEveryField() {
        for (const std::size_t chars : {0u, 1u, 5u, 11u, 28u, 71u, 85u, 86u, 87u, 100u, 170u}) {
            std::string payload;
            // A fixed linear congruential generator makes the same payloads on every run. Its top
            // six bits give v in 0–63, armoured as '0' + v below 40 and v + 56 above, the inverse
            // of AIS_SixBit.
            quint32 seed = 77u + quint32(chars);
            for (std::size_t k = 0; k < chars; ++k) {
                seed = seed * 1664525u + 1013904223u;
                const int v = int(seed >> 26);
                payload += char(v < 40 ? v + 48 : v + 56);
            }
            // The reference reads a single bit from its character, most significant first, and
            // returns zero past the end, the behaviour the reader must match.
            const auto bit = [&payload](std::size_t at) -> std::uint32_t {
                const std::size_t k = at / 6;
                return k < payload.size() ? (AIS_SixBit(payload[k]) >> (5 - at % 6)) & 1 : 0;
            };
            const AisBitReader r(payload);
            // Starts run 40 bits past the end and lengths include 0, so zero-length reads and
            // reads wholly beyond the payload are both checked.
            for (std::size_t start = 0; start < chars * 6 + 40; ++start) {
                for (int len = 0; len <= 32; ++len) {
                    std::uint32_t want = 0;
                    for (int b = 0; b < len; ++b)
                        want = want << 1 | bit(start + std::size_t(b));
                    // QFAIL with the position is used instead of QCOMPARE, so a failure names the
                    // length, start and width that differ.
                    if (r.u(start, len) != want)
                        QFAIL(qPrintable(QStringLiteral("%1 chars, bit %2, %3 bits")
                                             .arg(chars)
                                             .arg(start)
                                             .arg(len)));
                }
            }
        }
    }

    void msgType_data() {
        QTest::addColumn<std::string>("payload");
        QTest::addColumn<int>("type");
        QTest::newRow("empty") << std::string() << 0;
        // A payload is typed only from 8 characters on; a shorter one gives 0 even with a valid
        // type character.
        QTest::newRow("7 characters starting with 1") << std::string("1000000") << 0;
        QTest::newRow("8 characters starting with 1") << std::string("10000000") << 1;
        QTest::newRow("type 63") << std::string("w0000000") << 63;
        QTest::newRow("msg 5") << p5(static5()) << 5;
        // Type 24 is split by its part number in bits 38–39, and only bit 39 decides: parts 0 and
        // 2 give 240 (A), parts 1 and 3 give 241 (B).
        QTest::newRow("24 part 0 -> A") << p24a({0, 1, 0, "X"}) << 240;
        QTest::newRow("24 part 1 -> B") << p24a({0, 1, 1, "X"}) << 241;
        QTest::newRow("24 part 2 -> A") << p24a({0, 1, 2, "X"}) << 240;
        QTest::newRow("24 part 3 -> B, whatever bit 38") << p24a({0, 1, 3, "X"}) << 241;
        // 'H' is 24, and character 6 covers bits 36–41: '4' (000100) sets bit 39, while '8'
        // (001000) sets bit 38.
        QTest::newRow("24 of 8 characters, bit 39 set") << std::string("H0000040") << 241;
        QTest::newRow("24 of 8 characters, bit 38 set") << std::string("H0000080") << 240;
    }
    void msgType() {
        QFETCH(std::string, payload);
        QFETCH(int, type);
        QCOMPARE(AIS_GetMsgType(payload), type);
    }

    // The summary the target store receives, one row per rule.
    void summary_data() {
        QTest::addColumn<std::string>("payload");
        QTest::addColumn<TAIS_ShipMsg>("expected");
        // A default summary, expected for every payload that is refused or of a type the summary
        // does not cover.
        const TAIS_ShipMsg none;

        QTest::newRow("msg 1, 10 W in two's complement, heading 400 kept")
            << p1(classA(1)) << position(1, 211234560, 5, 123, -6000000, 29100000, 2345, 400);
        // Types 2 and 3 are reported with id 1 and otherwise decoded like type 1.
        QTest::newRow("msg 2 -> id 1")
            << p1(classA(2)) << position(1, 211234560, 5, 123, -6000000, 29100000, 2345, 400);
        QTest::newRow("msg 3 -> id 1")
            << p1(classA(3)) << position(1, 211234560, 5, 123, -6000000, 29100000, 2345, 400);
        {
            AisEncMsg1 m = classA();
            // 181° × 600000 = 108600000 and 91° × 600000 = 54600000 are the not-available codes.
            // They become AIS_NA_LON/LAT, while speed 1023, course 3600 and heading 511 pass
            // through as numbers.
            m.lon = 108600000; // 181 degrees
            m.lat = 54600000;  // 91 degrees
            m.sog = 1023;
            m.cog = 3600;
            m.th = 511;
            QTest::newRow("msg 1, all not available")
                << p1(m) << position(1, 211234560, 5, 1023, AIS_NA_LON, AIS_NA_LAT, 3600, 511);
            // Any longitude or latitude beyond the valid range is also reported as not available,
            // course 4095 is folded to 3600, and heading 510 is kept as sent.
            m.lon = 130000000; // between 181 degrees and the sign bit: -230 degrees
            m.lat = 60000000;  // -123.7 degrees
            m.cog = 4095;
            m.th = 510;
            QTest::newRow("msg 1, beyond 181 degrees and course 4095")
                << p1(m) << position(1, 211234560, 5, 1023, AIS_NA_LON, AIS_NA_LAT, 3600, 510);
            // The negative limits −180° and −90° are valid; one unit above +180° or +90° is not.
            m.lon = -108000000;
            m.lat = -54000000;
            m.sog = 1022;
            m.cog = 3599;
            m.th = 359;
            QTest::newRow("msg 1, 180 W and 90 S are valid")
                << p1(m) << position(1, 211234560, 5, 1022, -108000000, -54000000, 3599, 359);
            m.lon = 108000001;
            m.lat = 54000001;
            QTest::newRow("msg 1, one unit past 180 E / 90 N")
                << p1(m) << position(1, 211234560, 5, 1022, AIS_NA_LON, AIS_NA_LAT, 3599, 359);
        }
        {
            AisEncMsg18 m = classB();
            // For type 18 the navigation status is always 0. A heading above 359 becomes 511,
            // while speeds 1022 and 1023 pass through unchanged.
            QTest::newRow("msg 18, speed 1022 kept, heading 400 -> 511")
                << p18(m) << position(18, 211000002, 0, 1022, 6205000, -300000, 1237, 511);
            m.sog = 1023;
            m.th = 359;
            QTest::newRow("msg 18, speed 1023, heading 359")
                << p18(m) << position(18, 211000002, 0, 1023, 6205000, -300000, 1237, 359);
            m.th = 360;
            QTest::newRow("msg 18, heading 360 -> 511")
                << p18(m) << position(18, 211000002, 0, 1023, 6205000, -300000, 1237, 511);
        }
        {
            AisEncMsg27 m;
            m.mmsi = 211000027;
            m.navStatus = 1;
            // Type 27 uses 1/10 minute, so −600 / 600 = −1°. The summary scales positions by 1000
            // to the 1/10000-minute units of type 1, and speed and course in whole units by 10: 62
            // → 620, 359 → 3590. The heading is always 0.
            m.lon = -600;  // 1 degree west, 1/10 minute
            m.lat = -3000; // 5 degrees south
            m.sog = 62;
            m.cog = 359;
            QTest::newRow("msg 27, west and south, x1000")
                << p27(m) << position(27, 211000027, 1, 620, -600000, -3000000, 3590, 0);
            m.lon = 108600; // 181 degrees
            m.lat = 54600;  // 91 degrees
            // Speed 63 becomes 1023, course 360 becomes 3600, and 181° and 91° become the
            // not-available codes.
            m.sog = 63;
            m.cog = 360;
            QTest::newRow("msg 27, not available")
                << p27(m) << position(27, 211000027, 1, 1023, AIS_NA_LON, AIS_NA_LAT, 3600, 0);
            m.lon = 108000;
            m.lat = 54000;
            QTest::newRow("msg 27, 180 E / 90 N")
                << p27(m) << position(27, 211000027, 1, 1023, 108000000, 54000000, 3600, 0);
        }
        {
            TAIS_ShipMsg s;
            s.iMsgID = 5;
            s.iMMSI = 244000005;
            s.sIMO = "9134270";
            // The call sign is padded to 7 characters and the name and destination to 20. The
            // dimensions are 20 + 80 and 4 + 5, the IMO number is shown as text, and the draught
            // stays a number.
            s.sCallSign = "PD1AB  ";
            s.sShipName = "KORA ONE" + spaces(12);
            s.iShipsType = 37;
            s.Dimension = {"100", "9"};
            s.iGNSS = 3;
            s.sETA = "5. Mar. 7:05 UTC";
            s.iDraught = 45;
            s.sDestination = "HAMBURG" + spaces(13);
            QTest::newRow("msg 5") << p5(static5()) << s;
        }
        {
            TAIS_ShipMsg s;
            s.iMsgID = 14;
            s.iMMSI = 211000014;
            // The safety text of type 14 is padded to 16 characters.
            s.sSRM_Text = "SART ACTIVE" + spaces(5);
            QTest::newRow("msg 14") << AIS_EncodeMsg14({0, 211000014, "SART ACTIVE"}).text << s;
        }
        {
            TAIS_ShipMsg s;
            s.iMsgID = 240;
            s.iMMSI = 211000024;
            s.sShipName = "KORA TWO" + spaces(12);
            QTest::newRow("msg 24 A") << p24a({0, 211000024, 0, "KORA TWO"}) << s;
        }
        {
            AisEncMsg24B m;
            m.mmsi = 211000024;
            m.shipType = 36;
            m.vendorId = "QMR";
            m.callSign = "DK2AB";
            m.dimA = 8;
            m.dimB = 4;
            m.dimC = 2;
            m.dimD = 2;
            TAIS_ShipMsg s;
            s.iMsgID = 241;
            s.iMMSI = 211000024;
            s.sCallSign = "DK2AB  ";
            s.iShipsType = 36;
            // 8 + 4 = 12 and 2 + 2 = 4; the vendor id is not part of the summary.
            s.Dimension = {"12", "4"};
            QTest::newRow("msg 24 B") << p24b(m) << s;
        }
        {
            AisEncMsg4 m;
            m.mmsi = 2111240;
            // Type 4, like the types below, is not summarised, so the summary stays default.
            QTest::newRow("msg 4 -> 0") << AIS_EncodeMsg4(m).text << none;
        }
        QTest::newRow("msg 19 -> 0") << typeOnly(19, 52) << none;
        QTest::newRow("msg 21 -> 0") << typeOnly(21, 46) << none;
        QTest::newRow("msg 9 -> 0") << typeOnly(9, 28) << none;
        QTest::newRow("empty -> 0") << std::string() << none;
        QTest::newRow("7 characters of msg 1 -> 0") << p1(classA()).substr(0, 7) << none;
        // Too short for the type: dropped as not decoded, never read past the end.
        QTest::newRow("msg 1, 27 characters -> 0") << p1(classA()).substr(0, 27) << none;
        QTest::newRow("msg 18, 27 characters -> 0") << p18(classB()).substr(0, 27) << none;
        // One character short of the 71 that type 5 needs.
        QTest::newRow("msg 5, 70 characters -> 0") << p5(static5()).substr(0, 70) << none;
        QTest::newRow("msg 24 A, 26 characters -> 0")
            << p24a({0, 211000024, 0, "KORA TWO"}).substr(0, 26) << none;
        QTest::newRow("msg 24 B, 27 characters -> 0")
            << p24b({0, 211000024, 1, 36, "QMR", "DK2AB", 1, 1, 1, 1, 0}).substr(0, 27) << none;
        QTest::newRow("msg 27, 15 characters -> 0") << p27({}).substr(0, 15) << none;
    }
    void summary() {
        QFETCH(std::string, payload);
        QFETCH(TAIS_ShipMsg, expected);
        TAIS_ShipMsg got;
        // The summary starts with leftovers, so each row also checks that AIS_Decode overwrites
        // every field, including on a refused payload where the expected summary is all default.
        got.sShipName = "left over from an earlier message";
        got.iTH = 77;
        AIS_Decode(payload, got);
        QCOMPARE(dump(got), dump(expected));
    }

    // The full record of messages 1, 2 and 3, including the SOTDMA communication state.
    void msg1Record_data() {
        QTest::addColumn<int>("slotTimeout");
        QTest::addColumn<int>("subMessage");
        QTest::addColumn<int>("rxStat");
        QTest::addColumn<int>("slotNo");
        QTest::addColumn<QString>("utc");
        QTest::addColumn<int>("slotIncr");
        // The slot time-out selects how the sub-message reads. 0 gives a slot offset, and 1 gives
        // the UTC hour from bit 9 up and the minute from bits 2–8: (13 << 9) | (7 << 2) → "13:7",
        // minute unpadded. 2, 4 and 6 give a slot number; 3, 5 and 7 give received stations.
        QTest::newRow("time-out 0: slot offset") << 0 << 2249 << 0 << 0 << "" << 2249;
        QTest::newRow("time-out 1: UTC 13:07")
            << 1 << ((13 << 9) | (7 << 2)) << 0 << 0 << "13:7" << 0;
        QTest::newRow("time-out 1: UTC 0:59") << 1 << (59 << 2) << 0 << 0 << "0:59" << 0;
        QTest::newRow("time-out 2: slot number") << 2 << 1291 << 0 << 1291 << "" << 0;
        QTest::newRow("time-out 4: slot number") << 4 << 16383 << 0 << 16383 << "" << 0;
        QTest::newRow("time-out 6: slot number") << 6 << 1 << 0 << 1 << "" << 0;
        QTest::newRow("time-out 3: stations") << 3 << 42 << 42 << 0 << "" << 0;
        QTest::newRow("time-out 5: stations") << 5 << 7 << 7 << 0 << "" << 0;
        QTest::newRow("time-out 7: stations") << 7 << 16383 << 16383 << 0 << "" << 0;
    }
    void msg1Record() {
        QFETCH(int, slotTimeout);
        QFETCH(int, subMessage);
        AisEncMsg1 m = classA(3);
        // The rate of turn is kept as its raw number in text; position accuracy and RAIM also
        // become "1".
        m.rot = 200;
        m.pa = 1;
        m.timeStamp = 59;
        m.spMan = 2;
        m.spare = 5;
        m.raim = 1;
        m.syncState = 3;
        m.slotTimeout = slotTimeout;
        m.subMessage = subMessage;

        TAIS_Msg1 e;
        e.iMMSI = 211234560;
        e.iNavStatus = 5;
        e.sNavStatus = "moored";
        e.sROT = "200";
        e.iSOG = 123;
        e.sPA = "1";
        // Longitude uses three degree digits, latitude two, and minutes with four decimals
        // followed by the hemisphere letter.
        e.sLon = QString::fromUtf8("010° 00.0000' W");
        e.iLon = -6000000;
        e.sLat = QString::fromUtf8("48° 30.0000' N");
        e.iLat = 29100000;
        e.iCOG = 2345;
        e.iTH = 400;
        e.iTimeStamp = 59;
        e.iSpMan = 2;
        e.iSpare = 5;
        e.sRAIM = "1";
        e.iSyncState = 3;
        e.iSlotTO = slotTimeout;
        QFETCH(int, rxStat);
        QFETCH(int, slotNo);
        QFETCH(QString, utc);
        QFETCH(int, slotIncr);
        e.iRxStat = rxStat;
        e.iSlotNo = slotNo;
        e.sUTC_h_min = utc;
        e.iSlotIncr = slotIncr;

        TAIS_Msg1 got;
        QVERIFY(AIS_DecodeMsg1(p1(m), got));
        QCOMPARE(dump(got), dump(e));
    }

    void msg1NotAvailableTexts() {
        // Rate of turn 128 is also shown as its raw number; only the position texts turn into
        // "n.a.".
        AisEncMsg1 m; // every field at its not-available code
        m.rot = 128;
        TAIS_Msg1 got;
        QVERIFY(AIS_DecodeMsg1(p1(m), got));
        QCOMPARE(got.sLon, "n.a.");
        QCOMPARE(got.sLat, "n.a.");
        QCOMPARE(got.iLon, AIS_NA_LON);
        QCOMPARE(got.iLat, AIS_NA_LAT);
        QCOMPARE(got.sNavStatus, "unknown");
        QCOMPARE(got.sROT, "128");
    }

    void msg5Record() {
        AisEncMsg5 m = static5();
        TAIS_Msg5 e;
        e.iMMSI = 244000005;
        e.sIMO = "9134270";
        e.sCallSign = "PD1AB  ";
        e.sShipName = "KORA ONE" + spaces(12);
        e.iShipsType = 37;
        e.sShipsType = "Pleasure Craft";
        e.Dimension = {"100", "9"};
        e.GPS_AntPos = {"20", "80", "4", "5"};
        e.iGNSS = 3;
        e.sGNSS = "GPS/GLONASS";
        e.sETA = "5. Mar. 7:05 UTC";
        e.iDraught = 45;
        e.sDestination = "HAMBURG" + spaces(13);
        TAIS_Msg5 got;
        QVERIFY(AIS_DecodeMsg5(p5(m), got));
        QCOMPARE(dump(got), dump(e));

        // Not-available values: no dimensions, IMO 0, ETA unknown, unknown EPFD code.
        m.imo = 0;
        m.dimA = m.dimB = m.dimC = m.dimD = 0;
        m.etaMonth = 0;
        m.etaDay = 0;
        m.etaHour = 24;
        m.etaMinute = 60;
        m.epfd = 15;
        m.shipType = 255;
        QVERIFY(AIS_DecodeMsg5(p5(m), got));
        QCOMPARE(got.sIMO, "0");
        QCOMPARE(got.Dimension.Laenge, "n.a.");
        QCOMPARE(got.Dimension.Breite, "n.a.");
        QCOMPARE(dump(got.GPS_AntPos), dump(TAIS_GPS_Pos{"0", "0", "0", "0"}));
        QCOMPARE(got.sETA, "-. - -:- UTC");
        QCOMPARE(got.sGNSS, "n.a.");
        QCOMPARE(got.sShipsType, "Unknown Vessel");

        // The largest distances of their fields: 511 + 511 and 63 + 63.
        m.dimA = m.dimB = 511;
        m.dimC = m.dimD = 63;
        QVERIFY(AIS_DecodeMsg5(p5(m), got));
        QCOMPARE(got.Dimension.Laenge, "1022");
        QCOMPARE(got.Dimension.Breite, "126");
    }

    // Text rules of every text field; `field` names the record field read.
    void textRules_data() {
        QTest::addColumn<std::string>("payload");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // Each helper changes only the texts under test, so every other field keeps a known value.
        const auto msg5 = [](std::string callSign, std::string name, std::string dest) {
            AisEncMsg5 m = static5();
            m.callSign = std::move(callSign);
            m.shipName = std::move(name);
            m.destination = std::move(dest);
            return p5(m);
        };
        const auto msg24b = [](std::string vendor, std::string callSign) {
            AisEncMsg24B m;
            m.vendorId = std::move(vendor);
            m.callSign = std::move(callSign);
            return p24b(m);
        };
        // '@' is padding. An all-'@' text, or '@' followed only by spaces, reads "n.a.", and
        // trailing padding becomes spaces up to the field width. The call sign keeps '&', '<' and
        // '>'.
        QTest::newRow("5 call sign all @") << msg5("", "X", "X") << "call"
                                           << "n.a.";
        QTest::newRow("5 call sign two letters") << msg5("DK", "X", "X") << "call"
                                                 << "DK     ";
        QTest::newRow("5 call sign keeps & < >") << msg5("A&<>", "X", "X") << "call"
                                                 << "A&<>   ";
        QTest::newRow("5 call sign @ then spaces") << msg5("@      ", "X", "X") << "call"
                                                   << "n.a.";
        QTest::newRow("5 call sign @ then letters") << msg5("@AB", "X", "X") << "call"
                                                    << "@AB    ";
        QTest::newRow("5 name all @") << msg5("X", "", "X") << "name"
                                      << "n.a.";
        // In names and destinations after the first character, '&' becomes '_' and '<' and '>'
        // become spaces. The first character is left as sent, so "@<>" turns into '@' plus spaces
        // and reads "n.a.".
        QTest::newRow("5 name A&B<C>") << msg5("X", "A&B<C>", "X") << "name"
                                       << "A_B C " + spaces(14);
        QTest::newRow("5 name first & kept") << msg5("X", "&B", "X") << "name"
                                             << "&B" + spaces(18);
        QTest::newRow("5 name @ then < and >") << msg5("X", "@<>", "X") << "name"
                                               << "n.a.";
        QTest::newRow("5 name @ then letters") << msg5("X", "@BC", "X") << "name"
                                               << "@BC" + spaces(17);
        QTest::newRow("5 name 20 letters") << msg5("X", "ABCDEFGHIJKLMNOPQRST", "X") << "name"
                                           << "ABCDEFGHIJKLMNOPQRST";
        QTest::newRow("5 destination all @") << msg5("X", "X", "") << "dest"
                                             << "n.a.";
        QTest::newRow("5 destination A&B<C>") << msg5("X", "X", "A&B<C>") << "dest"
                                              << "A_B C " + spaces(14);
        QTest::newRow("24A name all @") << p24a({0, 1, 0, ""}) << "24name"
                                        << "n.a.";
        // In the type 24 A name only '&' is translated, and '<' and '>' stay.
        QTest::newRow("24A name keeps < >") << p24a({0, 1, 0, "A&B<C>"}) << "24name"
                                            << "A_B<C>" + spaces(14);
        QTest::newRow("24A name @ then spaces") << p24a({0, 1, 0, "@   "}) << "24name"
                                                << "n.a.";
        QTest::newRow("24B vendor all @") << msg24b("", "X") << "vendor"
                                          << "n.a.";
        QTest::newRow("24B vendor A&B") << msg24b("A&B", "X") << "vendor"
                                        << "A_B    ";
        QTest::newRow("24B call sign all @") << msg24b("X", "") << "24call"
                                             << "n.a.";
        QTest::newRow("24B call sign two letters") << msg24b("X", "DK") << "24call"
                                                   << "DK     ";
        // Type 14 translates its first character too, so '@' becomes a space. It never reads
        // "n.a.", and the text is cut or padded to exactly 16 characters.
        QTest::newRow("14 first character translated too")
            << AIS_EncodeMsg14({0, 1, "@A&B<C>"}).text << "srm"
            << " A_B C " + spaces(9);
        QTest::newRow("14 all @ is no n.a.")
            << AIS_EncodeMsg14({0, 1, std::string(16, '@')}).text << "srm" << spaces(16);
        QTest::newRow("14 only the first 16 characters")
            << AIS_EncodeMsg14({0, 1, "0123456789ABCDEFGHIJ"}).text << "srm"
            << "0123456789ABCDEF";
        QTest::newRow("14 short text padded with spaces")
            << AIS_EncodeMsg14({0, 1, "SART TEST"}).text << "srm"
            << "SART TEST" + spaces(7);
        QTest::newRow("14 no text at all")
            << AIS_EncodeMsg14({0, 1, ""}).text << "srm" << spaces(16);
    }
    void textRules() {
        QFETCH(std::string, payload);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QString got;
        if (field == "call" || field == "name" || field == "dest") {
            TAIS_Msg5 r;
            QVERIFY(AIS_DecodeMsg5(payload, r));
            // field selects which record type decodes the payload and which of its texts is
            // compared.
            got = field == "call" ? r.sCallSign : field == "name" ? r.sShipName : r.sDestination;
        } else if (field == "24name") {
            TAIS_Msg24A r;
            QVERIFY(AIS_DecodeMsg24A(payload, r));
            got = r.sName;
        } else if (field == "vendor" || field == "24call") {
            TAIS_Msg24B r;
            QVERIFY(AIS_DecodeMsg24B(payload, r));
            got = field == "vendor" ? r.sVendorID : r.sCallSign;
        } else {
            TAIS_Msg14 r;
            QVERIFY(AIS_DecodeMsg14(payload, r));
            got = r.sSRM_Text;
        }
        QCOMPARE(got, text);
    }

    void msg18Record_data() {
        QTest::addColumn<int>("sog");
        QTest::addColumn<int>("cog");
        QTest::addColumn<int>("iSOG");
        QTest::addColumn<QString>("sSOG");
        QTest::addColumn<int>("iCOG");
        QTest::addColumn<QString>("sCOG");
        // Speed in tenths is shown with one decimal, and course in tenths is rounded half up to
        // whole degrees: 1235 → 124, and 3599 → 360 rather than 0.
        QTest::newRow("12.3 kn, 123.7 deg -> 124") << 123 << 1237 << 123 << "12.3" << 1237 << "124";
        QTest::newRow("0 kn, 123.4 deg -> 123") << 0 << 1234 << 0 << "0.0" << 1234 << "123";
        QTest::newRow("half rounds up") << 5 << 1235 << 5 << "0.5" << 1235 << "124";
        QTest::newRow("1022, 3599 -> 360") << 1022 << 3599 << 1022 << "102.2" << 3599 << "360";
        // Speed 1023 and course 3600 read "n.a."; course 4095 is also stored as 3600.
        QTest::newRow("not available") << 1023 << 3600 << 1023 << "n.a." << 3600 << "n.a.";
        QTest::newRow("course 4095") << 1023 << 4095 << 1023 << "n.a." << 3600 << "n.a.";
    }
    void msg18Record() {
        QFETCH(int, sog);
        QFETCH(int, cog);
        AisEncMsg18 m = classB();
        // The reserved bits come back as numbers (iSp1 = 0xA5, iSp2 = 2) rather than being
        // dropped.
        m.reserved1 = 0xA5;
        m.sog = sog;
        m.pa = 1;
        m.cog = cog;
        m.th = 200;
        m.timeStamp = 12;
        m.reserved2 = 2;
        m.csUnit = 1;
        m.display = 0;
        m.dsc = 1;
        m.band = 0;
        m.msg22 = 1;
        m.assigned = 1;
        m.raim = 0;
        m.commFlag = 1;
        m.commState = 393222;

        TAIS_Msg18 e;
        e.iMMSI = 211000002;
        e.iSp1 = 0xA5;
        QFETCH(int, iSOG);
        QFETCH(QString, sSOG);
        QFETCH(int, iCOG);
        QFETCH(QString, sCOG);
        e.iSOG = iSOG;
        e.sSOG = sSOG;
        // Accuracy 1 reads "corrected" and the assigned flag reads "assigned"; the communication
        // state is shown in decimal.
        e.sPA = "corrected";
        e.sLon = QString::fromUtf8("010° 20.5000' E");
        e.iLon = 6205000;
        e.sLat = QString::fromUtf8("00° 30.0000' S");
        e.iLat = -300000;
        e.iCOG = iCOG;
        e.sCOG = sCOG;
        e.iTH = 200;
        e.iTimeStamp = 12;
        e.iSp2 = 2;
        e.sCB_Unit = "1";
        e.sCB_Disp = "0";
        e.sCB_DSC = "1";
        e.sCB_Band = "0";
        e.sCB_M22 = "1";
        e.sMode = "assigned";
        e.sRAIM = "0";
        e.sComm_Flag = "1";
        e.sComm_State = "393222";

        TAIS_Msg18 got;
        QVERIFY(AIS_DecodeMsg18(p18(m), got));
        QCOMPARE(dump(got), dump(e));
    }

    void msg18FlagsOff() {
        AisEncMsg18 m;
        m.pa = 0;
        m.assigned = 0;
        m.csUnit = 0;
        m.commFlag = 0;
        // The largest 19-bit value, shown as 524287; the encoder's default position is not
        // available, hence the "n.a." texts.
        m.commState = (1u << 19) - 1;
        TAIS_Msg18 got;
        QVERIFY(AIS_DecodeMsg18(p18(m), got));
        QCOMPARE(got.sPA, "standard");
        QCOMPARE(got.sMode, "autonomous");
        QCOMPARE(got.sCB_Unit, "0");
        QCOMPARE(got.sComm_Flag, "0");
        QCOMPARE(got.sComm_State, "524287");
        QCOMPARE(got.sLon, "n.a.");
        QCOMPARE(got.sLat, "n.a.");
    }

    void msg24BRecord() {
        AisEncMsg24B m;
        m.mmsi = 211000024;
        m.shipType = 29;
        m.vendorId = "QMR1234";
        m.callSign = "DK2AB";
        m.dimA = 300;
        m.dimB = 211;
        m.dimC = 33;
        m.dimD = 30;
        m.spare = 45;
        TAIS_Msg24B e;
        e.iMMSI = 211000024;
        e.iShipType = 29;
        e.sShipType = "SAR Aircraft";
        e.sVendorID = "QMR1234";
        e.sCallSign = "DK2AB  ";
        // The sums 300 + 211 = 511 and 33 + 30 = 63 are the dimensions, and type 29 reads "SAR
        // Aircraft".
        e.Dimension = {"511", "63"};
        e.GPS_AntPos = {"300", "211", "33", "30"};
        e.iSp = 45;
        TAIS_Msg24B got;
        QVERIFY(AIS_DecodeMsg24B(p24b(m), got));
        QCOMPARE(dump(got), dump(e));

        m.dimA = m.dimB = m.dimC = m.dimD = 0;
        QVERIFY(AIS_DecodeMsg24B(p24b(m), got));
        // Unlike type 5, zero dimensions read "0" here, not "n.a.".
        QCOMPARE(got.Dimension.Laenge, "0");
        QCOMPARE(got.Dimension.Breite, "0");
    }

    void msg27Record_data() {
        QTest::addColumn<int>("mmsi");
        QTest::addColumn<int>("sog");
        QTest::addColumn<int>("cog");
        QTest::addColumn<int>("latency");
        QTest::addColumn<QString>("sMMSI");
        QTest::addColumn<int>("iSOG");
        QTest::addColumn<QString>("sSOG");
        QTest::addColumn<int>("iCOG");
        QTest::addColumn<QString>("sCOG");
        QTest::addColumn<QString>("currPos");
        // Speed and course in whole units are stored ×10 and shown unscaled. Latency 0 reads
        // "Current Pos." and 1 reads "Pos. > 5sec".
        QTest::newRow("62 kn, 359 deg")
            << 211000027 << 62 << 359 << 0 << "211000027" << 620 << "62" << 3590 << "359"
            << "Current Pos.";
        QTest::newRow("not available, latency")
            << 211000027 << 63 << 360 << 1 << "211000027" << 1023 << "n.a." << 3600 << "n.a."
            << "Pos. > 5sec";
        // MMSI 0 reads "n.a."; a course of 511, above 360, is stored as 3600 and reads "n.a.".
        QTest::newRow("MMSI 0") << 0 << 0 << 0 << 0 << "n.a." << 0 << "0" << 0 << "0"
                                << "Current Pos.";
        QTest::newRow("course 511") << 1 << 10 << 511 << 0 << "1" << 100 << "10" << 3600 << "n.a."
                                    << "Current Pos.";
    }
    void msg27Record() {
        QFETCH(int, mmsi);
        QFETCH(int, sog);
        QFETCH(int, cog);
        QFETCH(int, latency);
        AisEncMsg27 m;
        m.mmsi = std::uint32_t(mmsi);
        m.pa = 1;
        m.raim = 1;
        m.navStatus = 7;
        // −4920 / 600 = −8.2°, written as 8° 12′ W; the status is shown as its number "7".
        m.lon = -4920; // 8.2 degrees west, 1/10 minute
        m.lat = 29100; // 48.5 degrees north
        m.sog = sog;
        m.cog = cog;
        m.latency = latency;
        TAIS_Msg27 e;
        e.iMMSI = mmsi;
        QFETCH(QString, sMMSI);
        QFETCH(int, iSOG);
        QFETCH(QString, sSOG);
        QFETCH(int, iCOG);
        QFETCH(QString, sCOG);
        QFETCH(QString, currPos);
        e.sMMSI = sMMSI;
        e.iNavStatus = 7;
        e.sNavStatus = "7";
        e.iSOG = iSOG;
        e.sSOG = sSOG;
        e.sPA = "1";
        e.sLon = QString::fromUtf8("008° 12.0000' W");
        e.iLon = -4920000;
        e.sLat = QString::fromUtf8("48° 30.0000' N");
        e.iLat = 29100000;
        e.iCOG = iCOG;
        e.sCOG = sCOG;
        e.sCurrPos = currPos;
        e.sRAIM = "1";
        TAIS_Msg27 got;
        QVERIFY(AIS_DecodeMsg27(p27(m), got));
        QCOMPARE(dump(got), dump(e));
    }

    // Public example sentences of real traffic (payloads of !AIVDM sentences whose checksums
    // match), decoded into the summary.
    void publicExamples_data() {
        QTest::addColumn<std::string>("payload");
        QTest::addColumn<TAIS_ShipMsg>("expected");
        QTest::newRow("msg 1, moored")
            << std::string("177KQJ5000G?tO`K>RA1wUbN0TKH")
            << position(1, 477553000, 5, 0, -73407500, 28549700, 510, 181);
        QTest::newRow("msg 1, under way")
            << std::string("15RTgt0PAso;90TKcjM8h6g208CQ")
            << position(1, 371798000, 0, 123, -74037230, 29028980, 2240, 215);
        QTest::newRow("msg 18") << std::string("B52K>;h00Fc>jpUlNV@ikwpUoP06")
                                << position(18, 338087471, 0, 1, -44443279, 24410724, 796, 511);
        TAIS_ShipMsg s;
        s.iMsgID = 5;
        s.iMMSI = 351759000;
        s.sIMO = "9134270";
        s.sCallSign = "3FOF8  ";
        s.sShipName = "EVER DIADEM" + spaces(9);
        s.iShipsType = 70;
        s.Dimension = {"295", "32"};
        s.iGNSS = 1;
        s.sETA = "15. May  14:00 UTC";
        s.iDraught = 122;
        s.sDestination = "NEW YORK" + spaces(12);
        QTest::newRow("msg 5, two sentences joined")
            << std::string("55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8"
                           "88888888880")
            << s;
        TAIS_ShipMsg a;
        a.iMsgID = 240;
        a.iMMSI = 271041815;
        a.sShipName = "PROGUY" + spaces(14);
        // 27 characters, the shortest payload the type 24 A decoder accepts.
        QTest::newRow("msg 24 A, 27 characters") << std::string("H42O55i18tMET00000000000000") << a;
        TAIS_ShipMsg b;
        b.iMsgID = 241;
        b.iMMSI = 271041815;
        b.sCallSign = "TC6163 ";
        b.iShipsType = 60;
        b.Dimension = {"15", "5"};
        QTest::newRow("msg 24 B") << std::string("H42O55lti4hhhilD3nink000?050") << b;
    }
    void publicExamples() {
        QFETCH(std::string, payload);
        QFETCH(TAIS_ShipMsg, expected);
        TAIS_ShipMsg got;
        AIS_Decode(payload, got);
        QCOMPARE(dump(got), dump(expected));
    }

    // Every decoder on every prefix of real payloads: a prefix shorter than the decoder needs is
    // refused with a cleared record, a long enough one decodes. Run under AddressSanitizer this
    // also shows that no decoder reads past the end of its payload.
    void truncatedPayloads() {
        // One sample per decoder, each long enough to reach every decoder's minimum.
        const std::string samples[] = {
            p1(classA()),
            p5(static5()),
            p18(classB()),
            p24a({0, 1, 0, "ABC"}),
            p24b({0, 1, 1, 36, "V", "C", 1, 2, 3, 4, 0}),
            p27({}),
            AIS_EncodeMsg14({0, 1, "0123456789ABCDEFGHIJ"}).text,
        };
        const struct {
            std::size_t minChars;
            // The smallest payload length, in characters, that the decoder accepts.
            int (*decode)(std::string_view);
        } decoders[] = {
            {28, [](std::string_view p) { return outcome(AIS_DecodeMsg1, p); }},
            {71, [](std::string_view p) { return outcome(AIS_DecodeMsg5, p); }},
            {7, [](std::string_view p) { return outcome(AIS_DecodeMsg14, p); }},
            {28, [](std::string_view p) { return outcome(AIS_DecodeMsg18, p); }},
            {27, [](std::string_view p) { return outcome(AIS_DecodeMsg24A, p); }},
            {28, [](std::string_view p) { return outcome(AIS_DecodeMsg24B, p); }},
            {16, [](std::string_view p) { return outcome(AIS_DecodeMsg27, p); }},
        };
        for (const std::string& sample : samples) {
            for (std::size_t n = 0; n <= sample.size(); ++n) {
                // A copy of exactly n bytes, so that a read past the end is a heap overflow.
                const std::unique_ptr<char[]> bytes(new char[n ? n : 1]);
                std::copy_n(sample.data(), n, bytes.get());
                const std::string_view prefix(bytes.get(), n);
                for (const auto& d : decoders)
                    QCOMPARE(d.decode(prefix), n >= d.minChars ? 1 : 0);
                TAIS_ShipMsg msg;
                AIS_Decode(prefix, msg);
                // AIS_Decode either sets a message id or leaves the whole summary default, never
                // something partial.
                if (msg.iMsgID == 0) QCOMPARE(dump(msg), dump(TAIS_ShipMsg{}));
            }
        }
    }

    // The lean summary path of the position reports gives the same numbers as the full decoders,
    // over many random payloads.
    // The summary made from a record is the one AIS_Decode makes from the payload, for every
    // decoded type, random contents (texts included) and lengths around each type's minimum.
    void summaryOfRecordMatchesDecode() {
        // A fixed seed makes the random payloads the same on every run.
        std::mt19937 rng(20261213);
        std::uniform_int_distribution<int> six(0, 63);
        const auto check = [](const std::string& p, const auto& record, bool decoded) {
            TAIS_ShipMsg fromPayload;
            AIS_Decode(p, fromPayload);
            TAIS_ShipMsg fromRecord;
            // A record that was refused gives a default summary, so AIS_Decode must also leave the
            // summary default for that payload.
            if (decoded) AIS_SummaryOf(record, fromRecord);
            return dump(fromRecord) == dump(fromPayload);
        };
        for (int i = 0; i < 4000; ++i) {
            const int types[] = {1, 2, 3, 5, 14, 18, 24, 27};
            const int type = types[i % 8];
            // The lengths surround each type's minimum (16, 27, 28, 71). Six characters are too
            // short to type, so they reach the default branch with type 0.
            const int lengths[] = {6, 16, 27, 28, 30, 40, 70, 71, 72};
            std::string p(std::size_t(lengths[(i / 8) % 9]), '0');
            for (char& c : p)
                c = AIS_ArmourChar(six(rng));
            // The first character carries the six type bits; for type 24 the random part bits
            // decide whether 240 or 241 follows.
            p[0] = AIS_ArmourChar(type);
            bool same = false;
            switch (AIS_GetMsgType(p)) {
            case 5: {
                TAIS_Msg5 r;
                same = check(p, r, AIS_DecodeMsg5(p, r));
                break;
            }
            case 14: {
                TAIS_Msg14 r;
                same = check(p, r, AIS_DecodeMsg14(p, r));
                break;
            }
            case 18: {
                TAIS_Msg18 r;
                same = check(p, r, AIS_DecodeMsg18(p, r));
                break;
            }
            case 240: {
                TAIS_Msg24A r;
                same = check(p, r, AIS_DecodeMsg24A(p, r));
                break;
            }
            case 241: {
                TAIS_Msg24B r;
                same = check(p, r, AIS_DecodeMsg24B(p, r));
                break;
            }
            case 27: {
                TAIS_Msg27 r;
                same = check(p, r, AIS_DecodeMsg27(p, r));
                break;
            }
            // Types 1, 2 and 3, and payloads that cannot be typed, are checked against the type 1
            // decoder.
            default: {
                TAIS_Msg1 r;
                same = check(p, r, AIS_DecodeMsg1(p, r));
                break;
            }
            }
            if (!same) QFAIL(qPrintable(QString::fromStdString("payload " + p)));
        }
    }

    void summaryMatchesRecords() {
        std::mt19937 rng(20261212);
        std::uniform_int_distribution<int> six(0, 63);
        for (int i = 0; i < 3000; ++i) {
            const int types[] = {1, 2, 3, 18, 27};
            const int type = types[i % 5];
            // The exact minimum lengths (16 for type 27, 28 for the others), so every full decoder
            // accepts the payload.
            std::string p(type == 27 ? 16 : 28, '0');
            for (char& c : p)
                c = AIS_ArmourChar(six(rng));
            p[0] = AIS_ArmourChar(type);
            TAIS_ShipMsg s;
            AIS_Decode(p, s);
            if (type == 18) {
                TAIS_Msg18 r;
                QVERIFY(AIS_DecodeMsg18(p, r));
                // The summary equals the record's numbers, with status 0 for type 18, heading 0
                // for type 27, and id 1 for types 1, 2 and 3.
                QCOMPARE(dump(s),
                         dump(position(18, r.iMMSI, 0, r.iSOG, r.iLon, r.iLat, r.iCOG, r.iTH)));
            } else if (type == 27) {
                TAIS_Msg27 r;
                QVERIFY(AIS_DecodeMsg27(p, r));
                QCOMPARE(dump(s), dump(position(27, r.iMMSI, r.iNavStatus, r.iSOG, r.iLon, r.iLat,
                                                r.iCOG, 0)));
            } else {
                TAIS_Msg1 r;
                QVERIFY(AIS_DecodeMsg1(p, r));
                QCOMPARE(dump(s), dump(position(1, r.iMMSI, r.iNavStatus, r.iSOG, r.iLon, r.iLat,
                                                r.iCOG, r.iTH)));
                // Texts stay consistent with the numbers.
                if (r.iLon == AIS_NA_LON)
                    QCOMPARE(r.sLon, "n.a.");
                else
                    QVERIFY(r.sLon.endsWith(r.iLon < 0 ? u'W' : u'E'));
            }
        }
    }
};

// The decoder needs no widgets, so the test runs with a core application only.
QTEST_GUILESS_MAIN(TestAisDecode)
#include "tst_aisdecode.moc"
