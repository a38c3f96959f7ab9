// The connection lifecycle around the read-out: a second click on the connect switch while the
// attempt runs, a close the controller refuses, and the clock the window restarts on activation.

#include "AppRig.h"

#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(LinkKind)
Q_DECLARE_METATYPE(TScanReq)

namespace {

int getLines(const QByteArrayList& bodies, qsizetype from = 0) {
    int n = 0;
    for (const QByteArray& body : bodies.mid(from))
        if (body.startsWith("PQMR,GET,") || body.startsWith("AIQ")) ++n;
    return n;
}

} // namespace

class TestLifecycle : public QObject {
    Q_OBJECT
private slots:
    void cancelAttempt_data();
    void cancelAttempt();
    void refusedCloseLeavesControllerRunning();
    void activationRestartsTheClock_data();
    void activationRestartsTheClock();
};

void TestLifecycle::cancelAttempt_data() {
    QTest::addColumn<LinkKind>("link");
    QTest::addColumn<QByteArray>("partNumber");
    QTest::addColumn<int>("requestsFirst"); // requests of the read-out before the second click
    QTest::newRow("serial, first request") << LinkKind::Serial << QByteArray("M51340") << 1;
    QTest::newRow("serial, mid read-out") << LinkKind::Serial << QByteArray("M51340") << 4;
    QTest::newRow("tcp") << LinkKind::Tcp << QByteArray("M51340") << 4;
    QTest::newRow("udp") << LinkKind::Udp << QByteArray("M51345") << 2;
}

void TestLifecycle::cancelAttempt() {
    QFETCH(LinkKind, link);
    QFETCH(QByteArray, partNumber);
    QFETCH(int, requestsFirst);

    RigOptions options;
    options.link = link;
    options.partNumber = partNumber;
    AppRig rig(options);
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    int requests = 0;
    connect(&rig.ctl->Sequencer(), &TSequencer::requestSent, this,
            [&requests](TScanReq, int) { ++requests; });
    rig.connectNow();
    QTRY_VERIFY_WITH_TIMEOUT(requests >= requestsFirst, 30000 * slowdown());
    QVERIFY(rig.ctl->bConnecting);
    QVERIFY(!rig.connected());

    // The second click gives the attempt up.
    rig.connectNow();
    const int requestsAtClick = requests;
    QTRY_VERIFY_WITH_TIMEOUT(rig.states.contains(0), 10000 * slowdown());
    QTRY_VERIFY_WITH_TIMEOUT(!rig.ctl->StepsRunning(), 5000 * slowdown());
    // What was written before the port closed may still be on its way to the unit.
    QTest::qWait(300 * slowdown());
    const qsizetype seenByUnit = rig.received.size();

    // Longer than a retry: a sequencer left running would send again by now.
    QTest::qWait(TSequencer::RetryIntervalMs + 1500);
    QCOMPARE(requests, requestsAtClick);
    QVERIFY(!rig.ctl->Sequencer().isTimerActive());
    QCOMPARE(getLines(rig.received, seenByUnit), 0);
    QVERIFY2(rig.popups.isEmpty(), qPrintable(rig.popupTexts()));
    QVERIFY(!rig.ctl->bConnecting);
    QVERIFY(!rig.ctl->KORA_Connected);
    QVERIFY(!rig.ctl->Busy());
    // Disconnected, and no new attempt of its own (over TCP the click itself passes through the
    // connecting state on its way to the disconnected one).
    QCOMPARE(rig.states.last(), 0);
    QVERIFY(!rig.states.mid(rig.states.indexOf(0)).contains(1));
    QVERIFY(!rig.connected());
}

void TestLifecycle::refusedCloseLeavesControllerRunning() {
    RigOptions options;
    options.link = LinkKind::Serial;
    options.partNumber = "M51340";
    AppRig rig(options);
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    int ticks = 0;
    connect(rig.ctl.get(), &TKoraController::connectionTerminalCleared, this,
            [&ticks] { ++ticks; });
    rig.connectNow();
    QTRY_VERIFY_WITH_TIMEOUT(rig.ended(), 45000 * slowdown());
    QVERIFY2(rig.connected(), qPrintable(rig.popupTexts()));
    QTRY_VERIFY_WITH_TIMEOUT(rig.ctl->Sequencer().ScanProc.Finished, 20000 * slowdown());

    // An SD card format runs: the close is refused.
    rig.ctl->IsFormattingSDCard = true;
    bool closed = false;
    QVERIFY(!rig.ctl->RequestClose([&closed] { closed = true; }));

    // The clock goes on ticking and a page still reads from the unit.
    const int ticksAtRefusal = ticks;
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= ticksAtRefusal + 2, 5000 * slowdown());
    const int cpaBefore = rig.requests("CPA");
    rig.ctl->SetPageShown({TMainPage::Setup, TSetupTab::Cpa});
    QTRY_VERIFY_WITH_TIMEOUT(rig.requests("CPA") > cpaBefore, 10000 * slowdown());
    QTRY_VERIFY_WITH_TIMEOUT(rig.ctl->Sequencer().ScanProc.Finished, 10000 * slowdown());
    QVERIFY(rig.ctl->Sequencer().ScanProc.Success);

    // Once the format is over the close goes through, with its goodbye.
    rig.ctl->IsFormattingSDCard = false;
    const qsizetype before = rig.received.size();
    QVERIFY(rig.ctl->RequestClose([&closed] { closed = true; }));
    QTRY_VERIFY_WITH_TIMEOUT(closed, 15000 * slowdown());
    QTRY_VERIFY_WITH_TIMEOUT(rig.received.mid(before).contains("PQMR,DEBUG,SWITCH,0"),
                             3000 * slowdown());
    QVERIFY2(rig.popups.isEmpty(), qPrintable(rig.popupTexts()));
}

void TestLifecycle::activationRestartsTheClock_data() {
    QTest::addColumn<bool>("clockEnabled");
    QTest::newRow("clock allowed") << true;
    QTest::newRow("clock off by option") << false;
}

void TestLifecycle::activationRestartsTheClock() {
    QFETCH(bool, clockEnabled);
    TControllerOptions options;
    options.clockEnabled = clockEnabled;
    TKoraController ctl(options); // not started: the clock is not running yet
    int ticks = 0;
    connect(&ctl, &TKoraController::connectionTerminalCleared, this, [&ticks] { ++ticks; });

    // The window activates several times a second (focus changes, pop-ups): each activation
    // must leave a running clock at its pace.
    QTimer activations;
    activations.setInterval(300);
    connect(&activations, &QTimer::timeout, &ctl, &TKoraController::FormActivate);
    ctl.FormActivate();
    activations.start();
    if (clockEnabled) {
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 2, 6000 * slowdown());
    } else {
        QTest::qWait(2500);
        QCOMPARE(ticks, 0);
    }
}

QTEST_GUILESS_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
