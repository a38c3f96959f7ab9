// The factory reset against the simulated unit on each link: the reset sentence arrives once,
// framed as that link frames it, the unit goes back to its factory state, and the controller
// ends disconnected with an empty host entry, whether or not the sentence could be sent.

#include "AppRig.h"

#include "codec/NmeaSentence.h"

#include <QTest>

Q_DECLARE_METATYPE(LinkKind)

namespace {

const QByteArray Factory = NMEA_AddChecksum("PQMR,SET,FACTORY,1");

} // namespace

class TestFactoryReset : public QObject {
    Q_OBJECT
private slots:
    void resetOverEachLink_data();
    void resetOverEachLink();
    void portThatWillNotReopen();
};

void TestFactoryReset::resetOverEachLink_data() {
    QTest::addColumn<LinkKind>("link");
    QTest::addColumn<QByteArray>("partNumber");
    QTest::addColumn<QByteArray>("onTheWire"); // the bytes that carry the reset
    QTest::addColumn<bool>("echoed");          // shown on the administrator terminal
    QTest::newRow("serial") << LinkKind::Serial << QByteArray("M51340") << Factory + "\r\n" << true;
    // The socket's line write adds its own line end to the sentence's.
    QTest::newRow("tcp") << LinkKind::Tcp << QByteArray("M51340") << Factory + "\r\n\r\n" << false;
    // One datagram, with the line end the ordinary datagrams do not carry.
    QTest::newRow("udp") << LinkKind::Udp << QByteArray("M51345") << Factory + "\r\n" << false;
}

void TestFactoryReset::resetOverEachLink() {
    QFETCH(LinkKind, link);
    QFETCH(QByteArray, partNumber);
    QFETCH(QByteArray, onTheWire);
    QFETCH(bool, echoed);

    RigOptions options;
    options.link = link;
    options.partNumber = partNumber;
    AppRig rig(options);
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    rig.connectNow();
    QTRY_VERIFY_WITH_TIMEOUT(rig.ended(), 45000 * slowdown());
    QVERIFY2(rig.connected(), qPrintable(rig.popupTexts()));
    QTRY_VERIFY_WITH_TIMEOUT(rig.ctl->Sequencer().ScanProc.Finished, 20000 * slowdown());

    // The unit's configuration differs from the factory's before the reset.
    rig.sim->device().handleLine(simView(simFrame("PQMR,SET,MMSI,211000001")));
    QCOMPARE(rig.sim->device().values("MMSI").join(','), "211000001");

    QByteArrayList chunks; // what reached the unit from here on, as it came
    connect(rig.sim.get(), &KoraSim::bytesReceived, this,
            [&chunks](const QByteArray& bytes) { chunks << bytes; });
    QStringList echoes;
    connect(rig.ctl.get(), &TKoraController::adminTerminalLine, this,
            [&echoes](const QString& line) { echoes << line; });
    int hostCleared = 0;
    connect(rig.ctl.get(), &TKoraController::hostEntryCleared, this,
            [&hostCleared] { ++hostCleared; });
    // The window stays locked while the reset runs, also when the link drops part-way.
    bool unlockedWhileResetting = false;
    connect(rig.ctl.get(), &TKoraController::busyChanged, this, [&](bool on) {
        if (!on && rig.ctl->bFactoryResetRunning) unlockedWhileResetting = true;
    });
    const qsizetype statesBefore = rig.states.size();

    rig.ctl->ResetDevice();
    QVERIFY(rig.ctl->bFactoryResetRunning);
    QVERIFY(rig.ctl->Busy());
    QTRY_VERIFY_WITH_TIMEOUT(!rig.ctl->bFactoryResetRunning, 15000 * slowdown());
    QTRY_VERIFY_WITH_TIMEOUT(!rig.ctl->StepsRunning(), 5000 * slowdown());

    // The reset reached the unit once, framed as the link frames it.
    QTRY_COMPARE_WITH_TIMEOUT(rig.sim->counters().device.commands.value("FACTORY"), 1,
                              3000 * slowdown());
    const QByteArray all = chunks.join();
    QCOMPARE(all.count(Factory), 1);
    const qsizetype at = all.indexOf(Factory);
    QCOMPARE(all.mid(at, onTheWire.size()), onTheWire);
    if (link == LinkKind::Udp) {
        QVERIFY2(chunks.contains(onTheWire), all.constData());
    } else if (link == LinkKind::Serial) {
        // Nothing more than the one line end on the serial line.
        QVERIFY(!all.mid(at).startsWith(Factory + "\r\n\r\n"));
    }
    const SimDevice factoryNew(rig.sim->options());
    QCOMPARE(rig.sim->device().values("MMSI"), factoryNew.values("MMSI"));
    const QString echo = "---> " + QString::fromLatin1(Factory);
    QCOMPARE(echoes.contains(echo), echoed);

    // Disconnected, the flag and the busy lock cleared, the host entry emptied, no message.
    QVERIFY2(rig.popups.isEmpty(), qPrintable(rig.popupTexts()));
    QVERIFY(!rig.ctl->KORA_Connected);
    QVERIFY(!rig.ctl->bConnecting);
    QVERIFY(!rig.ctl->Busy());
    QCOMPARE(rig.states.last(), 0);
    QVERIFY(!rig.states.mid(statesBefore).contains(1)); // the reopened port read nothing out
    QVERIFY(!unlockedWhileResetting);
    QCOMPARE(hostCleared, 1);
    QVERIFY(rig.ctl->HostText.isEmpty());
}

void TestFactoryReset::portThatWillNotReopen() {
    RigOptions options;
    options.link = LinkKind::Serial;
    options.partNumber = "M51340";
    AppRig rig(options);
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    rig.connectNow();
    QTRY_VERIFY_WITH_TIMEOUT(rig.ended(), 45000 * slowdown());
    QVERIFY2(rig.connected(), qPrintable(rig.popupTexts()));

    // The cable is pulled while the port is closed: the reset cannot go out.
    rig.ctl->ResetDevice();
    QTRY_VERIFY_WITH_TIMEOUT(rig.states.contains(0), 5000 * slowdown());
    rig.sim.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.ctl->bFactoryResetRunning, 15000 * slowdown());
    QTRY_VERIFY_WITH_TIMEOUT(!rig.ctl->StepsRunning(), 5000 * slowdown());

    QCOMPARE(rig.popups.size(), qsizetype(1));
    QCOMPARE(rig.popups.first().first, "Error!");
    QVERIFY2(rig.popups.first().second.contains("factory reset could not be sent"),
             qPrintable(rig.popupTexts()));
    QVERIFY(!rig.ctl->KORA_Connected);
    QVERIFY(!rig.ctl->Busy());
    QCOMPARE(rig.states.last(), 0);
}

QTEST_GUILESS_MAIN(TestFactoryReset)
#include "tst_factoryreset.moc"
