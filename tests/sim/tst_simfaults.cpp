// Fault injection of the simulated transponder: each option does what it says, is counted, and
// the same seed gives the same faults.

#include "SimFaults.h"
#include "SimLineFramer.h"
#include "SimWire.h"

#include <QTest>

namespace {

// Drives SimFaults through its three per-sentence calls (dropAnswer, shape,
// countSentAndCheckHangup), then compares the SimFaultCounters it has collected. Each test builds
// a fresh SimFaults from options and a seed, so its counters start at zero. The joined helper
// glues the chunks that shape returns back together, so a test can check the bytes on the wire no
// matter how they were split. SimLineFramer cuts that output into lines the way a receiver would.
const QByteArray Line = simFrame("PQMR,RES,MMSI,211234560");

// Joining with no separator restores the exact byte stream: {"$PQMR,RE", "S,...\r\n"} becomes a
// single buffer.
QByteArray joined(const QByteArrayList& chunks) {
    return chunks.join();
}

} // namespace

class TestSimFaults : public QObject {
    Q_OBJECT
private slots:
    void cleanLineIsUntouched();
    void eachFaultAtFullStrength_data();
    void eachFaultAtFullStrength();
    void splitWritesKeepTheBytes();
    void sameSeedSameFaults();
    void fractionIsRoughlyKept();
    void hangupAfterExactlyN();
};

void TestSimFaults::cleanLineIsUntouched() {
    // Default options turn every fault off. Fifty rounds check that none fires by chance and that
    // the counters still equal a default-constructed value.
    SimFaults faults(SimFaultOptions{}, 1);
    for (int i = 0; i < 50; ++i) {
        QVERIFY(!faults.dropAnswer());
        // With no fault on, shape only appends CR LF and returns the line as a single chunk.
        QCOMPARE(faults.shape(Line), QByteArrayList{Line + "\r\n"});
        QVERIFY(!faults.countSentAndCheckHangup());
    }
    QCOMPARE(faults.counters(), SimFaultCounters{});
}

// Each row sets exactly one probability to 1.0, so one loop checks both that this fault fires
// every time and that the others never do.
void TestSimFaults::eachFaultAtFullStrength_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("drop") << "drop";
    QTest::newRow("corrupt") << "corrupt";
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("no line end") << "noLineEnd";
}

void TestSimFaults::eachFaultAtFullStrength() {
    QFETCH(QString, fault);
    SimFaultOptions o;
    if (fault == "drop") o.dropAnswers = 1.0;
    if (fault == "corrupt") o.corruptChecksums = 1.0;
    if (fault == "garbage") o.garbage = 1.0;
    if (fault == "noLineEnd") o.noLineEnd = 1.0;
    SimFaults faults(o, 7);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(faults.dropAnswer(), fault == "drop");
        const QByteArray out = joined(faults.shape(Line));
        SimLineFramer framer;
        // The extra "\n" gives the framer a line end to cut at, even under noLineEnd where shape
        // leaves the sentence unterminated.
        const QByteArrayList lines = framer.feed(out + "\n");
        QVERIFY(!lines.isEmpty());
        const QByteArray sentence = lines.last();
        if (fault == "corrupt") {
            // Corruption keeps the length and every character except the last two, and the
            // checksum check then fails.
            QCOMPARE(sentence.size(), Line.size());
            QCOMPARE(sentence.left(Line.size() - 2), Line.left(Line.size() - 2));
            QVERIFY(!NMEA_ChecksumOK(simView(sentence)));
        } else {
            QCOMPARE(sentence, Line);
        }
        if (fault == "garbage") {
            QCOMPARE(lines.size(), 2); // a junk line of its own, then the intact sentence
            // Garbage is written as its own line before the sentence, never inside it or after it.
            QVERIFY(out.endsWith(Line + "\r\n"));
        } else {
            QCOMPARE(lines.size(), 1);
        }
        QCOMPARE(out.endsWith("\r\n"), fault != "noLineEnd");
    }
    const SimFaultCounters c = faults.counters();
    // Twenty rounds at probability 1.0 bring the active fault's counter to 20 and leave the other
    // counters at 0.
    QCOMPARE(c.answersDropped, fault == "drop" ? 20 : 0);
    QCOMPARE(c.checksumsCorrupted, fault == "corrupt" ? 20 : 0);
    QCOMPARE(c.garbageLines, fault == "garbage" ? 20 : 0);
    QCOMPARE(c.linesUnterminated, fault == "noLineEnd" ? 20 : 0);
}

void TestSimFaults::splitWritesKeepTheBytes() {
    SimFaultOptions o;
    o.splitWrites = true;
    SimFaults faults(o, 3);
    QSet<int> pieceCounts;
    for (int i = 0; i < 50; ++i) {
        const QByteArrayList chunks = faults.shape(Line);
        pieceCounts.insert(int(chunks.size()));
        for (const QByteArray& c : chunks)
            QVERIFY(!c.isEmpty());
        QCOMPARE(joined(chunks), Line + "\r\n");
    }
    // Over 50 seeded calls, split writes produce 2 or 3 non-empty pieces, and both sizes occur.
    // The counter rises once per shaped line, not once per piece.
    QCOMPARE(pieceCounts, (QSet<int>{2, 3}));
    QCOMPARE(faults.counters().splitWrites, 50);
}

void TestSimFaults::sameSeedSameFaults() {
    SimFaultOptions o;
    o.dropAnswers = 0.3;
    o.corruptChecksums = 0.3;
    o.garbage = 0.2;
    o.splitWrites = true;
    // The trace records both the drop decision and the exact chunks, so any change in the random
    // draws, or in their order, makes the two runs differ.
    auto run = [&](std::uint32_t seed) {
        SimFaults faults(o, seed);
        QByteArrayList trace;
        for (int i = 0; i < 100; ++i) {
            trace << (faults.dropAnswer() ? "drop" : "keep");
            trace << faults.shape(Line);
        }
        return trace;
    };
    QCOMPARE(run(42), run(42));
    // A different seed must give a different trace, which shows the seed really reaches the
    // generator.
    QVERIFY(run(42) != run(43));
}

void TestSimFaults::fractionIsRoughlyKept() {
    SimFaultOptions o;
    o.dropAnswers = 0.25;
    SimFaults faults(o, 11);
    int dropped = 0;
    for (int i = 0; i < 2000; ++i)
        dropped += faults.dropAnswer() ? 1 : 0;
    // 2000 draws at 0.25 should give about 500 drops. The 400 to 600 window allows for chance but
    // still catches a wrong fraction, and the count is printed if the check fails.
    QVERIFY2(dropped > 400 && dropped < 600, qPrintable(QString::number(dropped)));
    QCOMPARE(faults.counters().answersDropped, dropped);
}

void TestSimFaults::hangupAfterExactlyN() {
    SimFaultOptions o;
    o.hangupAfter = 5;
    SimFaults faults(o, 1);
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(faults.countSentAndCheckHangup(), i == 5);
    QCOMPARE(faults.counters().hangups, 1);
}

QTEST_GUILESS_MAIN(TestSimFaults)
#include "tst_simfaults.moc"
