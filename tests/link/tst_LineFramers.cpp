// Framing of the three links: serial CR LF lines, TCP LF lines, UDP datagram sentences.
#include "link/SerialLineFramer.h"
#include "link/TcpLineFramer.h"
#include "link/UdpDatagramSplitter.h"

#include <QTest>

using Chunks = QList<QByteArray>;
using Lines = QList<QByteArray>;

namespace {

// Appends each chunk, then drains every complete line before the next chunk goes in, so lines keep
// their order and a partial line stays inside the framer across chunks. It works for any framer
// with append(std::string_view) and a takeLine(std::string&) that returns false once no complete
// line is left.
template <class Framer> Lines feed(Framer& framer, const Chunks& chunks) {
    Lines out;
    std::string line;
    for (const QByteArray& chunk : chunks) {
        // QByteArray::size() is signed, so it is cast to size_t for the string_view length.
        framer.append(std::string_view(chunk.constData(), static_cast<std::size_t>(chunk.size())));
        while (framer.takeLine(line))
            out.append(QByteArray::fromStdString(line));
    }
    return out;
}

// Builds runs of junk longer than the small limits used below.
QByteArray repeated(char c, int n) {
    return QByteArray(n, c);
}

} // namespace

class TestLineFramers : public QObject {
    Q_OBJECT
private slots:
    void serial_data();
    void serial();
    void serialKeepsAndClearsPartialLine();
    void serialEveryByteSeparately();
    void tcp_data();
    void tcp();
    void udp_data();
    void udp();
    void udpCarriesNothingOver();
};

// Each row feeds its chunks to a serial framer built with maxLine as its line limit; discarded is
// the expected discardedLines() count and pending the exact pendingBytes() left after the last
// chunk.
void TestLineFramers::serial_data() {
    QTest::addColumn<int>("maxLine");
    QTest::addColumn<Chunks>("chunks");
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<int>("discarded");
    QTest::addColumn<int>("pending");

    const int big = 1024;
    QTest::newRow("one line") << big << Chunks{"$A*00\r\n"} << Lines{"$A*00"} << 0 << 0;
    QTest::newRow("split line joined")
        << big << Chunks{"$GPRMC,1", "23,A*4", "4\r", "\n"} << Lines{"$GPRMC,123,A*44"} << 0 << 0;
    QTest::newRow("two lines in one read")
        << big << Chunks{"$A*00\r\n!B*01\r\n"} << Lines{"$A*00", "!B*01"} << 0 << 0;
    QTest::newRow("CR alone is part of the line")
        << big << Chunks{"A\rB\r\n"} << Lines{"A\rB"} << 0 << 0;
    QTest::newRow("LF alone is part of the line")
        << big << Chunks{"A\nB\r\n"} << Lines{"A\nB"} << 0 << 0;
    // Only CR directly followed by LF ends a serial line, so all four bytes stay pending and no
    // line comes out.
    QTest::newRow("LF CR does not end a line") << big << Chunks{"A\n\rB"} << Lines{} << 0 << 4;
    QTest::newRow("A CR LF B keeps B") << big << Chunks{"A\r\nB"} << Lines{"A"} << 0 << 1;
    QTest::newRow("B ends later") << big << Chunks{"A\r\nB", "C\r\n"} << Lines{"A", "BC"} << 0 << 0;
    QTest::newRow("CR CR LF keeps the first CR")
        << big << Chunks{"A\r\r\n"} << Lines{"A\r"} << 0 << 0;
    QTest::newRow("empty line dropped")
        << big << Chunks{"A\r\n\r\nB\r\n"} << Lines{"A", "B"} << 0 << 0;
    QTest::newRow("only empty lines") << big << Chunks{"\r\n\r\n", "\r", "\n"} << Lines{} << 0 << 0;
    QTest::newRow("CR LF split across reads")
        << big << Chunks{"A\r", "\nB\r", "\n"} << Lines{"A", "B"} << 0 << 0;
    // The CR may be the first half of a CR LF split over reads, so "A" and the CR are both held:
    // pending is 2.
    QTest::newRow("trailing CR waits") << big << Chunks{"A\r"} << Lines{} << 0 << 2;

    // The limit counts the line's content without its CR LF: 8 content bytes with limit 8 pass,
    // while 9 are discarded in the next row.
    QTest::newRow("line of exactly the limit kept")
        << 8 << Chunks{"12345678\r\n"} << Lines{"12345678"} << 0 << 0;
    QTest::newRow("over the limit discarded up to CR LF")
        << 8 << Chunks{"123456789\r\nOK\r\n"} << Lines{"OK"} << 1 << 0;
    QTest::newRow("discard spans reads")
        << 8 << Chunks{"1234", "5678", "9abc", "def\r", "\nOK\r\n"} << Lines{"OK"} << 1 << 0;
    // 10000 bytes with no CR LF give no line and no count yet, and pending must be 0, so the
    // framer must not store the overlong bytes; the discard is counted only when the CR LF
    // arrives, as the next row shows.
    QTest::newRow("endless junk stays bounded")
        << 8 << Chunks{repeated('x', 5000), repeated('y', 5000)} << Lines{} << 0 << 0;
    QTest::newRow("junk then a good line")
        << 8 << Chunks{repeated('x', 5000), "\r\n$A*00\r\n"} << Lines{"$A*00"} << 1 << 0;
    // With limit 4, "abcdef" and "ghijkl" are 6 bytes each and are counted as separate discards;
    // "mn" fits and is handed on.
    QTest::newRow("two overlong lines counted twice")
        << 4 << Chunks{"abcdef\r\nghijkl\r\nmn\r\n"} << Lines{"mn"} << 2 << 0;
}

void TestLineFramers::serial() {
    QFETCH(int, maxLine);
    QFETCH(Chunks, chunks);
    QFETCH(Lines, lines);
    QFETCH(int, discarded);
    QFETCH(int, pending);

    SerialLineFramer framer(static_cast<std::size_t>(maxLine));
    QCOMPARE(feed(framer, chunks), lines);
    QCOMPARE(framer.discardedLines(), std::size_t(discarded));
    QCOMPARE(framer.pendingBytes(), std::size_t(pending));
}

// After the first chunk "$B" is held as a partial line; clear() drops it, so the next line is
// "C*01" and not "$BC*01".
void TestLineFramers::serialKeepsAndClearsPartialLine() {
    SerialLineFramer framer;
    QCOMPARE(feed(framer, {"$A*00\r\n$B"}), Lines{"$A*00"});
    framer.clear();
    QCOMPARE(feed(framer, {"C*01\r\n"}), Lines{"C*01"});
}

// Feeding one byte per chunk splits every CR LF across reads; the empty line between them is still
// dropped and the lone CR in "X\rY" is kept.
void TestLineFramers::serialEveryByteSeparately() {
    const QByteArray stream = "$A*00\r\nX\rY\r\n\r\n!B*7F\r\n";
    Chunks bytes;
    for (char c : stream)
        bytes.append(QByteArray(1, c));
    SerialLineFramer framer;
    QCOMPARE(feed(framer, bytes), (Lines{"$A*00", "X\rY", "!B*7F"}));
}

// There is no pending column: tcp() only checks an upper bound on pendingBytes().
void TestLineFramers::tcp_data() {
    QTest::addColumn<int>("maxLine");
    QTest::addColumn<Chunks>("chunks");
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<int>("discarded");

    const int big = 1024;
    QTest::newRow("CR LF line") << big << Chunks{"$A*00\r\n"} << Lines{"$A*00"} << 0;
    QTest::newRow("LF alone ends a line")
        << big << Chunks{"$A*00\n$B*01\n"} << Lines{"$A*00", "$B*01"} << 0;
    QTest::newRow("only the CR before LF removed") << big << Chunks{"A\r\r\n"} << Lines{"A\r"} << 0;
    QTest::newRow("CR inside kept") << big << Chunks{"A\rB\n"} << Lines{"A\rB"} << 0;
    QTest::newRow("split line joined")
        << big << Chunks{"$GP", "RMC*00\r", "\n"} << Lines{"$GPRMC*00"} << 0;
    QTest::newRow("CR and LF in different reads") << big << Chunks{"A\r", "\n"} << Lines{"A"} << 0;
    // Unlike the serial framer, the TCP framer hands empty lines on, both for CR LF and for LF
    // alone.
    QTest::newRow("empty lines handed on") << big << Chunks{"\r\n\n"} << Lines{"", ""} << 0;
    QTest::newRow("unterminated tail waits") << big << Chunks{"A\nB"} << Lines{"A"} << 0;
    QTest::newRow("limit counts without CR LF")
        << 8 << Chunks{"12345678\r\n"} << Lines{"12345678"} << 0;
    QTest::newRow("over the limit discarded")
        << 8 << Chunks{"123456789\r\nOK\n"} << Lines{"OK"} << 1;
    // The CR is not followed by LF, so it counts as content: "12345678\rx" is 10 bytes, over the
    // limit of 8, and is discarded.
    QTest::newRow("over the limit by a CR not before LF")
        << 8 << Chunks{"12345678\r", "x\n"} << Lines{} << 1;
    QTest::newRow("discard spans reads")
        << 8 << Chunks{"12345", "67890", "123\n", "OK\n"} << Lines{"OK"} << 1;
    QTest::newRow("endless junk then a line")
        << 8 << Chunks{repeated('x', 4000), repeated('x', 4000), "\nA\n"} << Lines{"A"} << 1;
}

void TestLineFramers::tcp() {
    QFETCH(int, maxLine);
    QFETCH(Chunks, chunks);
    QFETCH(Lines, lines);
    QFETCH(int, discarded);

    TcpLineFramer framer(static_cast<std::size_t>(maxLine));
    QCOMPARE(feed(framer, chunks), lines);
    QCOMPARE(framer.discardedLines(), std::size_t(discarded));
    // The bound leaves room for a line exactly at the limit plus one CR still waiting to see
    // whether an LF follows.
    QVERIFY(framer.pendingBytes() <= std::size_t(maxLine) + 1);
}

// Each row is a single datagram; no bytes are carried from one datagram to the next.
void TestLineFramers::udp_data() {
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<int>("discarded");

    QTest::newRow("one sentence") << QByteArray("$PQMR,RES,VER*00\r\n") << Lines{"$PQMR,RES,VER*00"}
                                  << 0;
    QTest::newRow("three sentences in order")
        << QByteArray("!AIVDM,1*11\r\n$GPRMC,2*22\r\n$PQMR,RES,3*33\r\n")
        << Lines{"!AIVDM,1*11", "$GPRMC,2*22", "$PQMR,RES,3*33"} << 0;
    QTest::newRow("junk before $ dropped")
        << QByteArray("garbage 123$A*00\r\n") << Lines{"$A*00"} << 0;
    QTest::newRow("junk before ! dropped") << QByteArray("xx!A*00\r") << Lines{"!A*00"} << 0;
    QTest::newRow("earlier of $ and ! starts")
        << QByteArray("x!A,$B*00\r\n") << Lines{"!A,$B*00"} << 0;
    // A sentence still open when the datagram ends is dropped and counted as discarded.
    QTest::newRow("no CR: tail dropped") << QByteArray("$A*00\r\n$B*01") << Lines{"$A*00"} << 1;
    QTest::newRow("no line end at all") << QByteArray("$A*00") << Lines{} << 1;
    // In a datagram only CR ends a sentence, so "$A*00\n$B*01\n" is one unterminated sentence: no
    // line and one discard.
    QTest::newRow("LF only is no end") << QByteArray("$A*00\n$B*01\n") << Lines{} << 1;
    // Bytes with no "$" or "!" to start a sentence are dropped without being counted.
    QTest::newRow("no start at all") << QByteArray("hello\r\nworld\r\n") << Lines{} << 0;
    QTest::newRow("junk between sentences")
        << QByteArray("$A*00\r\n\x01\x02 zz$B*01\r\n") << Lines{"$A*00", "$B*01"} << 0;
    // Trailing spaces, tabs and control bytes are trimmed from the sentence before its CR.
    QTest::newRow("trailing blanks and controls trimmed")
        << QByteArray("$A*00 \t\x01\r\n") << Lines{"$A*00"} << 0;
    QTest::newRow("CR inside junk before start skipped")
        << QByteArray("a\rb\r$A*00\r") << Lines{"$A*00"} << 0;
    QTest::newRow("empty datagram") << QByteArray() << Lines{} << 0;
}

void TestLineFramers::udp() {
    QFETCH(QByteArray, datagram);
    QFETCH(Lines, lines);
    QFETCH(int, discarded);

    UdpDatagramSplitter splitter;
    QCOMPARE(feed(splitter, {datagram}), lines);
    QCOMPARE(splitter.discardedLines(), std::size_t(discarded));
}

// "$GPRMC,12" is dropped at the end of the first datagram, and "3*44\r\n" in the second has no
// start character, so only the two whole sentences come out.
void TestLineFramers::udpCarriesNothingOver() {
    UdpDatagramSplitter splitter;
    QCOMPARE(feed(splitter, {"$A*00\r\n$GPRMC,12", "3*44\r\n$B*01\r\n"}),
             (Lines{"$A*00", "$B*01"}));
}

QTEST_GUILESS_MAIN(TestLineFramers)
#include "tst_LineFramers.moc"
