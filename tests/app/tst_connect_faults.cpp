// The controller around a connection that goes wrong, against the simulated transponder: what
// belongs to one unit's session ends with it, a failed attempt leaves the user where the port is
// chosen, a close while still connecting leaves the unit's routing alone, and no job keeps the
// window locked.

#include "AppRig.h"

#include "app/pages/CloudPage.h"
#include "codec/CommandSet.h"

#include <QSignalSpy>

namespace {

bool waitFor(const std::function<bool()>& done, int ms) {
    return QTest::qWaitFor(done, ms * slowdown());
}

void presetMmsi(AppRig& rig, const QString& mmsi) {
    TKORA_Setting setting;
    setting.MMSI = mmsi;
    const QByteArray body = SettingBody(TScanReq::REQ_MMSI, setting).body.toLatin1();
    rig.sim->device().handleLine(simView(simFrame(body)));
}

} // namespace

class TestConnectFaults : public QObject {
    Q_OBJECT
private slots:
    void sessionFlagsEndWithTheUnit();
    void failedConnectStaysOnConnectionPage_data();
    void failedConnectStaysOnConnectionPage();
    void wifiWithoutHostSaysSo();
    void routerFlagEndsWithSession();
    void closeWhileConnectingLeavesRouting();
    void jobEndReleasesBusyWithoutLink();
    void noProgrammingWithoutLink();
};

void TestConnectFaults::sessionFlagsEndWithTheUnit() {
    // A unit without its MMSI, then the same port with one that has it.
    AppRig rig({});
    QString error;
    if (!rig.start(&error)) QSKIP(qPrintable(error));
    presetMmsi(rig, QStringLiteral("000000000"));
    rig.connectNow();
    QVERIFY(waitFor([&] { return rig.connected(); }, 30000));
    QVERIFY(rig.ctl->bMMSIFirstEntry);
    rig.connectNow(); // disconnect, with the goodbye
    QVERIFY(waitFor([&] { return rig.disconnectedAfterConnect(); }, 10000));
    QVERIFY(!rig.ctl->bMMSIFirstEntry);

    // Set in the session, and a later read-out of a unit with an MMSI clears it as well.
    rig.ctl->bMMSIFirstEntry = true;
    presetMmsi(rig, QStringLiteral("211234560"));
    rig.states.clear();
    rig.ctl->SetPageShown({TMainPage::Connection});
    rig.connectNow();
    QVERIFY(waitFor([&] { return rig.connected(); }, 30000));
    QVERIFY(!rig.ctl->bMMSIFirstEntry);
}

void TestConnectFaults::failedConnectStaysOnConnectionPage_data() {
    QTest::addColumn<bool>("portMissing");
    QTest::addColumn<QString>("message");
    QTest::newRow("port will not open") << true << "Connection not available.";
    QTest::newRow("unit not responding") << false << "Kora is not responding!";
}

void TestConnectFaults::failedConnectStaysOnConnectionPage() {
    QFETCH(bool, portMissing);
    QFETCH(QString, message);
    RigOptions options;
    options.faults.neverAnswer = {"GPSCONF"};
    AppRig rig(options);
    QString error;
    if (!rig.start(&error)) QSKIP(qPrintable(error));
    if (portMissing) rig.ctl->ComPortDevice = QStringLiteral("/dev/no-such-kora-port");
    QSignalSpy pages(rig.ctl.get(), &TKoraController::pageShownChanged);
    rig.connectNow();
    QVERIFY(waitFor([&] { return rig.states.contains(0); }, 30000));
    QVERIFY(!rig.connected());
    QCOMPARE(rig.ctl->PageShown().main, TMainPage::Connection);
    QVERIFY2(rig.popupTexts().contains(message), qPrintable(rig.popupTexts()));
    // The log on the Connection page says it too.
    QVERIFY2(rig.log.join('\n').contains(message), qPrintable(rig.log.join('\n')));
}

void TestConnectFaults::wifiWithoutHostSaysSo() {
    // A host without a port (the box's "no port" value 1) is as incomplete as no host at all.
    const struct {
        const char* host;
        int port;
        const char* message;
    } cases[] = {
        {"", 8080, "Choose or type a host first"},
        {"192.168.16.254", 1, "Choose or type a port first"},
    };
    for (const auto& c : cases) {
        TControllerOptions options;
        options.clockEnabled = false;
        TKoraController controller(options);
        QSignalSpy popups(&controller, &TKoraController::popup);
        QSignalSpy states(&controller, &TKoraController::connectionStateChanged);
        controller.UsbSelected = false;
        controller.HostText = QString::fromLatin1(c.host);
        controller.PortValue = c.port;
        controller.ConnectClicked();
        QCOMPARE(popups.count(), 1);
        QCOMPARE(popups.at(0).at(1).toString(), QString::fromLatin1(c.message));
        QCOMPARE(states.count(), 0);
        QVERIFY(!controller.Busy());
    }
}

void TestConnectFaults::routerFlagEndsWithSession() {
    // Over UDP to a host that is not the module's own access point: connected over a router.
    RigOptions options;
    options.link = LinkKind::Udp;
    options.partNumber = "M51345";
    AppRig rig(options);
    QString error;
    if (!rig.start(&error)) QSKIP(qPrintable(error));
    TCloudPage cloud(*rig.ctl);
    QSignalSpy consent(&cloud, &TCloudPage::consentRequested);
    rig.connectNow();
    QVERIFY(waitFor([&] { return rig.connected(); }, 60000));
    QVERIFY(rig.ctl->bConnectedOverRouter);
    // The cloud switch takes no click over a router.
    QVERIFY(!cloud.SwitchAllowed());
    const qsizetype before = rig.settingLines().size();
    cloud.SwitchClicked();
    QCOMPARE(consent.count(), 0);
    QVERIFY(!rig.ctl->Busy());
    QCOMPARE(rig.settingLines().size(), before);

    rig.connectNow();
    QVERIFY(waitFor([&] { return rig.disconnectedAfterConnect(); }, 20000));
    QVERIFY(!rig.ctl->bConnectedOverRouter);
    QVERIFY(cloud.SwitchAllowed());
}

void TestConnectFaults::closeWhileConnectingLeavesRouting() {
    // The unit never answers the routing request: the port is open, the routing unknown.
    RigOptions options;
    options.userGpsConf = "0,1,2,3,2,3,0,1";
    options.faults.neverAnswer = {"GPSCONF"};
    AppRig rig(options);
    QString error;
    if (!rig.start(&error)) QSKIP(qPrintable(error));
    rig.connectNow();
    QVERIFY(waitFor([&] { return rig.requests("GPSCONF") >= 1; }, 10000));
    bool finished = false;
    QVERIFY(rig.ctl->RequestClose([&finished] { finished = true; }));
    QVERIFY(waitFor([&] { return finished; }, 10000));
    for (const QByteArray& line : rig.settingLines())
        QVERIFY2(!line.startsWith("PQMR,SET,GPSCONF") && !line.startsWith("PQMR,SET,SAVE"),
                 line.constData());
    QCOMPARE(rig.sim->device().values("GPSCONF").join(','), QByteArray("0,1,2,3,2,3,0,1"));
    // The streams are switched off all the same.
    QVERIFY(rig.settingLines().contains("PQMR,DEBUG,SWITCH,0"));
}

void TestConnectFaults::jobEndReleasesBusyWithoutLink() {
    // A job that ends after the link went (the sequencer reset by the disconnect) frees the
    // window whatever the link.
    TControllerOptions options;
    options.clockEnabled = false;
    TKoraController controller(options);
    controller.Start();
    controller.SetBusy(true);
    controller.Sequencer().ResetScan();
    QVERIFY(waitFor([&] { return !controller.Busy(); }, 5000));

    // Except while a factory reset still runs its steps.
    controller.bFactoryResetRunning = true;
    controller.SetBusy(true);
    controller.Sequencer().ResetScan();
    QTest::qWait(300);
    QVERIFY(controller.Busy());
}

void TestConnectFaults::noProgrammingWithoutLink() {
    TControllerOptions options;
    options.clockEnabled = false;
    TKoraController controller(options);
    controller.Start();
    QSignalSpy finished(&controller, &TKoraController::programmingFinished);
    QVERIFY(!controller.StartProgramming({TScanReq::REQ_SSD}, 100));
    QVERIFY(!controller.Busy());
    QVERIFY(finished.wait(2000));
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(!controller.Sequencer().ScanProc.Saving);
}

QTEST_GUILESS_MAIN(TestConnectFaults)
#include "tst_connect_faults.moc"
