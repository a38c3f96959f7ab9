// The read-out over links that misbehave: a quarter of the answers lost, or the unit gone in the
// middle of the read-out. The controller must always end: connected, or disconnected with the
// message the user is meant to see; never hang.

#include "AppRig.h"

#include <QTest>
#include <vector>

Q_DECLARE_METATYPE(LinkKind)
Q_DECLARE_METATYPE(TScanReq)

namespace {

const QString NotResponding = "Kora is not responding!\r\nPlease try another port";
const QString LimitedInformation =
    "No or limited information!\r\n[AIS ship list only.]\r\nFor full function set Output 1 to "
    "38400 baud via USB & Notebook.";
const QString NoResponse =
    "No Response. Please check WIFI connection, host and port. Then try again.";

} // namespace

class TestFaults : public QObject {
    Q_OBJECT
private slots:
    void lossyReadoutEnds_data();
    void lossyReadoutEnds();
    void unitGoneMidReadout_data();
    void unitGoneMidReadout();
    void silentItemKeepsItsRetryPace_data();
    void silentItemKeepsItsRetryPace();
};

void TestFaults::lossyReadoutEnds_data() {
    QTest::addColumn<LinkKind>("link");
    QTest::addColumn<QByteArray>("partNumber");
    QTest::addColumn<int>("trials");
    QTest::addColumn<bool>("mustConnect");
    QTest::addColumn<QStringList>("acceptedFailures");

    // Three trials of a request cover a lost answer most of the time; a read-out of some thirty
    // items can still lose one item three times, and then ends with the link's message.
    QTest::newRow("serial") << LinkKind::Serial << QByteArray("M51340") << 6 << false
                            << QStringList{NotResponding, NoResponse};
    QTest::newRow("tcp") << LinkKind::Tcp << QByteArray("M51340") << 6 << false
                         << QStringList{LimitedInformation, NoResponse};
    // Ten trials over UDP: losing one item ten times in a row is out of reach.
    QTest::newRow("udp") << LinkKind::Udp << QByteArray("M51345") << 10 << true << QStringList{};
}

void TestFaults::lossyReadoutEnds() {
    QFETCH(LinkKind, link);
    QFETCH(QByteArray, partNumber);
    QFETCH(int, trials);
    QFETCH(bool, mustConnect);
    QFETCH(QStringList, acceptedFailures);

    // The trials run side by side, each controller with its own unit and seed.
    std::vector<std::unique_ptr<AppRig>> rigs;
    for (int i = 0; i < trials; ++i) {
        RigOptions options;
        options.link = link;
        options.partNumber = partNumber;
        options.seed = std::uint32_t(100 + i);
        options.faults.dropAnswers = 0.25;
        auto rig = std::make_unique<AppRig>(options);
        QString error;
        QVERIFY2(rig->start(&error), qPrintable(error));
        rigs.push_back(std::move(rig));
    }
    for (auto& rig : rigs)
        rig->connectNow();

    const auto allEnded = [&rigs] {
        for (const auto& rig : rigs)
            if (!rig->ended()) return false;
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(allEnded(), 90000 * slowdown());

    int connected = 0;
    for (std::size_t i = 0; i < rigs.size(); ++i) {
        const AppRig& rig = *rigs[i];
        const QString what = QString("trial %1: %2").arg(i).arg(rig.popupTexts());
        QVERIFY2(rig.sim->counters().faults.answersDropped > 0, qPrintable(what));
        if (rig.connected()) {
            ++connected;
            QVERIFY2(rig.log.contains("--- Connection successfully established! ---"),
                     qPrintable(what));
            continue;
        }
        QVERIFY2(!mustConnect, qPrintable(what + "\n" + rig.log.join('\n')));
        QVERIFY2(!rig.popups.isEmpty(), qPrintable(what));
        QVERIFY2(acceptedFailures.contains(rig.popups.last().second), qPrintable(what));
        QVERIFY(!rig.ctl->KORA_Connected);
    }
    qInfo("%d of %d lossy read-outs over %s connected", connected, trials, linkName(link));
}

void TestFaults::unitGoneMidReadout_data() {
    QTest::addColumn<LinkKind>("link");
    QTest::addColumn<bool>("destroyUnit");

    QTest::newRow("serial hang-up") << LinkKind::Serial << false;
    QTest::newRow("serial unit destroyed") << LinkKind::Serial << true;
    QTest::newRow("tcp hang-up") << LinkKind::Tcp << false;
}

void TestFaults::unitGoneMidReadout() {
    QFETCH(LinkKind, link);
    QFETCH(bool, destroyUnit);

    RigOptions options;
    options.link = link;
    options.partNumber = "M51340";
    options.streams = false; // the unit sends answers only, so the hang-up point is exact
    if (!destroyUnit) options.faults.hangupAfter = 5;
    AppRig rig(options);
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    rig.connectNow();

    qint64 goneAt = -1;
    if (destroyUnit) {
        // Part-way into the static data group.
        QTRY_VERIFY_WITH_TIMEOUT(rig.requests("MMSI") >= 1, 20000 * slowdown());
        rig.sim.reset();
        goneAt = rig.clock.elapsed();
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(rig.hangupAt >= 0, 20000 * slowdown());
        goneAt = rig.hangupAt;
    }
    QVERIFY(!rig.connected());

    const int limitMs = 2000 * slowdown();
    QTRY_VERIFY_WITH_TIMEOUT(rig.states.contains(0), limitMs + 3000);
    const qint64 tookMs = rig.stateAt.at(rig.states.indexOf(0)) - goneAt;
    QVERIFY2(tookMs <= limitMs, qPrintable(QString("disconnected state after %1 ms").arg(tookMs)));
    QVERIFY(!rig.ctl->KORA_Connected);
    QVERIFY(!rig.ctl->bConnecting);
    QVERIFY(!rig.connected());
}

void TestFaults::silentItemKeepsItsRetryPace_data() {
    QTest::addColumn<LinkKind>("link");
    QTest::addColumn<QString>("message");
    QTest::newRow("serial") << LinkKind::Serial << NotResponding;
    QTest::newRow("tcp") << LinkKind::Tcp << LimitedInformation;
}

void TestFaults::silentItemKeepsItsRetryPace() {
    // The unit streams its ADC, LED and SD reports once a second while the MMSI request goes
    // unanswered: the reports are no answer to it, so they must neither re-send it early nor
    // use up its trials.
    QFETCH(LinkKind, link);
    QFETCH(QString, message);

    RigOptions options;
    options.link = link;
    options.partNumber = "M51340";
    options.faults.neverAnswer = {"MMSI"};
    AppRig rig(options);
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    QList<qint64> sentAt;
    QList<int> trials;
    connect(&rig.ctl->Sequencer(), &TSequencer::requestSent, this, [&](TScanReq item, int trial) {
        if (item != TScanReq::REQ_MMSI) return;
        sentAt << rig.clock.elapsed();
        trials << trial;
    });
    int streamReports = 0;
    connect(rig.sim.get(), &KoraSim::lineSent, this, [&](const QByteArray& line) {
        if (line.startsWith("$PQMR,RES,ADC,") || line.startsWith("$PQMR,RES,LED,")) ++streamReports;
    });
    rig.connectNow();

    QTRY_VERIFY_WITH_TIMEOUT(rig.ended(), 60000 * slowdown());
    QVERIFY(!rig.connected());
    QVERIFY2(rig.popups.size() == 1 && rig.popups.first().second == message,
             qPrintable(rig.popupTexts()));
    QCOMPARE(trials, (QList<int>{1, 2, 3}));
    // The streams really ran while the request waited for its answer.
    QVERIFY2(streamReports >= 4, qPrintable(QString::number(streamReports)));
    // About two seconds apart: a stream report that re-sent the request would cut a gap to
    // less than a second. The timer may fire a little early, never much.
    for (qsizetype i = 1; i < sentAt.size(); ++i) {
        const qint64 gap = sentAt[i] - sentAt[i - 1];
        QVERIFY2(gap >= TSequencer::RetryIntervalMs - 200, qPrintable(QString::number(gap)));
    }
    // The job failed after the third trial's wait, not at an early report.
    QVERIFY(rig.stateAt.last() - sentAt.last() >= TSequencer::RetryIntervalMs - 200);
}

QTEST_GUILESS_MAIN(TestFaults)
#include "tst_faults.moc"
