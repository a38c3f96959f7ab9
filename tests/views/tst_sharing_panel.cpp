// The sharing panel of the Connection page, clicked as a user does, with the window connected
// to the simulated transponder: a chart program's socket gets the unit's lines, the panel counts
// it and the lines; a port already in use is said in the panel and the window connects on; the
// network choice says plainly who can read the data; the choices come back at the next start.

#include "WindowRig.h"
#include "share/SharingControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

quint16 freeTcpPort() {
    QTcpServer probe;
    probe.setProxy(QNetworkProxy::NoProxy);
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

template <class T> T* find(TMainForm& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

void typePort(TMainForm& window, quint16 port) {
    auto* box = find<QSpinBox>(window, "NumberBox_Connection_SharePort");
    box->setValue(port);
    emit box->editingFinished();
}

} // namespace

class TestSharingPanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sharesWhileConnected();
    void portInUseIsSaidAndTheWindowWorksOn();
};

void TestSharingPanel::initTestCase() {
    // The choices are kept in the test's own settings, never in the user's.
    QStandardPaths::setTestModeEnabled(true);
    QSettings().remove(QStringLiteral("sharing"));
}

void TestSharingPanel::sharesWhileConnected() {
    WindowRig rig;
    QVERIFY(rig.start());
    TMainForm& w = *rig.window;
    auto* share = find<QCheckBox>(w, "CheckBox_Connection_Share");
    auto* network = find<QCheckBox>(w, "CheckBox_Connection_ShareNetwork");
    auto* exposure = find<QLabel>(w, "Label_Connection_ShareExposure");
    auto* status = find<QLabel>(w, "Label_Connection_ShareStatus");
    QVERIFY(share && network && exposure && status);
    QVERIFY(!share->isChecked());
    QCOMPARE(status->text(), QStringLiteral("Not sharing."));

    // Before anything listens on every interface the panel says so (the test then stays on
    // loopback).
    network->click();
    QVERIFY(exposure->text().startsWith(QStringLiteral("Shared on the network")));
    network->click();
    QVERIFY(exposure->text().startsWith(QStringLiteral("Only programs on this computer")));

    const quint16 port = freeTcpPort();
    typePort(w, port);
    find<QComboBox>(w, "ComboBox_Connection_ShareFilter")->setCurrentIndex(1);
    emit find<QComboBox>(w, "ComboBox_Connection_ShareFilter")->activated(1);
    share->click();
    QVERIFY(share->isChecked());
    QVERIFY(w.sharing().Running());

    QTcpSocket client;
    client.setProxy(QNetworkProxy::NoProxy);
    client.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(client.waitForConnected(5000));
    QVERIFY(rig.connect());
    QByteArray got;
    QVERIFY(QTest::qWaitFor(
        [&] {
            got += client.readAll();
            return got.contains("!AIVDM");
        },
        20000 * slowdown()));
    QVERIFY(!got.contains("RMC")); // AIS only
    QVERIFY(QTest::qWaitFor([&] { return status->text().contains(QStringLiteral(": 1 client, ")); },
                            5000));
    QVERIFY2(status->text().contains(QStringLiteral("lines sent")), qPrintable(status->text()));

    // The choices are kept: a new panel over the same settings shows them.
    QSettings settings;
    const TShareSettings kept = TShareSettings::Load(settings);
    QVERIFY(kept.enabled);
    QCOMPARE(kept.port, int(port));
    QCOMPARE(kept.filter, TShareFilter::Ais);
    QVERIFY(!kept.onNetwork);
    share->click();
    QVERIFY(!w.sharing().Running());
}

void TestSharingPanel::portInUseIsSaidAndTheWindowWorksOn() {
    QTcpServer other;
    other.setProxy(QNetworkProxy::NoProxy);
    QVERIFY(other.listen(QHostAddress::LocalHost, 0));
    WindowRig rig;
    QVERIFY(rig.start());
    TMainForm& w = *rig.window;
    typePort(w, other.serverPort());
    auto* share = find<QCheckBox>(w, "CheckBox_Connection_Share");
    share->click();
    auto* error = find<QLabel>(w, "Label_Connection_ShareError");
    QVERIFY(!share->isChecked());
    QVERIFY(!error->isHidden());
    QVERIFY2(
        error->text().contains(QStringLiteral("Port %1 is already in use").arg(other.serverPort())),
        qPrintable(error->text()));
    QVERIFY(!rig.popup().isOpen());
    QVERIFY(rig.connect());
}

QTEST_MAIN(TestSharingPanel)
#include "tst_sharing_panel.moc"
