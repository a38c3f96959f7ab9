// The parts of a Wi-Fi scan build one list, so they must reach the accumulator in the order
// they came, however many lines the dispatcher's task slots handle side by side.
//
// Not in the ThreadSanitizer list (tests/tsan-tests.txt): with several pool threads, QtCore's
// uninstrumented thread-pool queue shows up as races inside libQt6Core. The dispatcher's own
// concurrency is covered there by tst_dispatcher, which runs on one pool thread.

#include "app/Controller.h"
#include "app/TaskPool.h"
#include "codec/NmeaSentence.h"

#include <QTest>
#include <QThreadPool>

namespace {

QString framed(const char* body) {
    return QString::fromLatin1(NMEA_AddChecksum(body));
}

} // namespace

class TestWifiScanOrder : public QObject {
    Q_OBJECT
private slots:
    void partsStayInOrder();
};

void TestWifiScanOrder::partsStayInOrder() {
    // Many pool threads, so that lines handled side by side can finish in any order.
    QThreadPool::globalInstance()->setMaxThreadCount(TTaskPool::FMaxTask);

    TControllerOptions options;
    options.clockEnabled = false;
    TKoraController ctl(options);
    ctl.Start();
    ctl.SetPageShown({TMainPage::Connection});
    ctl.Sequencer().TabQueue = 4; // the Wi-Fi settings group: scans are read out
    QList<QStringList> lists;
    connect(&ctl, &TKoraController::answerShown, this, [&](TNMEA_Typ typ) {
        if (typ != nmWIFISCAN) return;
        QStringList ssids;
        for (const TNMEA_WiFi_SCANEntry& e : ctl.Answers.WiFiScan.Networks)
            ssids << e.sSSID;
        lists << ssids;
    });

    // Scan after scan as one burst, each of six parts with a report of the unit in between, as
    // the transponder streams them while it answers.
    constexpr int Scans = 40, Parts = 6;
    QList<QStringList> expected;
    for (int scan = 0; scan < Scans; ++scan) {
        QStringList ssids;
        for (int part = 1; part <= Parts; ++part) {
            const QString ssid = QString("net%1-%2").arg(scan).arg(part);
            ssids << ssid;
            // Strength falls with the part number: the complete list keeps the part order.
            ctl.ReceiveLine(framed(qPrintable(QString("PQMR,RES,WIFI-SCAN,%1,%2,%3,%4,WPA2")
                                                  .arg(Parts)
                                                  .arg(part)
                                                  .arg(ssid)
                                                  .arg(-30 - part))));
            ctl.ReceiveLine(framed("PQMR,RES,LED,22"));
        }
        expected << ssids;
    }
    QTRY_COMPARE_WITH_TIMEOUT(lists.size(), Scans, 20000);
    QCOMPARE(lists, expected);
    QCOMPARE(ctl.DroppedLines(), quint64(0));
}

QTEST_GUILESS_MAIN(TestWifiScanOrder)
#include "tst_wifiscan_order.moc"
