// The line dispatcher: the routing tables, the eight task slots, the backlog that keeps a burst
// of lines instead of losing them, and the lines that have no handler on the page shown.

#include "app/Controller.h"
#include "app/Routing.h"
#include "app/TaskPool.h"
#include "codec/NmeaSentence.h"

#include <QLoggingCategory>
#include <QSemaphore>
#include <QSet>
#include <QTest>
#include <QThreadPool>
#include <stdexcept>

// Checks how the dispatcher picks a handler for each incoming line: by the sentence's quick type,
// by the page and tab shown, and by the sequencer's tab queue. It also checks how the eight task
// slots and the backlog behave under load. PoolBlocker occupies every thread of a pool, so
// handlers started meanwhile stay queued and keep their slots; launched() counts how many tasks
// were started. The two metatype declarations let the QTest data columns carry the page and
// sentence-type values.
Q_DECLARE_METATYPE(TNMEA_Typ)
Q_DECLARE_METATYPE(TPageShown)

namespace {

// The string_view from enumName carries its own length and is converted with it. Comparing by name
// makes a failed row print readable handler names rather than numbers.
QString handlerName(THandler h) {
    const std::string_view name = enumName(h);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// Overwrites the first byte of the checksummed line with the start character, so the '!' framing
// used for AIS lines comes from the same helper.
QString framed(const char* body, char start = '$') {
    QByteArray line = NMEA_AddChecksum(body);
    line[0] = start;
    return QString::fromLatin1(line);
}

// Every controller in these tests is built with its clock off; lines reach it only through
// ReceiveLine.
TControllerOptions quietController() {
    TControllerOptions o;
    o.clockEnabled = false;
    return o;
}

// Sums the per-entry counters of FThreadUse, so the result is the total number of tasks started: 8
// while the burst is blocked, 40 after it drains.
quint64 launched(TKoraController& ctl) {
    quint64 n = 0;
    for (quint64 use : ctl.TaskPool().FThreadUse())
        n += use;
    return n;
}

/// Holds every thread of a pool busy until released, so tasks started meanwhile wait in the
/// pool's queue and keep their taskSlots.
class PoolBlocker {
public:
    // Each blocking task signals m_started and then waits on m_release. Acquiring m_count permits
    // returns only once all of them run, so every pool thread is occupied when the constructor
    // returns.
    explicit PoolBlocker(QThreadPool* pool) : m_pool(pool), m_count(pool->maxThreadCount()) {
        for (int i = 0; i < m_count; ++i)
            pool->start([this] {
                m_started.release();
                m_release.acquire();
            });
        m_started.acquire(m_count);
    }
    // Releasing in the destructor frees the threads when the scope ends. m_released makes a second
    // call do nothing, so an explicit release() followed by destruction does not hand out extra
    // permits.
    ~PoolBlocker() { release(); }
    void release() {
        if (m_released) return;
        m_released = true;
        m_release.release(m_count);
    }

private:
    QThreadPool* m_pool;
    int m_count;
    bool m_released = false;
    QSemaphore m_started, m_release;
};

} // namespace

class TestDispatcher : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void routeByQuickType_data();
    void routeByQuickType();
    void routeByPage_data();
    void routeByPage();
    void routeByTabQueue_data();
    void routeByTabQueue();
    void burstLosesNoLine();
    void failingHandlerFreesItsSlot();
    void linesWithoutHandlerAreDropped_data();
    void linesWithoutHandlerAreDropped();
};

void TestDispatcher::initTestCase() {
    // One pool thread: the tests hold it to keep slots busy, and QThreadPool's own queue work
    // then stays on one thread (its locks are invisible to a ThreadSanitizer build).
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

void TestDispatcher::routeByQuickType_data() {
    QTest::addColumn<TNMEA_Typ>("typ");
    QTest::addColumn<QString>("handler");
    QTest::newRow("single AIS") << nmVDM_S << "ReceivedSingle";
    QTest::newRow("multi AIS") << nmVDM_M << "ReceivedMulti";
    QTest::newRow("own ship") << nmVDO << "Sent";
    QTest::newRow("RMC") << nmRMC << "GPS";
    QTest::newRow("alarm") << nmALR << "Diag";
    QTest::newRow("text") << nmTXT << "Diag";
    QTest::newRow("ADC") << nmADC << "Diag";
    QTest::newRow("LED") << nmLED << "Diag";
    QTest::newRow("MMSI has no fixed handler") << nmMMSI << "None";
    QTest::newRow("GSV has no fixed handler") << nmGSV << "None";
    QTest::newRow("none") << nmNONE_NMEA << "None";
}

void TestDispatcher::routeByQuickType() {
    QFETCH(TNMEA_Typ, typ);
    QFETCH(QString, handler);
    QCOMPARE(handlerName(RouteByQuickType(typ)), handler);
}

void TestDispatcher::routeByPage_data() {
    QTest::addColumn<TPageShown>("page");
    QTest::addColumn<QString>("handler");
    using M = TMainPage;
    using S = TSetupTab;
    using D = TDiagTab;
    // Fills the tab that does not apply with a fixed value, so only the tab under test varies; for
    // example, setup(S::Cpa) gives {Setup, Cpa, Status}.
    const auto setup = [](S tab) { return TPageShown{M::Setup, tab, D::Status}; };
    const auto diag = [](D tab) { return TPageShown{M::Diagnostics, S::Interfaces, tab}; };
    QTest::newRow("start") << TPageShown{M::Start} << "Idle";
    QTest::newRow("connection") << TPageShown{M::Connection} << "Conn";
    QTest::newRow("static data") << TPageShown{M::StaticData} << "Static";
    QTest::newRow("interfaces") << setup(S::Interfaces) << "Interf";
    QTest::newRow("AIS transmitter") << setup(S::AisTransmitter) << "Interf";
    QTest::newRow("CPA") << setup(S::Cpa) << "CPA";
    QTest::newRow("anchor") << setup(S::Anchor) << "Anchor";
    QTest::newRow("flash") << setup(S::Flash) << "Flash";
    QTest::newRow("Wi-Fi 1st gen") << setup(S::WiFiG1) << "Diag";
    QTest::newRow("Wi-Fi 2nd gen") << setup(S::WiFiG2) << "WiFi2G";
    QTest::newRow("cloud") << setup(S::Cloud) << "MIOT";
    QTest::newRow("admin") << setup(S::Admin) << "None";
    QTest::newRow("sent data") << diag(D::SentData) << "Sent";
    QTest::newRow("received data") << diag(D::ReceivedData) << "Interf";
    QTest::newRow("status") << diag(D::Status) << "Diag";
    QTest::newRow("GNSS") << diag(D::Gnss) << "Diag";
    QTest::newRow("radar") << diag(D::Radar) << "Diag";
    QTest::newRow("messenger") << TPageShown{M::Messenger} << "None";
}

void TestDispatcher::routeByPage() {
    QFETCH(TPageShown, page);
    QFETCH(QString, handler);
    QCOMPARE(handlerName(RouteByPage(page)), handler);
}

// Only queue values 1 to 4 name a handler; 0, 5, negative and far out-of-range values must all
// come back as None.
void TestDispatcher::routeByTabQueue_data() {
    QTest::addColumn<int>("tabQueue");
    QTest::addColumn<QString>("handler");
    QTest::newRow("before any connection") << 0 << "None";
    QTest::newRow("general configuration") << 1 << "Conn";
    QTest::newRow("static data") << 2 << "Static";
    QTest::newRow("interface settings") << 3 << "Interf";
    QTest::newRow("Wi-Fi settings") << 4 << "WiFiSettings";
    QTest::newRow("connected") << 5 << "None";
    QTest::newRow("negative") << -1 << "None";
    QTest::newRow("far out") << 1000 << "None";
}

void TestDispatcher::routeByTabQueue() {
    QFETCH(int, tabQueue);
    QFETCH(QString, handler);
    QCOMPARE(handlerName(RouteByTabQueue(tabQueue)), handler);
}

// The forty distinct lines arrive while the single pool thread is held. The first eight take
// slots, and their tasks wait in the pool's queue; the other thirty-two must wait in the backlog
// rather than be dropped.
void TestDispatcher::burstLosesNoLine() {
    TKoraController ctl(quietController());
    ctl.Start();
    ctl.SetPageShown({TMainPage::Connection});
    ctl.Sequencer().TabQueue = 1; // the Connection handler shows every line it gets
    QStringList shown;
    connect(&ctl, &TKoraController::connectionTerminalLine, this,
            [&shown](const QString& line) { shown << line; });

    constexpr int Lines = 40;
    QStringList sent;
    {
        // The handlers cannot run yet: all eight slots stay busy and the rest must wait.
        PoolBlocker blocker(QThreadPool::globalInstance());
        for (int i = 0; i < Lines; ++i) {
            sent << framed(qPrintable(QString("GPTXT,01,01,02,burst line %1").arg(i)));
            ctl.ReceiveLine(sent.last());
        }
        // 8 tasks launched, and 40 - 8 = 32 lines in the backlog.
        QCOMPARE(launched(ctl), quint64(TTaskPool::FMaxTask));
        QCOMPARE(ctl.BacklogSize(), std::size_t(Lines - TTaskPool::FMaxTask));
        QCOMPARE(ctl.DroppedLines(), quint64(0));
    }

    // Once the blocker's scope ends, handlers run, free their slots and pull lines from the
    // backlog; the wait spins the event loop until all forty lines are shown.
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), Lines, 20000);
    QCOMPARE(ctl.BacklogSize(), std::size_t(0));
    QCOMPARE(ctl.DroppedLines(), quint64(0));
    QCOMPARE(launched(ctl), quint64(Lines));
    // Every line once; "n: slot: line".
    QSet<QString> seen;
    // section(": ", 2) keeps the text after the second separator, which strips the count and slot
    // prefix. With forty shown lines equal as a set to forty distinct sent lines, each line
    // appeared exactly once.
    for (const QString& line : shown)
        seen.insert(line.section(": ", 2));
    QCOMPARE(seen, QSet<QString>(sent.begin(), sent.end()));
}

void TestDispatcher::failingHandlerFreesItsSlot() {
    // The warning each failure logs is not the point here; it would only make eight threads
    // write to the test log at once.
    QLoggingCategory::setFilterRules(QStringLiteral("kora.taskpool.warning=false"));
    // A private pool with one thread keeps these tasks off the global pool, and lets the blocker
    // hold its only thread.
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    TTaskPool taskSlots(&pool);
    // Word of a freed slot reaches this thread queued, as it reaches the dispatcher.
    int freed = 0;
    // The lambda runs on this thread, so `freed` only changes while the QTRY loops below spin the
    // event loop.
    connect(&taskSlots, &TTaskPool::slotFreed, this, [&freed] { ++freed; });
    taskSlots.SetWantSlotFreed(true);

    {
        // Eight failing handlers hold all eight slots at once.
        PoolBlocker blocker(&pool);
        for (int i = 0; i < TTaskPool::FMaxTask; ++i) {
            // FindFreeSlot returns the lowest free index, so the slots fill in order 0 to 7. Once
            // all are taken it returns FMaxTask. Odd slots throw a std::exception and even slots
            // throw an int, so both kinds of throw must free the slot.
            QCOMPARE(taskSlots.FindFreeSlot(), i);
            if (i % 2)
                taskSlots.Start(i, [] { throw std::runtime_error("handler failed"); });
            else
                taskSlots.Start(i, [] { throw 42; });
        }
        QCOMPARE(taskSlots.FindFreeSlot(), TTaskPool::FMaxTask);
    }
    // All eight failures are counted, slot 0 is free again, and eight slotFreed signals have
    // arrived.
    QTRY_COMPARE_WITH_TIMEOUT(taskSlots.FailedTasks(), quint64(TTaskPool::FMaxTask), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(taskSlots.FindFreeSlot(), 0, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(freed, TTaskPool::FMaxTask, 10000);

    // All eight slots serve again.
    QAtomicInt ran = 0;
    for (int i = 0; i < TTaskPool::FMaxTask; ++i) {
        const int slot = taskSlots.FindFreeSlot();
        QVERIFY(slot < TTaskPool::FMaxTask);
        taskSlots.Start(slot, [&ran] { ran.fetchAndAddRelaxed(1); });
    }
    taskSlots.WaitForDone();
    QCOMPARE(ran.loadRelaxed(), TTaskPool::FMaxTask);
    // The eight successful tasks leave the failure count at eight, and every FThreadUse entry has
    // been used at least once.
    QCOMPARE(taskSlots.FailedTasks(), quint64(TTaskPool::FMaxTask));
    for (quint64 use : taskSlots.FThreadUse())
        QVERIFY(use >= 1);
}

void TestDispatcher::linesWithoutHandlerAreDropped_data() {
    QTest::addColumn<bool>("connected");
    QTest::addColumn<TPageShown>("page");
    QTest::addColumn<int>("tabQueue");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("handled");

    const QString mmsi = framed("PQMR,RES,MMSI,211234560");
    // The AIS line routes by its quick type, so it is handled even on the Admin tab, whose page
    // route is None.
    const QString ais = framed("AIVDM,1,1,,B,177KQJ5000G?tO`K>RA1wUbN0TKH,0", '!');
    const TPageShown admin{TMainPage::Setup, TSetupTab::Admin, TDiagTab::Status};
    using M = TMainPage;

    // The MMSI line has no fixed handler; whether it is handled depends on the connection state,
    // the page and the tab queue given in each row.
    QTest::newRow("connecting, start page") << false << TPageShown{M::Start} << 1 << mmsi << false;
    QTest::newRow("connecting, static page")
        << false << TPageShown{M::StaticData} << 2 << mmsi << false;
    QTest::newRow("not connecting, connection page")
        << false << TPageShown{M::Connection} << 0 << mmsi << false;
    QTest::newRow("connecting, connection page")
        << false << TPageShown{M::Connection} << 2 << mmsi << true;
    QTest::newRow("connected, admin tab") << true << admin << 5 << mmsi << false;
    QTest::newRow("connected, messenger") << true << TPageShown{M::Messenger} << 5 << mmsi << false;
    QTest::newRow("connected, AIS on the admin tab") << true << admin << 5 << ais << true;
    QTest::newRow("connected, start page") << true << TPageShown{M::Start} << 5 << mmsi << true;
}

void TestDispatcher::linesWithoutHandlerAreDropped() {
    QFETCH(bool, connected);
    QFETCH(TPageShown, page);
    QFETCH(int, tabQueue);
    QFETCH(QString, line);
    QFETCH(bool, handled);

    TKoraController ctl(quietController());
    ctl.Start();
    ctl.SetPageShown(page);
    ctl.Sequencer().TabQueue = tabQueue;
    ctl.KORA_Connected = connected;

    // The line is sent twice: a handled line starts two tasks, while a dropped line starts none
    // and leaves nothing in the backlog.
    ctl.ReceiveLine(line);
    ctl.ReceiveLine(line);
    QCOMPARE(launched(ctl), quint64(handled ? 2 : 0));
    QCOMPARE(ctl.BacklogSize(), std::size_t(0));
    // WIFI_SyncText holds the received line in both cases, handled or dropped.
    QCOMPARE(ctl.WIFI_SyncText, line);
    // Lets any started handlers finish before the controller is destroyed at the end of the row.
    ctl.TaskPool().WaitForDone();
}

QTEST_GUILESS_MAIN(TestDispatcher)
#include "tst_dispatcher.moc"
