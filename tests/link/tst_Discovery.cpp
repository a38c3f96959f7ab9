// Module discovery: the address rules as tables, and whole discovery runs against stand-in
// modules inside a network namespace that the test creates (never on this machine's own
// interfaces: discovery is restricted to the test's veth address).
#include "NetNamespace.h"
#include "link/Discovery.h"
#include "link/UdpLink.h"

#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

#include <QProcess>

#include <algorithm>
#include <memory>
#include <vector>

using Steps = QList<QPair<QString, int>>; // address, 1 first / 2 second generation

namespace {

// Expected as the last log line of every run, and exactly once per run.
const QString Complete = QStringLiteral("Discovery complete");

// Modules answer in arrival order, so address lists are compared after sorting.
QStringList sorted(QStringList l) {
    l.sort();
    return l;
}

// Collects the first argument of each logLine emission, in order.
QStringList logOf(const QSignalSpy& spy) {
    QStringList lines;
    for (const QList<QVariant>& args : spy)
        lines.append(args.at(0).toString());
    return lines;
}

/// Stand-in modules run on this machine, on loopback addresses only.
class LoopbackModules {
public:
    // Makes sure no helper outlives a test that fails early.
    ~LoopbackModules() { stopAll(); }
    /// Starts one; returns its "ready" line split into words, empty on failure.
    QStringList start(const QString& program, const QStringList& args) {
        auto p = std::make_unique<QProcess>();
        p->start(program, args);
        if (!p->waitForStarted(10000)) return {};
        while (!p->canReadLine()) {
            if (!p->waitForReadyRead(10000)) return {};
        }
        // A helper's first line, e.g. "ready 40001 40002", becomes three words; unlike
        // NetNamespace::startInside the "ready" word is not checked here, so callers compare sizes
        // and words.
        const QStringList ready = QString::fromLatin1(p->readLine()).simplified().split(' ');
        m_programs.push_back(std::move(p));
        return ready;
    }
    QStringList stopAll() {
        QStringList outputs;
        for (auto& p : m_programs) {
            p->closeWriteChannel();
            // A killed helper is still waited on, so its output is read only after it has ended.
            if (!p->waitForFinished(5000)) p->kill();
            p->waitForFinished(5000);
            outputs.append(QString::fromLocal8Bit(p->readAllStandardOutput()));
        }
        m_programs.clear();
        return outputs;
    }

private:
    std::vector<std::unique_ptr<QProcess>> m_programs;
};

// Shortens every delay so a whole run ends in well under the 20 s the tests wait. One station
// request plus three repeats gives the four requests the tests count per module.
Discovery::Timing fastTiming() {
    Discovery::Timing t;
    t.hlkAnswerWindowMs = 1500;
    t.firstSendDelayMs = 20;
    t.ninaStartDelayMs = 20;
    t.ninaRepeats = 3;
    t.ninaRepeatIntervalMs = 100;
    t.jitterMinMs = 1;
    t.jitterMaxMs = 5;
    return t;
}

// Mirrors framed() in fake_module: XOR of every body byte, written as two upper-case hex digits;
// rightJustified turns a sum of 0x5 into "05" as %02X would.
QString ninaAnswer(const QString& station) {
    // What fake_module sends, checksum included.
    const QByteArray body =
        "PQMR,RES,NINA-ST," + station.toLatin1() + ",\"Harbour\",\"secret\",MQTT";
    unsigned char sum = 0;
    for (char c : body)
        sum ^= static_cast<unsigned char>(c);
    const QByteArray digits = QByteArray::number(sum, 16).toUpper().rightJustified(2, '0');
    return QString::fromLatin1("$" + body + "*" + digits + "\r\n");
}

} // namespace

class TestDiscovery : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void broadcastAddress_data();
    void broadcastAddress();
    void localInterfaces();
    void addDiscoveredHost_data();
    void addDiscoveredHost();
    void portForHost_data();
    void portForHost();
    void stationAddress_data();
    void stationAddress();
    void noUsableInterfaceCompletesAtOnce();
    void switchedOffSendsNothing();

    void loopbackWithoutNamespace();
    void firstAndSecondGeneration();
    void twoModulesAnswerTheSameProbe();
    void interfacesThatCannotProbe();
    void listenerCannotActivate();
    void rescanWhileRunning();

private:
    /// A discovery restricted to the namespace's host address; the link listens on a free port.
    struct Rig {
        // Declared before discovery because members are built in declaration order and discovery
        // is constructed with a reference to link.
        UdpLink link;
        Discovery discovery{link};
        // The spies are built after discovery, so they connect to an object that already exists.
        QSignalSpy log{&discovery, &Discovery::logLine};
        QSignalSpy done{&discovery, &Discovery::finished};
        explicit Rig(const QList<TLocalAddress>& addresses) {
            // Port 0 lets the system choose, so parallel runs do not collide on the listen port.
            link.setListenPort(0);
            discovery.setTiming(fastTiming());
            // Discovery then sees only the given addresses, never this machine's real interfaces.
            discovery.setAddressSource([addresses] { return addresses; });
        }
        quint16 listenPort() {
            link.activateListener();
            return link.boundListenPort();
        }
    };
    QStringList hlk(int n) const;
    QStringList nina(int n, quint16 replyPort, const QString& station) const;

    NetNamespace m_ns;
    QString m_fake;
};

// A failed create() does not stop the test run; each namespace test skips itself with the reason
// through REQUIRE_NAMESPACE.
void TestDiscovery::initTestCase() {
    m_fake = QStringLiteral(FAKE_MODULE_PATH);
    m_ns.create();
}

void TestDiscovery::cleanupTestCase() {
    m_ns.remove();
}

QStringList TestDiscovery::hlk(int n) const {
    // The module answers from moduleAddress(n), e.g. n = 1 gives <net>.2; the probe port is fixed
    // at 988.
    return {"--as", m_ns.moduleAddress(n), "--hlk", "988", "--lifetime", "60"};
}

QStringList TestDiscovery::nina(int n, quint16 replyPort, const QString& station) const {
    // The station request is expected on port 10111, while the answer goes to replyPort, the Rig's
    // listen port.
    return {"--as",         m_ns.moduleAddress(n),
            "--nina",       "10111",
            "--reply-port", QString::number(replyPort),
            "--station",    station,
            "--lifetime",   "60"};
}

// The do/while(false) makes the macro one statement; QSKIP returns from the calling test function.
#define REQUIRE_NAMESPACE()                                                                        \
    do {                                                                                           \
        if (!m_ns.ok())                                                                            \
            QSKIP(qPrintable(QStringLiteral("no test network namespace: ") + m_ns.reason()));      \
    } while (false)

void TestDiscovery::broadcastAddress_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("broadcast");

    QTest::newRow("/24") << "192.168.16.254"
                         << "255.255.255.0"
                         << "192.168.16.255";
    QTest::newRow("/16") << "10.1.2.3"
                         << "255.255.0.0"
                         << "10.1.255.255";
    QTest::newRow("/20") << "172.16.33.7"
                         << "255.255.240.0"
                         << "172.16.47.255";
    QTest::newRow("/30") << "192.168.2.5"
                         << "255.255.255.252"
                         << "192.168.2.7";
    QTest::newRow("/32") << "10.0.0.9"
                         << "255.255.255.255"
                         << "10.0.0.9";
    QTest::newRow("/0") << "10.0.0.9"
                        << "0.0.0.0"
                        << "255.255.255.255";
    // 300 keeps only its low byte: 300 - 256 = 44.
    QTest::newRow("octet over 255 wraps to a byte") << "300.1.1.1"
                                                    << "255.255.255.255"
                                                    << "44.1.1.1";
    QTest::newRow("three parts") << "10.0.0"
                                 << "255.255.255.0"
                                 << "";
    QTest::newRow("five parts") << "10.0.0.1.2"
                                << "255.255.255.0"
                                << "";
    QTest::newRow("mask three parts") << "10.0.0.1"
                                      << "255.255.255"
                                      << "";
    QTest::newRow("empty mask") << "10.0.0.1"
                                << ""
                                << "";
    QTest::newRow("empty address") << ""
                                   << "255.255.255.0"
                                   << "";
    QTest::newRow("not a number") << "10.0.x.1"
                                  << "255.255.255.0"
                                  << "";
    QTest::newRow("empty part") << "10..0.1"
                                << "255.255.255.0"
                                << "";
    QTest::newRow("IPv6") << "fe80::1"
                          << "ffff:ffff:ffff:ffff::"
                          << "";
}

void TestDiscovery::broadcastAddress() {
    QFETCH(QString, address);
    QFETCH(QString, mask);
    QFETCH(QString, broadcast);
    QCOMPARE(BroadcastAddress(address, mask), broadcast);
}

void TestDiscovery::localInterfaces() {
    const QList<TLocalAddress> addresses{
        {"127.0.0.1", "255.0.0.0"},        // loopback: never probed
        {"192.168.2.10", "255.255.255.0"}, // module access point network
        {"10.20.30.40", ""},               // no mask: no probe, not counted
        {"172.16.5.6", "255.255.0.0"},     //
        {"bogus", "255.255.255.0"},        // no broadcast address
        {"127.0.1.1", "255.0.0.0"},        // other loopback addresses are ordinary entries
    };
    const QList<TLocalInterface> expected{{"192.168.2.10", "192.168.2.255"},
                                          {"172.16.5.6", "172.16.255.255"},
                                          {"127.0.1.1", "127.255.255.255"}};
    QCOMPARE(ListLocalInterfaces(addresses), expected);

    UdpLink link;
    Discovery discovery(link);
    discovery.setAddressSource([addresses] { return addresses; });
    discovery.ListLocalInterfaces();
    QCOMPARE(discovery.localInterfaces(), expected);
    // Three interfaces give six tasks, two per interface; after the restriction one interface
    // gives two.
    QCOMPARE(discovery.tasksLeft(), 6);
    QCOMPARE(discovery.LocalAddressFor("192.168.2.1"), QStringLiteral("192.168.2.10"));
    QCOMPARE(discovery.LocalAddressFor("172.16.5.200"), QStringLiteral("172.16.5.6"));
    QCOMPARE(discovery.LocalAddressFor("2.168.2.1"), QString()); // no match inside an address
    QCOMPARE(discovery.LocalAddressFor("10.0.0.1"), QString());

    discovery.restrictToAddresses({"172.16.5.6"});
    discovery.ListLocalInterfaces();
    QCOMPARE(discovery.localInterfaces(),
             (QList<TLocalInterface>{{"172.16.5.6", "172.16.255.255"}}));
    QCOMPARE(discovery.tasksLeft(), 2);
}

// Each row feeds a sequence of answers and the state expected afterwards. A second-generation host
// is selected in preference to any first-generation one, and the first of them stays selected; the
// port is 10110 for it, 8080 for any other host and 0 for an empty one. The connection type is
// "PC" only when a first-generation address is 192.168.16.254.
void TestDiscovery::addDiscoveredHost_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("hlkIPs");
    QTest::addColumn<QStringList>("ninaIPs");
    QTest::addColumn<QStringList>("hosts");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("wifiType");
    QTest::addColumn<QString>("moduleAddress");

    const QString pc = "Kora connected to PC, Tablet, etc.";
    const QString hotspot = "Kora connected to Wi-Fi Hotspot";
    const QString none = "Kora Wi-Fi not connected";

    QTest::newRow("first generation on its own network")
        << Steps{{"192.168.16.254", 1}} << QStringList{"192.168.16.254"} << QStringList{}
        << QStringList{"192.168.16.254"} << "192.168.16.254" << 8080 << pc << "192.168.16.254";
    QTest::newRow("first generation behind a router")
        << Steps{{"10.0.0.7", 1}} << QStringList{"10.0.0.7"} << QStringList{}
        << QStringList{"10.0.0.7"} << "10.0.0.7" << 8080 << hotspot << "10.0.0.7";
    QTest::newRow("network part compared whole")
        << Steps{{"192.168.160.1", 1}} << QStringList{"192.168.160.1"} << QStringList{}
        << QStringList{"192.168.160.1"} << "192.168.160.1" << 8080 << hotspot << "192.168.160.1";
    QTest::newRow("empty address") << Steps{{"", 1}} << QStringList{""} << QStringList{}
                                   << QStringList{""} << "" << 0 << none << "";
    // moduleAddress keeps the first first-generation address, while selection and connection type
    // follow the later one.
    QTest::newRow("module address field filled once")
        << Steps{{"10.0.0.7", 1}, {"192.168.16.254", 1}}
        << QStringList{"10.0.0.7", "192.168.16.254"} << QStringList{}
        << QStringList{"10.0.0.7", "192.168.16.254"} << "192.168.16.254" << 8080 << pc
        << "10.0.0.7";
    QTest::newRow("second generation presets 10110")
        << Steps{{"192.168.2.1", 2}} << QStringList{} << QStringList{"192.168.2.1"}
        << QStringList{"192.168.2.1"} << "192.168.2.1" << 10110 << ""
        << "";
    QTest::newRow("second generation stays selected")
        << Steps{{"192.168.2.1", 2}, {"10.0.0.7", 1}} << QStringList{"10.0.0.7"}
        << QStringList{"192.168.2.1"} << QStringList{"192.168.2.1", "10.0.0.7"} << "192.168.2.1"
        << 10110 << hotspot << "10.0.0.7";
    QTest::newRow("first of the second generation selected")
        << Steps{{"10.0.0.7", 1}, {"10.0.0.8", 2}, {"10.0.0.9", 2}} << QStringList{"10.0.0.7"}
        << QStringList{"10.0.0.8", "10.0.0.9"} << QStringList{"10.0.0.7", "10.0.0.8", "10.0.0.9"}
        << "10.0.0.8" << 10110 << hotspot << "10.0.0.7";
    QTest::newRow("no duplicates")
        << Steps{{"10.0.0.8", 2}, {"10.0.0.8", 2}, {"10.0.0.7", 1}, {"10.0.0.7", 1}}
        << QStringList{"10.0.0.7"} << QStringList{"10.0.0.8"} << QStringList{"10.0.0.8", "10.0.0.7"}
        << "10.0.0.8" << 10110 << hotspot << "10.0.0.7";
    QTest::newRow("one address answering both probes")
        << Steps{{"10.0.0.8", 1}, {"10.0.0.8", 2}} << QStringList{"10.0.0.8"}
        << QStringList{"10.0.0.8"} << QStringList{"10.0.0.8"} << "10.0.0.8" << 10110 << hotspot
        << "10.0.0.8";
}

void TestDiscovery::addDiscoveredHost() {
    QFETCH(Steps, steps);
    UdpLink link;
    Discovery discovery(link);
    QSignalSpy found(&discovery, &Discovery::hostFound);
    for (const auto& [address, kind] : steps)
        discovery.AddDiscoveredHost(address, kind == 1 ? TModuleKind::FirstGeneration
                                                       : TModuleKind::SecondGeneration);
    // hostFound is expected on every call, duplicates included: the "no duplicates" row emits four
    // signals yet lists each address once.
    QCOMPARE(found.count(), steps.size());
    QTEST(discovery.HLK_IPs(), "hlkIPs");
    QTEST(discovery.NINA_IPs(), "ninaIPs");
    QTEST(discovery.hosts(), "hosts");
    QTEST(discovery.selectedHost(), "selected");
    QTEST(discovery.presetPort(), "port");
    QTEST(discovery.wifiConnectionType(), "wifiType");
    QTEST(discovery.moduleAddress(), "moduleAddress");
}

void TestDiscovery::portForHost_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    const QStringList nina{"192.168.2.1"};
    QTest::newRow("second generation") << "192.168.2.1" << 10110;
    QTest::newRow("text after a space ignored") << "192.168.2.1 (KoraS)" << 10110;
    QTest::newRow("any other host") << "10.0.0.7" << 8080;
    QTest::newRow("prefix of a module is not the module") << "192.168.2.10" << 8080;
    QTest::newRow("empty leaves the port") << "" << 0;
}

void TestDiscovery::portForHost() {
    QFETCH(QString, host);
    QFETCH(int, port);
    QCOMPARE(Discovery::PortForHost(host, {"192.168.2.1"}), port);
}

void TestDiscovery::stationAddress_data() {
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("station");
    QTest::addColumn<bool>("up");

    // The station address is the field after "NINA-ST,", ending at a comma, at the '*' of the
    // checksum or at the line end; an answer of another kind gives an empty string.
    QTest::newRow("station joined")
        << QByteArray("$PQMR,RES,NINA-ST,192.168.1.50,\"Net\",\"pw\"*00\r\n") << "192.168.1.50"
        << true;
    QTest::newRow("no station") << QByteArray("$PQMR,RES,NINA-ST,0.0.0.0,\"\",\"\"*00\r\n")
                                << "0.0.0.0" << false;
    QTest::newRow("last field before checksum")
        << QByteArray("$PQMR,RES,NINA-ST,0.0.0.0*5C\r\n") << "0.0.0.0" << false;
    QTest::newRow("last field, no checksum")
        << QByteArray("PQMR,RES,NINA-ST,0.0.0.0\r\n") << "0.0.0.0" << false;
    QTest::newRow("empty field") << QByteArray("$PQMR,RES,NINA-ST,,\"a\"*00\r\n") << "" << true;
    QTest::newRow("no answer") << QByteArray("$PQMR,RES,NINA-AP,0.0.0.0*00\r\n") << "" << true;
}

void TestDiscovery::stationAddress() {
    QFETCH(QByteArray, datagram);
    QFETCH(QString, station);
    QCOMPARE(Discovery::StationAddressOf(datagram), station);
}

// Only loopback and a mask-less entry are given, so no interface can be probed.
void TestDiscovery::noUsableInterfaceCompletesAtOnce() {
    Rig rig({{"127.0.0.1", "255.0.0.0"}, {"10.9.8.7", ""}});
    rig.discovery.start();
    // Complete within start(): nothing to wait for, so the page never shows a discovery stuck.
    QCOMPARE(rig.done.count(), 1);
    QCOMPARE(logOf(rig.log), QStringList{Complete});
    QVERIFY(!rig.discovery.isRunning());
    QCOMPARE(rig.discovery.tasksLeft(), 0);
    // No probe is sent, so the listener is never activated.
    QVERIFY(!rig.link.isListenerActive());
}

void TestDiscovery::switchedOffSendsNothing() {
    bool asked = false;
    UdpLink link;
    link.setListenPort(0);
    Discovery discovery(link);
    // The flag records whether discovery consulted the address source at all.
    discovery.setAddressSource([&asked] {
        asked = true;
        return QList<TLocalAddress>{{"10.9.8.7", "255.255.255.0"}};
    });
    discovery.setEnabled(false);
    QSignalSpy log(&discovery, &Discovery::logLine);
    discovery.start();
    // Switched off, start() must neither ask for addresses nor activate the listener, yet still
    // log completion.
    QVERIFY(!asked);
    QVERIFY(discovery.localInterfaces().isEmpty());
    QCOMPARE(logOf(log), QStringList{Complete});
    QVERIFY(!link.isListenerActive());
}

void TestDiscovery::loopbackWithoutNamespace() {
    // The same run on the loopback network, which needs no privileges: the probes go to
    // 127.255.255.255, which stays on this machine, and the modules answer from 127.0.0.3/.4.
    Rig rig(QList<TLocalAddress>{{"127.0.0.2", "255.0.0.0"}});
    const QString reply = QString::number(rig.listenPort());
    LoopbackModules modules;
    // Ports 0 let the system choose; the ready line returns them as words 1 and 2.
    const QStringList ready =
        modules.start(m_fake, {"--as", "127.0.0.3", "--hlk", "0", "--nina", "0", "--reply-port",
                               reply, "--station", "192.168.1.50"});
    QCOMPARE(ready.size(), 3);
    // The second helper binds the same ports, which its SO_REUSEADDR setting allows, so one
    // broadcast probe reaches both.
    const QStringList second =
        modules.start(m_fake, {"--as", "127.0.0.4", "--hlk", ready[1], "--nina", ready[2],
                               "--reply-port", reply, "--station", "192.168.1.50"});
    QCOMPARE(second, ready);
    // Probes go to the ports the helpers actually bound, not to the fixed module ports.
    rig.discovery.setPorts({quint16(ready[1].toUInt()), quint16(ready[2].toUInt())});

    rig.discovery.start();
    QCOMPARE(rig.discovery.localInterfaces(),
             (QList<TLocalInterface>{{"127.0.0.2", "127.255.255.255"}}));
    QVERIFY(rig.done.wait(20000));
    const QStringList outputs = modules.stopAll();

    const QStringList both{"127.0.0.3", "127.0.0.4"};
    QCOMPARE(sorted(rig.discovery.HLK_IPs()), both);
    QCOMPARE(sorted(rig.discovery.NINA_IPs()), both);
    QCOMPARE(sorted(rig.discovery.hosts()), both);
    QCOMPARE(rig.discovery.selectedHost(), rig.discovery.NINA_IPs().first());
    QCOMPARE(rig.discovery.presetPort(), 10110);
    QVERIFY(rig.discovery.stationLinkUp());
    // Two modules times four station answers, plus the completion line.
    QCOMPARE(logOf(rig.log).count(), 2 * 4 + 1);
    QCOMPARE(logOf(rig.log).last(), Complete);
    for (const QString& out : outputs) {
        const QStringList probes = out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(probes.count("hlk 127.0.0.2"), 1);
        QCOMPARE(probes.count("nina 127.0.0.2"), 4);
    }
}

void TestDiscovery::firstAndSecondGeneration() {
    REQUIRE_NAMESPACE();
    Rig rig({{m_ns.hostAddress(), "255.255.255.0"}});
    // Helper 1 answers only the first-generation probe, from <net>.2; helper 2 answers only
    // station requests, from <net>.3.
    QVERIFY(m_ns.startInside(m_fake, hlk(1)));
    QVERIFY(m_ns.startInside(m_fake, nina(2, rig.listenPort(), "0.0.0.0")));
    QSignalSpy running(&rig.discovery, &Discovery::runningChanged);

    rig.discovery.start();
    QVERIFY(rig.discovery.isRunning());
    // One first-generation and one station task for the single interface.
    QCOMPARE(rig.discovery.tasksLeft(), 2);
    QVERIFY(rig.done.wait(20000));
    const QStringList outputs = m_ns.stopAll();

    const QString first = m_ns.moduleAddress(1);
    const QString second = m_ns.moduleAddress(2);
    QCOMPARE(rig.discovery.HLK_IPs(), QStringList{first});
    QCOMPARE(rig.discovery.NINA_IPs(), QStringList{second});
    QCOMPARE(sorted(rig.discovery.hosts()), sorted({first, second}));
    QCOMPARE(rig.discovery.selectedHost(), second);
    QCOMPARE(rig.discovery.presetPort(), 10110);
    QVERIFY(rig.discovery.hlkFound());
    QVERIFY(rig.discovery.ninaFound());
    QVERIFY(!rig.discovery.stationLinkUp());
    QCOMPARE(rig.discovery.moduleAddress(), first);
    // Hotspot rather than PC, since the first-generation module is not at 192.168.16.254.
    QCOMPARE(rig.discovery.wifiConnectionType(), QStringLiteral("Kora connected to Wi-Fi Hotspot"));
    QVERIFY(!rig.discovery.isRunning());
    // Exactly one rise and one fall of the running flag per run.
    QCOMPARE(running.count(), 2);
    QCOMPARE(running.at(0).at(0).toBool(), true);
    QCOMPARE(running.at(1).at(0).toBool(), false);
    QVERIFY(!rig.link.isListenerActive());

    // Every station request was answered and logged; the log ends with the completion.
    const QString answerLine = QStringLiteral("Data Received from ") + second +
                               QStringLiteral(": ") + ninaAnswer("0.0.0.0");
    const QStringList log = logOf(rig.log);
    // The log line carries the module's address and the exact datagram, checksum included.
    QCOMPARE(log.count(answerLine), 4);
    QCOMPARE(log.count(), 5);
    QCOMPARE(log.last(), Complete);

    // The modules saw one HLK probe and four station requests, all from the veth address.
    QCOMPARE(outputs.size(), 2);
    // outputs[0] is the first-generation helper because stopAll() returns outputs in start order.
    QCOMPARE(outputs[0].split('\n', Qt::SkipEmptyParts), QStringList{"hlk " + m_ns.hostAddress()});
    QCOMPARE(outputs[1].split('\n', Qt::SkipEmptyParts),
             QStringList(4, "nina " + m_ns.hostAddress()));
}

void TestDiscovery::twoModulesAnswerTheSameProbe() {
    REQUIRE_NAMESPACE();
    Rig rig({{m_ns.hostAddress(), "255.255.255.0"}});
    const quint16 port = rig.listenPort();
    // Four helpers in all: each address runs one of each kind, and the two first-generation
    // helpers share port 988.
    for (int n : {1, 2}) {
        QVERIFY(m_ns.startInside(m_fake, hlk(n)));
        QVERIFY(m_ns.startInside(m_fake, nina(n, port, "192.168.1.50")));
    }
    rig.discovery.start();
    QVERIFY(rig.done.wait(20000));
    const QStringList outputs = m_ns.stopAll();
    for (const QString& out : outputs)
        QVERIFY2(!out.isEmpty(), "every module got the probe");

    const QStringList both = {m_ns.moduleAddress(1), m_ns.moduleAddress(2)};
    QCOMPARE(sorted(rig.discovery.HLK_IPs()), both);
    QCOMPARE(sorted(rig.discovery.NINA_IPs()), both);
    QCOMPARE(sorted(rig.discovery.hosts()), both);
    QCOMPARE(rig.discovery.selectedHost(), rig.discovery.NINA_IPs().first());
    QCOMPARE(rig.discovery.presetPort(), 10110);
    QVERIFY(rig.discovery.stationLinkUp());
    QCOMPARE(logOf(rig.log).count(Complete), 1);
}

// With mask-less and unbindable entries in the list, the test checks which of them are counted as
// tasks.
void TestDiscovery::interfacesThatCannotProbe() {
    REQUIRE_NAMESPACE();
    // The veth address, one without a mask (no probe, not counted) and one that is not local
    // (its probe socket cannot bind: skipped, but it still counts as finished).
    Rig rig({{m_ns.hostAddress(), "255.255.255.0"},
             {m_ns.moduleAddress(60), ""},
             {m_ns.moduleAddress(98), "255.255.255.0"}});
    QVERIFY(m_ns.startInside(m_fake, hlk(1)));
    rig.discovery.start();
    // The mask-less entry is dropped; the unbound <net>.99 still becomes an interface.
    QCOMPARE(rig.discovery.localInterfaces().size(), 2);
    // Two interfaces, two tasks each; the one whose socket cannot bind is expected to finish
    // without sending.
    QCOMPARE(rig.discovery.tasksLeft(), 4);
    QVERIFY(rig.done.wait(20000));
    const QStringList outputs = m_ns.stopAll();
    QCOMPARE(outputs[0].split('\n', Qt::SkipEmptyParts), QStringList{"hlk " + m_ns.hostAddress()});
    QCOMPARE(rig.discovery.HLK_IPs(), QStringList{m_ns.moduleAddress(1)});
    QCOMPARE(rig.discovery.presetPort(), 8080);
    QVERIFY(!rig.discovery.ninaFound());
    // No answer is received from a station module, so the log holds only the completion line.
    QCOMPARE(logOf(rig.log), QStringList{Complete});
}

void TestDiscovery::listenerCannotActivate() {
    REQUIRE_NAMESPACE();
    QUdpSocket owner; // holds the listen port without sharing it
    // DontShareAddress keeps the link from binding the same port later, so activating its listener
    // fails.
    QVERIFY(owner.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::DontShareAddress));
    Rig rig({{m_ns.hostAddress(), "255.255.255.0"}});
    rig.link.setListenPort(owner.localPort());
    QVERIFY(m_ns.startInside(m_fake, hlk(1)));

    rig.discovery.start();
    QVERIFY(!rig.discovery.isRunning());
    // The first-generation probe still runs after the station probe fails to start.
    QCOMPARE(rig.discovery.tasksLeft(), 1); // the station probe counted as finished
    QVERIFY(rig.done.wait(20000));
    m_ns.stopAll();
    const QStringList log = logOf(rig.log);
    QCOMPARE(log.size(), 2);
    QVERIFY2(
        log[0].startsWith("NINA Discover failed, UDP Listener cannot activate!\rError Message: "),
        qPrintable(log[0]));
    // Longer than the fixed prefix, so some system text follows it.
    QVERIFY(log[0].size() > 68); // the system's message follows
    QCOMPARE(log[1], Complete);
    QCOMPARE(rig.discovery.HLK_IPs(), QStringList{m_ns.moduleAddress(1)});
}

void TestDiscovery::rescanWhileRunning() {
    REQUIRE_NAMESPACE();
    Rig rig({{m_ns.hostAddress(), "255.255.255.0"}});
    QVERIFY(m_ns.startInside(m_fake, nina(2, rig.listenPort(), "10.0.0.5")));
    rig.discovery.start();
    rig.discovery.start(); // the first run is abandoned, its probes do not count
    QCOMPARE(rig.discovery.tasksLeft(), 2);
    QVERIFY(rig.done.wait(20000));
    const QStringList outputs = m_ns.stopAll();
    // The abandoned first run must not emit finished of its own.
    QCOMPARE(rig.done.count(), 1);
    QCOMPARE(logOf(rig.log).count(Complete), 1);
    QCOMPARE(rig.discovery.NINA_IPs(), QStringList{m_ns.moduleAddress(2)});
    QVERIFY(rig.discovery.stationLinkUp());
    // Only the second run sent: one station request and its three repeats.
    QCOMPARE(outputs[0].split('\n', Qt::SkipEmptyParts),
             QStringList(4, "nina " + m_ns.hostAddress()));
}

// GUILESS_MAIN runs the tests under a QCoreApplication, which is enough for sockets, processes and
// signals.
QTEST_GUILESS_MAIN(TestDiscovery)
#include "tst_Discovery.moc"
