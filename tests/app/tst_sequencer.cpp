// The read-out and programming sequencer on its own: a fake host records what it would send and
// which outcome ran, and the tests step the sequencer by calling Tick() by hand.

#include "app/Sequencer.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTest>

Q_DECLARE_METATYPE(TScanReq)

namespace {

using enum TScanReq;

QString name(TScanReq item) {
    const std::string_view n = enumName(item);
    return QString::fromLatin1(n.data(), qsizetype(n.size()));
}

/// Records every call of the sequencer into one event list: "request REQ_MMSI",
/// "setting REQ_MMSI", "outcome 5".
class FakeHost {
public:
    TSequencer::Host host() {
        TSequencer::Host h;
        h.udpInUse = [this] { return udp; };
        h.sendRequest = [this](TScanReq item) {
            events << "request " + name(item);
            if (settingClock.isValid()) lastGapMs = settingClock.elapsed();
        };
        h.sendSetting = [this](TScanReq item) {
            events << "setting " + name(item);
            settingClock.start();
            return item == refuse ? QStringLiteral("refused") : QString();
        };
        h.outcome = [this](int tabQueue) {
            events << "outcome " + QString::number(tabQueue);
            intervalAtOutcome = sequencer->timerInterval();
            successAtOutcome << sequencer->ScanProc.Success;
        };
        h.pathBeginAllowed = [this] { return pathBegin; };
        h.settingRefused = [this](const QString& reason) { events << "refusal " + reason; };
        return h;
    }

    TSequencer* sequencer = nullptr;
    bool udp = false;
    bool pathBegin = false;
    TScanReq refuse = NONE;
    QStringList events;
    QList<bool> successAtOutcome;
    int intervalAtOutcome = -1; ///< the pace of the tick that ran the outcome
    QElapsedTimer settingClock; ///< runs from the last setting sent
    qint64 lastGapMs = -1;      ///< from the last setting to the request that followed it

    int count(const QString& event) const { return int(events.count(event)); }
};

struct Rig {
    FakeHost fake;
    std::unique_ptr<TSequencer> seq;
    Rig() {
        seq = std::make_unique<TSequencer>(fake.host());
        fake.sequencer = seq.get();
        seq->TabQueue = 5;
    }
};

} // namespace

class TestSequencer : public QObject {
    Q_OBJECT
private slots:
    void trialLimit_data();
    void trialLimit();
    void answeredItemsWalkInOrder();
    void savingSendsSettingThenRequest();
    void refusedSettingFailsTheItem();
    void failedItemFailsTheJob_data();
    void failedItemFailsTheJob();
    void outcomeRunsOncePerJob();
    void oneShotsServedFirst();
    void resetScanEndsTheJob();
};

void TestSequencer::trialLimit_data() {
    QTest::addColumn<bool>("udp");
    QTest::addColumn<TScanReq>("item");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("success");

    QTest::newRow("serial/TCP") << false << REQ_MMSI << 3 << false;
    QTest::newRow("UDP") << true << REQ_MMSI << 10 << false;
    QTest::newRow("distance filter silent, serial") << false << REQ_NDFILT << 3 << true;
    QTest::newRow("distance filter silent, UDP") << true << REQ_NDFILT << 10 << true;
}

void TestSequencer::trialLimit() {
    QFETCH(bool, udp);
    QFETCH(TScanReq, item);
    QFETCH(int, limit);
    QFETCH(bool, success);

    Rig rig;
    rig.fake.udp = udp;
    rig.seq->TabQueue = 2;
    rig.seq->StartJob({item, REQ_MIOT}, false, 200);
    QVERIFY(rig.seq->isTimerActive());
    QCOMPARE(rig.seq->timerInterval(), 200);

    const QString request = "request " + name(item);
    for (int i = 1; i <= limit; ++i) {
        rig.seq->Tick();
        QCOMPARE(rig.fake.count(request), i);
        QCOMPARE(rig.seq->ScanProc.Trials, i);
        QCOMPARE(rig.seq->timerInterval(), TSequencer::RetryIntervalMs);
    }
    // The next tick gives the item up and moves on to the next one.
    rig.seq->Tick();
    QCOMPARE(rig.fake.count(request), limit);
    QVERIFY(!rig.seq->ScanProc.Job.contains(item));
    QCOMPARE(rig.seq->ScanProc.Success, success);
    QCOMPARE(rig.fake.events.last(), QStringLiteral("request REQ_MIOT"));

    // The second item is answered: the job ends with the group's outcome.
    rig.seq->Remove(REQ_MIOT);
    rig.seq->Kick(50);
    rig.seq->Tick();
    QCOMPARE(rig.fake.events.last(), QStringLiteral("outcome 2"));
    QCOMPARE(rig.fake.successAtOutcome, QList<bool>{success});
    QVERIFY(rig.seq->ScanProc.Finished);
}

void TestSequencer::answeredItemsWalkInOrder() {
    Rig rig;
    rig.seq->StartJob({REQ_MIOT, REQ_MMSI, REQ_SSD, REQ_VER}, false, 200);
    QStringList expected;
    for (TScanReq item : {REQ_SSD, REQ_MMSI, REQ_VER, REQ_MIOT}) {
        rig.seq->Tick();
        expected << "request " + name(item);
        rig.seq->Remove(item);
        rig.seq->Kick(50);
        QCOMPARE(rig.seq->timerInterval(), 50);
    }
    rig.seq->Tick();
    expected << "outcome 5";
    QCOMPARE(rig.fake.events, expected);
    QCOMPARE(rig.fake.successAtOutcome, QList<bool>{true});
}

void TestSequencer::savingSendsSettingThenRequest() {
    Rig rig;
    rig.seq->StartJob({REQ_MMSI}, true, 100);
    rig.seq->Tick();
    QCOMPARE(rig.fake.events, QStringList{"setting REQ_MMSI"});
    QCOMPARE(rig.seq->ScanProc.Trials, 0);
    // A tick while the request waits sends nothing more.
    rig.seq->Tick();
    QCOMPARE(rig.fake.events.size(), 1);

    QTRY_COMPARE_WITH_TIMEOUT(rig.fake.events.size(), 2, 5000);
    const qint64 gapMs = rig.fake.lastGapMs;
    QCOMPARE(rig.fake.events.last(), QStringLiteral("request REQ_MMSI"));
    QVERIFY2(gapMs >= TSequencer::SettingToRequestMs, qPrintable(QString::number(gapMs)));
    QCOMPARE(rig.seq->ScanProc.Trials, 1);
    QVERIFY(rig.seq->isTimerActive());
    QCOMPARE(rig.seq->timerInterval(), TSequencer::RetryIntervalMs);

    // An answer whose display kicks the timer while a request waits takes effect once the
    // request is out: the tick after it comes at the kicked pace and ends the job.
    rig.seq->Tick(); // second attempt: the setting again
    QCOMPARE(rig.fake.events.last(), QStringLiteral("setting REQ_MMSI"));
    rig.seq->Remove(REQ_MMSI);
    rig.seq->Kick(50);
    QTRY_COMPARE_WITH_TIMEOUT(rig.fake.count("outcome 5"), 1, 5000);
    QCOMPARE(rig.fake.count("request REQ_MMSI"), 2);
    QCOMPARE(rig.fake.intervalAtOutcome, 50);
}

void TestSequencer::refusedSettingFailsTheItem() {
    Rig rig;
    rig.fake.refuse = REQ_SSD;
    rig.seq->StartJob({REQ_SSD, REQ_VSD}, true, 100);
    rig.seq->Tick();
    QCOMPARE(rig.fake.events, (QStringList{"setting REQ_SSD", "refusal refused"}));
    QVERIFY(!rig.seq->ScanProc.Job.contains(REQ_SSD));
    QVERIFY(!rig.seq->ScanProc.Success);

    // The next item goes on; nothing of the refused one is ever requested.
    rig.seq->Tick();
    QCOMPARE(rig.fake.events.last(), QStringLiteral("setting REQ_VSD"));
    QTRY_COMPARE_WITH_TIMEOUT(rig.fake.events.last(), QStringLiteral("request REQ_VSD"), 5000);
    QCOMPARE(rig.fake.count("request REQ_SSD"), 0);
}

void TestSequencer::failedItemFailsTheJob_data() {
    QTest::addColumn<TScanReq>("refuse");
    QTest::addColumn<bool>("success");
    QTest::newRow("first item gives up") << NONE << false;
    QTest::newRow("first setting refused") << REQ_SSD << false;
}

void TestSequencer::failedItemFailsTheJob() {
    QFETCH(TScanReq, refuse);
    QFETCH(bool, success);

    // The first item fails; the second one's read-back matches, which sets Success for that
    // item as a display does. The job must still end in failure.
    Rig rig;
    rig.fake.refuse = refuse;
    rig.seq->StartJob({REQ_SSD, REQ_MMSI}, true, 100);
    // The timer runs too; waits accept a tick of its own in between.
    if (refuse == NONE) {
        for (int trial = 1; trial <= TSequencer::TrialLimitSerialTcp; ++trial) {
            rig.seq->Tick();
            QTRY_VERIFY_WITH_TIMEOUT(rig.fake.count("request REQ_SSD") >= trial, 5000);
        }
    }
    rig.seq->Tick(); // gives up (or was refused) and goes on with the MMSI
    QTRY_VERIFY_WITH_TIMEOUT(rig.fake.count("request REQ_MMSI") >= 1, 5000);
    QCOMPARE(rig.fake.count("request REQ_SSD"),
             refuse == NONE ? TSequencer::TrialLimitSerialTcp : 0);
    QVERIFY(!rig.seq->ScanProc.Success);
    rig.seq->ScanProc.Success = true; // the MMSI read back as programmed
    rig.seq->Remove(REQ_MMSI);
    rig.seq->Kick(50);
    QTRY_COMPARE_WITH_TIMEOUT(rig.fake.count("outcome 5"), 1, 5000);
    QCOMPARE(rig.fake.successAtOutcome, QList<bool>{success});
}

void TestSequencer::outcomeRunsOncePerJob() {
    Rig rig;
    rig.seq->StartJob({REQ_MMSI}, false, 200);
    rig.seq->Tick();
    rig.seq->Remove(REQ_MMSI);
    rig.seq->Kick(50);
    rig.seq->Tick();
    QCOMPARE(rig.fake.count("outcome 5"), 1);

    // A late duplicate answer kicks the timer again after the outcome.
    rig.seq->Kick(50);
    QVERIFY(rig.seq->isTimerActive());
    rig.seq->Tick();
    rig.seq->Kick(200);
    rig.seq->Tick();
    QCOMPARE(rig.fake.count("outcome 5"), 1);

    // A new job has an outcome of its own.
    rig.seq->StartJob({REQ_CPA}, false, 200);
    rig.seq->Tick();
    rig.seq->Remove(REQ_CPA);
    rig.seq->Tick();
    QCOMPARE(rig.fake.count("outcome 5"), 2);
}

void TestSequencer::oneShotsServedFirst() {
    Rig rig;
    rig.fake.udp = true;
    rig.fake.pathBegin = true;
    rig.seq->bSendMQTTConfig = true;
    rig.seq->bSendRestart = true;
    rig.seq->bSendPathBegin = true;
    rig.seq->bSendConfBegin = true;
    rig.seq->StartJob({REQ_GPS}, false, 200);

    struct Step {
        const char* sent;
        int interval;
    };
    const Step steps[] = {{"setting REQ_MQTTCONF", 3000},
                          {"setting REQ_MQTTRESTART", 2000},
                          {"setting REQ_KORASPATH_BEGIN", 3000},
                          {"setting REQ_KORASCONF_BEGIN", 2000},
                          {"request REQ_GPS", TSequencer::RetryIntervalMs}};
    for (const Step& step : steps) {
        rig.seq->Tick();
        QCOMPARE(rig.fake.events.last(), QString::fromLatin1(step.sent));
        QVERIFY(rig.seq->isTimerActive());
        QCOMPARE(rig.seq->timerInterval(), step.interval);
    }
    QCOMPARE(rig.fake.events.size(), 5);
    // The restart one-shot clears the memory of the sent configuration.
    QVERIFY(!rig.seq->bMQTTConfigSent);
    QVERIFY(!rig.seq->bSendMQTTConfig && !rig.seq->bSendRestart && !rig.seq->bSendPathBegin &&
            !rig.seq->bSendConfBegin);

    // Each one-shot goes out a second time after its delay.
    QTRY_COMPARE_WITH_TIMEOUT(rig.fake.count("setting REQ_MQTTCONF"), 2, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.fake.count("setting REQ_KORASPATH_BEGIN"), 2, 5000);

    // The path begin needs the station link through the module's own access point.
    Rig other;
    other.fake.pathBegin = false;
    other.seq->bSendPathBegin = true;
    other.seq->StartJob({REQ_GPS}, false, 200);
    other.seq->Tick();
    QVERIFY(other.fake.events.isEmpty());
    QCOMPARE(other.seq->timerInterval(), 3000);
    other.seq->Tick();
    QCOMPARE(other.fake.events, QStringList{"request REQ_GPS"});
}

void TestSequencer::resetScanEndsTheJob() {
    Rig rig;
    rig.seq->TabQueue = 3;
    rig.seq->StartJob({REQ_NMEA1, REQ_NMEA2}, true, 100);
    rig.seq->ResetScan();
    QCOMPARE(rig.seq->TabQueue, 5);
    QVERIFY(rig.seq->ScanProc.Job.empty());
    QVERIFY(rig.seq->isTimerActive());
    QCOMPARE(rig.seq->timerInterval(), 100);
    rig.seq->Tick();
    QCOMPARE(rig.fake.events, QStringList{"outcome 5"});
    QCOMPARE(rig.fake.successAtOutcome, QList<bool>{false});
    QVERIFY(!rig.seq->ScanProc.Saving);
}

QTEST_GUILESS_MAIN(TestSequencer)
#include "tst_sequencer.moc"
