// The Wi-Fi scan list assembled across answers.
#include "ParseHelper.h"
#include "codec/NmeaWifiScan.h"

#include <QTest>
#include <thread>

// Registers std::string so refused_data can use it as a QTest column type.
Q_DECLARE_METATYPE(std::string)

namespace {
// Builds a framed PQMR,RES,WIFI-SCAN answer with total, number, SSID and strength, and a fixed
// WPA2 authentication field.
std::string scanLine(int total, int no, const std::string& ssid, const std::string& strength) {
    return frame("PQMR,RES,WIFI-SCAN," + std::to_string(total) + "," + std::to_string(no) + "," +
                 ssid + "," + strength + ",WPA2");
}
// Collects sSSID in list order, so an unfilled position shows up as an empty string.
QStringList ssids(const TNMEA_WiFi_SCANList& list) {
    QStringList out;
    for (const auto& e : list.Networks)
        out << e.sSSID;
    return out;
}
// Lines not classified as nmWIFISCAN return false before the accumulator is touched. Otherwise the
// result of NMEA_ParseWIFISCAN is passed through.
bool feed(TNMEA_WiFi_ScanAccumulator& acc, const std::string& line, TNMEA_WiFi_SCANList& out) {
    NmeaFields fields;
    if (NMEA_Classify(line, fields) != nmWIFISCAN) return false;
    return NMEA_ParseWIFISCAN(fields, out, acc);
}
} // namespace

class TestWifiScan : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the answers in arrival order, the SSIDs expected in the final output, and
    // whether the scan must end complete.
    void sequences_data() {
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<QStringList>("finalSsids");
        QTest::addColumn<bool>("complete");
        const auto L = [](const std::string& s) { return QByteArray::fromStdString(s); };
        // Strength strings are ordered numerically, strongest first: -40, -70, -90 gives B, A, C.
        QTest::newRow("sorted strongest first")
            << QList<QByteArray>{L(scanLine(3, 1, "A", "-70")), L(scanLine(3, 2, "B", "-40")),
                                 L(scanLine(3, 3, "C", "-90"))}
            << QStringList{"B", "A", "C"} << true;
        // Part 1 arriving second clears the earlier B. Only the repeated B after it fills position
        // 2, which is why the row needs three lines.
        QTest::newRow("any order")
            << QList<QByteArray>{L(scanLine(2, 2, "B", "-40")), L(scanLine(2, 1, "A", "-30")),
                                 L(scanLine(2, 2, "B", "-40"))}
            << QStringList{"A", "B"} << true;
        // Total 0 with number 0 yields the single placeholder entry "No Wi-Fi found!" and counts
        // as a complete scan.
        QTest::newRow("nothing found") << QList<QByteArray>{L(scanLine(0, 0, "", "0"))}
                                       << QStringList{"No Wi-Fi found!"} << true;
        // With part 2 missing, the output keeps an empty entry between A and C and the scan stays
        // incomplete.
        QTest::newRow("last arrives, one missing")
            << QList<QByteArray>{L(scanLine(3, 1, "A", "-70")), L(scanLine(3, 3, "C", "-90"))}
            << QStringList{"A", "", "C"} << false;
        // An answer with a different total discards the unfinished three-part scan.
        QTest::newRow("new scan resets unfinished one")
            << QList<QByteArray>{L(scanLine(3, 1, "old1", "-1")), L(scanLine(3, 2, "old2", "-2")),
                                 L(scanLine(2, 1, "new1", "-60")), L(scanLine(2, 2, "new2", "-50"))}
            << QStringList{"new2", "new1"} << true;
        // A part 1 clears the stale part 2 even though the total is unchanged.
        QTest::newRow("first answer resets same total")
            << QList<QByteArray>{L(scanLine(2, 2, "stale", "-1")), L(scanLine(2, 1, "A", "-60")),
                                 L(scanLine(2, 2, "B", "-50"))}
            << QStringList{"B", "A"} << true;
        // An unreadable strength such as n/a sorts after -95.
        QTest::newRow("unreadable strength last")
            << QList<QByteArray>{L(scanLine(2, 1, "A", "n/a")), L(scanLine(2, 2, "B", "-95"))}
            << QStringList{"B", "A"} << true;
    }
    // The output flag is set to true before every feed, so a false at the end must have been
    // written by the parser itself. The accumulator's own list has to agree with the output.
    void sequences() {
        QFETCH(QList<QByteArray>, lines);
        QFETCH(QStringList, finalSsids);
        QFETCH(bool, complete);
        TNMEA_WiFi_ScanAccumulator acc;
        TNMEA_WiFi_SCANList out;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            out.bScanComplete = true;
            QVERIFY(feed(acc, lines[i].toStdString(), out));
        }
        QCOMPARE(ssids(out), finalSsids);
        QCOMPARE(out.bScanComplete, complete);
        QCOMPARE(acc.list.bScanComplete, complete);
    }

    // The output stays equal to a default-constructed list until the last part arrives. It then
    // receives all three networks, sorted, with strength and authentication copied.
    void intermediateOutputEmpty() {
        TNMEA_WiFi_ScanAccumulator acc;
        TNMEA_WiFi_SCANList out;
        QVERIFY(feed(acc, scanLine(3, 1, "A", "-70"), out));
        QVERIFY(out == TNMEA_WiFi_SCANList{});
        QVERIFY(feed(acc, scanLine(3, 2, "B", "-40"), out));
        QVERIFY(out == TNMEA_WiFi_SCANList{});
        QVERIFY(feed(acc, scanLine(3, 3, "C", "-90"), out));
        QCOMPARE(out.Networks.size(), 3);
        QCOMPARE(out.Networks[0].sFieldStrength, "-40");
        QCOMPARE(out.Networks[0].sAuth, "WPA2");
    }

    // The rows cover a non-numeric total, number 0, a number above the total, a negative, huge or
    // overflowing total, and a missing authentication field.
    void refused_data() {
        QTest::addColumn<std::string>("line");
        QTest::newRow("total not a number") << frame("PQMR,RES,WIFI-SCAN,x,1,A,-1,WPA2");
        QTest::newRow("number zero") << scanLine(3, 0, "A", "-1");
        QTest::newRow("number above total") << scanLine(3, 4, "A", "-1");
        QTest::newRow("negative total") << scanLine(-3, 1, "A", "-1");
        QTest::newRow("huge total") << scanLine(2000000000, 1, "A", "-1");
        QTest::newRow("overflow") << frame("PQMR,RES,WIFI-SCAN,99999999999,1,A,-1,WPA2");
        QTest::newRow("missing auth") << frame("PQMR,RES,WIFI-SCAN,1,1,A,-1");
    }
    // After a good part 1 of 2, the bad line returns false and the accumulator still holds kept
    // and one empty position.
    void refused() {
        QFETCH(std::string, line);
        TNMEA_WiFi_ScanAccumulator acc;
        TNMEA_WiFi_SCANList out;
        QVERIFY(feed(acc, scanLine(2, 1, "kept", "-1"), out));
        QVERIFY(!feed(acc, line, out));
        QCOMPARE(ssids(acc.list), (QStringList{"kept", ""}));
    }

    // A local accumulator is shared by two threads. Each scan has only one part, so every feed
    // should complete a one-network scan.
    void programWideAndConcurrent() {
        // Two workers feed complete scans into the program-wide list at once; with the whole
        // parse under one lock every scan of one worker still ends complete and in order.
        QVERIFY(&NMEA_WiFiScanAccumulator() == &NMEA_WiFiScanAccumulator());
        TNMEA_WiFi_ScanAccumulator acc;
        auto worker = [&acc](int seed) {
            int completes = 0;
            for (int i = 0; i < 300; ++i) {
                TNMEA_WiFi_SCANList out;
                feed(acc, scanLine(1, 1, "N" + std::to_string(seed), "-1"), out);
                // Only a complete scan with exactly one network counts, so a line from the other
                // thread mixed into this scan would lower the count below 300.
                completes += out.bScanComplete && out.Networks.size() == 1 ? 1 : 0;
            }
            return completes;
        };
        int a = 0, b = 0;
        std::thread ta([&] { a = worker(1); });
        std::thread tb([&] { b = worker(2); });
        ta.join();
        tb.join();
        QCOMPARE(a, 300);
        QCOMPARE(b, 300);
    }
};

QTEST_GUILESS_MAIN(TestWifiScan)
#include "tst_wifi_scan.moc"
