// Multi-sentence !AIVDM reassembly, with an injected clock.
#include "CodecTestUtil.h"
#include "codec/NmeaMultiEval.h"

#include <QTest>
#include <atomic>
#include <thread>
#include <vector>

namespace {

struct Part {
    int total, no, id;
    const char* channel;
    const char* payload;
    qint64 atMs = 0; ///< clock reading when the part arrives
};

// Builds the body AIVDM,total,no,id,channel,payload,0 and frames it with frameAis; for example {2,
// 1, 3, "A", "aa"} gives the body AIVDM,2,1,3,A,aa,0.
std::string vdm(const Part& p) {
    return frameAis("AIVDM," + std::to_string(p.total) + "," + std::to_string(p.no) + "," +
                    std::to_string(p.id) + "," + p.channel + "," + p.payload + ",0");
}

} // namespace

// QTest data columns need a registered metatype, so QList<Part> must be declared before
// sequences_data can add a column of that type.
Q_DECLARE_METATYPE(QList<Part>)

class TestVdmReassembly : public QObject {
    Q_OBJECT
private slots:
    // Each row lists the parts in arrival order, and results gives the expected outcome after each
    // part in turn, so both lists must have the same length.
    void sequences_data() {
        QTest::addColumn<QList<Part>>("parts");
        QTest::addColumn<QStringList>("results"); // "" for false, the payload for true
        QTest::newRow("two in order")
            << QList<Part>{{2, 1, 3, "A", "aa"}, {2, 2, 3, "A", "bb"}} << QStringList{"", "aabb"};
        QTest::newRow("two reversed")
            << QList<Part>{{2, 2, 3, "A", "bb"}, {2, 1, 3, "A", "aa"}} << QStringList{"", "aabb"};
        QTest::newRow("three any order")
            << QList<Part>{{3, 3, 1, "B", "c"}, {3, 1, 1, "B", "a"}, {3, 2, 1, "B", "b"}}
            << QStringList{"", "", "abc"};
        // Parts 1, 1, 2 give only two distinct parts of three, so a repeated part 1 does not count
        // toward the total and nothing completes.
        QTest::newRow("repeated part 1 does not complete")
            << QList<Part>{{3, 1, 1, "B", "a"}, {3, 1, 1, "B", "a"}, {3, 2, 1, "B", "b"}}
            << QStringList{"", "", ""};
        // Part 2 arrives on B after part 1 on A, and then part 1 arrives on B. The result xxbb
        // shows that the channel change dropped aa and kept bb in the slot.
        QTest::newRow("channel change restarts")
            << QList<Part>{{2, 1, 4, "A", "aa"}, {2, 2, 4, "B", "bb"}, {2, 1, 4, "B", "xx"}}
            << QStringList{"", "", "xxbb"};
        // All four parts of a four-sentence message arrive, yet none of them completes, so
        // reassembly refuses totals above three.
        QTest::newRow("four sentences never") << QList<Part>{{4, 1, 0, "A", "a"},
                                                             {4, 2, 0, "A", "b"},
                                                             {4, 3, 0, "A", "c"},
                                                             {4, 4, 0, "A", "d"}}
                                              << QStringList{"", "", "", ""};
        // A second part 2 after aabb completed does not complete again with the old aa, so a slot
        // is emptied once its message is returned.
        QTest::newRow("slot empty after completion")
            << QList<Part>{{2, 1, 5, "A", "aa"}, {2, 2, 5, "A", "bb"}, {2, 2, 5, "A", "cc"}}
            << QStringList{"", "aabb", ""};
        // Identifiers 1 and 2 fill separate slots. The two-part message finishes on its fourth
        // line, in the middle of the three-part one, and neither payload mixes with the other.
        QTest::newRow("interleaved identifiers") << QList<Part>{{2, 1, 1, "A", "a1"},
                                                                {3, 1, 2, "A", "b1"},
                                                                {3, 2, 2, "A", "b2"},
                                                                {2, 2, 1, "A", "a2"},
                                                                {3, 3, 2, "A", "b3"}}
                                                 << QStringList{"", "", "", "a1a2", "b1b2b3"};
        // A message with total 1 never returns true through VDM_MultiSentence.
        QTest::newRow("single never completes here")
            << QList<Part>{{1, 1, 0, "A", "a"}} << QStringList{""};
        // Identifier 10 is refused, which matches the indexed accessors that answer -1 for 10.
        QTest::newRow("identifier 10 ignored")
            << QList<Part>{{2, 1, 10, "A", "a"}, {2, 2, 10, "A", "b"}} << QStringList{"", ""};
        // Part 4 of 3 is dropped without disturbing the stored parts, so parts 1 to 3 still join
        // to abc.
        QTest::newRow("part 4 of 3 ignored") << QList<Part>{{3, 1, 0, "A", "a"},
                                                            {3, 4, 0, "A", "x"},
                                                            {3, 2, 0, "A", "b"},
                                                            {3, 3, 0, "A", "c"}}
                                             << QStringList{"", "", "", "abc"};
        // Part 0 is not stored, so part 2 alone cannot complete.
        QTest::newRow("part 0 ignored")
            << QList<Part>{{2, 0, 0, "A", "a"}, {2, 2, 0, "A", "b"}} << QStringList{"", ""};
        // The fault this list used to have: message 1 loses its part 2; a minute later message
        // 2 on the same identifier loses its part 1. Its part 2 must not join the stale part 1.
        QTest::newRow("stale part never joins")
            << QList<Part>{{2, 1, 7, "A", "OLD1", 0}, {2, 2, 7, "A", "NEW2", 60000}}
            << QStringList{"", ""};
        // A part that arrives exactly PartMaxAgeMs after its partner still joins, so the age limit
        // is inclusive.
        QTest::newRow("just within the age limit")
            << QList<Part>{{2, 1, 7, "A", "a", 0},
                           {2, 2, 7, "A", "b", TNMEA2_VDX_MultiList::PartMaxAgeMs}}
            << QStringList{"", "ab"};
        // If OLD1 and OLD2 were still fresh at 30000, NEW3 would complete OLD1OLD2NEW3. The
        // expected empty result there means both were dropped as stale, and NEW3 then waits for
        // NEW1 and NEW2.
        QTest::newRow("stale part dropped, fresh message completes")
            << QList<Part>{{3, 1, 2, "A", "OLD1", 0},
                           {3, 2, 2, "A", "OLD2", 100},
                           {3, 3, 2, "A", "NEW3", 30000},
                           {3, 1, 2, "A", "NEW1", 30001},
                           {3, 2, 2, "A", "NEW2", 30002}}
            << QStringList{"", "", "", "", "NEW1NEW2NEW3"};
    }
    // The clock lambda captures now by reference, so setting now before each part lets the list
    // judge part ages by arrival time. A fresh TNMEA2_MultiEval per part shows that the pending
    // parts live in the shared list.
    void sequences() {
        QFETCH(QList<Part>, parts);
        QFETCH(QStringList, results);
        qint64 now = 0;
        TNMEA2_VDX_MultiList list([&now] { return now; });
        for (qsizetype i = 0; i < parts.size(); ++i) {
            now = parts[i].atMs;
            TNMEA2_MultiEval eval(list);
            const bool done = eval.VDM_MultiSentence(vdm(parts[i]));
            // The payload is read only when the call reported completion, so the comparison is
            // against an empty string in every other case.
            QCOMPARE(done ? eval.VDx_Payload() : QString(), results[i]);
            // Ties the return value to the row, so a true result with an empty expectation fails,
            // and so does a false result with a payload expected.
            QCOMPARE(done, !results[i].isEmpty());
        }
    }

    // Part 1 is stored first and each malformed line is then offered. The later success with the
    // genuine part 2 shows that none of the refused lines disturbed slot 0.
    void refusedLines() {
        TNMEA2_VDX_MultiList list([] { return qint64(0); });
        TNMEA2_MultiEval eval(list);
        QVERIFY(eval.VDM_MultiSentence(vdm({2, 1, 0, "A", "aa"})) == false);
        // Wrong checksum, $ start, not a number, missing payload: nothing changes.
        std::string bad = vdm({2, 2, 0, "A", "bb"});
        // Swaps the final character between '0' and '1', so the line no longer matches what
        // frameAis produced.
        bad[bad.size() - 1] = bad[bad.size() - 1] == '0' ? '1' : '0';
        QVERIFY(!eval.VDM_MultiSentence(bad));
        QVERIFY(!eval.VDM_MultiSentence(frame("AIVDM,2,2,0,A,bb,0")));
        QVERIFY(!eval.VDM_MultiSentence(frameAis("AIVDM,2,x,0,A,bb,0")));
        // An identifier too large for an int is refused instead of being wrapped into a slot
        // index.
        QVERIFY(!eval.VDM_MultiSentence(frameAis("AIVDM,2,2,99999999999,A,bb,0")));
        QVERIFY(!eval.VDM_MultiSentence(frameAis("AIVDM,2,2,0,A")));
        // The same fields under the AIVDO sentence type are refused.
        QVERIFY(!eval.VDM_MultiSentence(frameAis("AIVDO,2,2,0,A,bb,0")));
        // Used(0) still reads 1, the value it held after part 1.
        QCOMPARE(list.Used(0), 1);
        QVERIFY(eval.VDM_MultiSentence(vdm({2, 2, 0, "A", "bb"})));
        QCOMPARE(eval.VDx_Payload(), "aabb");
    }

    // Storing part 2 of 3 on identifier 9 fills that slot. Payload index 1 holding pp shows that
    // payload positions are zero-based by part number.
    void indexedAccess() {
        TNMEA2_VDX_MultiList list([] { return qint64(0); });
        TNMEA2_MultiEval eval(list);
        eval.VDM_MultiSentence(vdm({3, 2, 9, "B", "pp"}));
        QCOMPARE(list.Used(9), 2);
        QCOMPARE(list.Channel(9), "B");
        QCOMPARE(list.NumberOfSentences(9), 3);
        QCOMPARE(list.SentenceNo(9), 0);
        QCOMPARE(list.Payload(9, 1), "pp");
        // Out-of-range identifiers make the getters answer -1 or an empty string. The setters must
        // tolerate them, since the getters in the next pass still see -1.
        for (int bad : {-1, 10, 1000000}) {
            QCOMPARE(list.Used(bad), -1);
            QCOMPARE(list.NumberOfSentences(bad), -1);
            QCOMPARE(list.SentenceNo(bad), -1);
            QCOMPARE(list.Channel(bad), QString());
            QCOMPARE(list.Payload(bad, 0), QString());
            list.setUsed(bad, 7);
            list.setChannel(bad, "X");
            list.setPayload(bad, 0, "X");
            list.setNumberOfSentences(bad, 2);
            list.setSentenceNo(bad, 2);
        }
        // Payload positions run from 0 to 2, so indexes 3 and -1 read as empty.
        QCOMPARE(list.Payload(9, 3), QString());
        QCOMPARE(list.Payload(9, -1), QString());
        list.setPayload(9, 3, "X");
        list.setPayload(9, 0, "p1");
        QCOMPARE(list.Payload(9, 0), "p1");
        // NMEA_VDX_MultiList returns the same object on every call.
        QVERIFY(&NMEA_VDX_MultiList() == &NMEA_VDX_MultiList());
    }

    // The list is built without a clock argument. Workers use identifiers 0, 2, 4 and 6 and each
    // completes 500 messages, so 4 × 500 = 2000 completions are expected when the shared list
    // keeps threads from corrupting each other's slots.
    void concurrentWorkers() {
        // Four workers, each with its own identifiers: every message completes exactly once.
        TNMEA2_VDX_MultiList list;
        std::atomic<int> completed{0};
        auto worker = [&](int id) {
            for (int i = 0; i < 500; ++i) {
                // Two evaluators share the one list: first stores part 1, and second must find it
                // to complete xy.
                TNMEA2_MultiEval first(list), second(list);
                first.VDM_MultiSentence(vdm({2, 1, id, "A", "x"}));
                if (second.VDM_MultiSentence(vdm({2, 2, id, "A", "y"})) &&
                    second.VDx_Payload() == "xy")
                    ++completed;
            }
        };
        std::vector<std::thread> runs;
        for (int id = 0; id < 4; ++id)
            runs.emplace_back(worker, id * 2);
        for (auto& r : runs)
            r.join();
        QCOMPARE(completed.load(), 2000);
    }
};

QTEST_GUILESS_MAIN(TestVdmReassembly)
#include "tst_vdm_reassembly.moc"
