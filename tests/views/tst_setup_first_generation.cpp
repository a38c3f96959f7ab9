// The Setup page read of every model ends as quickly, every routing answer taken; leaving the
// tab for one without a read of its own ends the rest of the read instead of asking on with
// nobody to take the answers.

#include "WindowRig.h"

#include "ui_MainForm.h"

#include <QElapsedTimer>
#include <QTest>

class TestSetupFirstGeneration : public QObject {
    Q_OBJECT
private slots:
    void pageReadEnds_data();
    void pageReadEnds();
    void leavingTheReadEndsIt();
};

void TestSetupFirstGeneration::pageReadEnds_data() {
    QTest::addColumn<QByteArray>("partNumber");
    QTest::newRow("first generation") << QByteArray("M51340");
    QTest::newRow("base model") << QByteArray("M51330");
    QTest::newRow("second generation with LAN") << QByteArray("M51344");
}

void TestSetupFirstGeneration::pageReadEnds() {
    QFETCH(QByteArray, partNumber);
    SimOptions options;
    options.partNumber = partNumber;
    WindowRig rig(options);
    if (!rig.start()) QSKIP("no pseudo-terminal on this system");
    QVERIFY(rig.connect());
    QTest::mouseClick(rig.window->form().Button_Setup, Qt::LeftButton);
    TKoraController& c = *rig.controller;
    QCOMPARE(c.PageShown().setup, TSetupTab::Interfaces);
    // Every item is answered at once by the unit: the read is over in a few request rounds,
    // long before a single item would give up (3 x 2 s).
    QVERIFY2(QTest::qWaitFor([&c] { return c.Sequencer().ScanProc.Job.empty(); }, 5000 * slowdown()),
             "the page read is still asking");
}

void TestSetupFirstGeneration::leavingTheReadEndsIt() {
    SimOptions options;
    options.partNumber = "M51340";
    WindowRig rig(options);
    if (!rig.start()) QSKIP("no pseudo-terminal on this system");
    QVERIFY(rig.connect());
    TKoraController& c = *rig.controller;
    QTest::mouseClick(rig.window->form().Button_Setup, Qt::LeftButton);
    QVERIFY(!c.Sequencer().ScanProc.Job.empty());
    rig.window->ShowSetupTab(TSetupTab::WiFiG1); // at once, before the read is over
    QVERIFY(QTest::qWaitFor([&c] { return c.Sequencer().ScanProc.Job.empty(); }, 1000 * slowdown()));
    const int muxRequests = rig.sim->counters().device.requests.value("MUX");
    QTest::qWait(2500);
    QCOMPARE(rig.sim->counters().device.requests.value("MUX"), muxRequests);
}

QTEST_MAIN(TestSetupFirstGeneration)
#include "tst_setup_first_generation.moc"
