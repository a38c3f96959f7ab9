// The serial port list of the Connection page: adapters by their stable /dev/serial/by-id names
// with what the system says about them, and the port that opened last time chosen again.

#include "AppRig.h"
#include "app/pages/ConnectionTexts.h"
#include "link/SerialLink.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(QList<TSerialPortEntry>)

namespace {

TSerialPortEntry port(const QString& name, const QString& device, const QString& maker = {},
                      const QString& product = {}, const QString& serial = {},
                      const QString& stable = {}) {
    TSerialPortEntry e;
    e.portName = name;
    e.device = device;
    e.manufacturer = maker;
    e.product = product;
    e.serialNumber = serial;
    e.stableName = stable;
    return e;
}

const QString FtdiLink = QStringLiteral("usb-FTDI_FT230X_Basic_UART_D30A1B2C-if00-port0");

} // namespace

class TestSerialPorts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void stableNames();
    void portList_data();
    void portList();
    void lastPortOpenedIsKept();
};

void TestSerialPorts::initTestCase() {
    // The settings of this test go to a directory of its own, never to the user's.
    static QTemporaryDir config;
    QVERIFY(config.isValid());
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("KoraTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_serial_ports"));
}

void TestSerialPorts::stableNames() {
    // A /dev of its own: two adapters, one of them with a by-id link as udev makes them
    // (relative, "../../ttyUSB0"), the other without.
    QTemporaryDir dev;
    QVERIFY(dev.isValid());
    const QDir root(dev.path());
    QVERIFY(root.mkpath("serial/by-id"));
    for (const char* name : {"ttyUSB0", "ttyUSB1"}) {
        QFile f(root.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString byId = root.filePath("serial/by-id");
    QVERIFY(QFile::link("../../ttyUSB0", byId + "/" + FtdiLink));

    const QList<TSerialPortEntry> found = SerialLink::WithStableNames(
        {port("ttyUSB0", root.filePath("ttyUSB0")), port("ttyUSB1", root.filePath("ttyUSB1"))},
        byId);
    QCOMPARE(found.size(), 2);
    QCOMPARE(found[0].stableName, FtdiLink);
    QCOMPARE(found[0].device, byId + "/" + FtdiLink);
    QVERIFY(found[1].stableName.isEmpty());
    QCOMPARE(found[1].device, root.filePath("ttyUSB1"));
}

void TestSerialPorts::portList_data() {
    QTest::addColumn<QStringList>("askedFor");
    QTest::addColumn<QList<TSerialPortEntry>>("system");
    QTest::addColumn<QString>("lastPort");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("chosen");

    const QString ftdiPath = "/dev/serial/by-id/" + FtdiLink;
    const TSerialPortEntry ftdi =
        port("ttyUSB0", ftdiPath, "FTDI", "FT230X Basic UART", "D30A1B2C", FtdiLink);
    const QString ftdiText = FtdiLink + " \u2014 FTDI FT230X Basic UART, serial D30A1B2C (ttyUSB0)";
    // The product names its maker already: the maker is not said twice.
    const TSerialPortEntry prolific =
        port("ttyUSB1", "/dev/ttyUSB1", "Prolific", "Prolific USB-Serial Controller");
    const QString prolificText = "ttyUSB1 \u2014 Prolific USB-Serial Controller";
    const TSerialPortEntry bare = port("ttyS0", "/dev/ttyS0");

    QTest::newRow("by-id name and description")
        << QStringList{} << QList{ftdi, bare} << QString() << QStringList{ftdiText, "ttyS0"} << 0;
    QTest::newRow("last port chosen again")
        << QStringList{} << QList{bare, prolific, ftdi} << ftdiPath
        << QStringList{"ttyS0", prolificText, ftdiText} << 2;
    QTest::newRow("last port gone: the first") << QStringList{} << QList{prolific, bare} << ftdiPath
                                               << QStringList{prolificText, "ttyS0"} << 0;
    QTest::newRow("a port asked for comes first and is chosen")
        << QStringList{"/dev/pts/7"} << QList{ftdi} << ftdiPath
        << QStringList{"/dev/pts/7", ftdiText} << 0;
    QTest::newRow("a port asked for by its system name is not listed twice")
        << QStringList{"ttyUSB1"} << QList{prolific, bare} << QString()
        << QStringList{"ttyUSB1", "ttyS0"} << 0;
}

void TestSerialPorts::portList() {
    QFETCH(QStringList, askedFor);
    QFETCH(QList<TSerialPortEntry>, system);
    QFETCH(QString, lastPort);
    QFETCH(QStringList, texts);
    QFETCH(int, chosen);

    const TPortList list = BuildPortList(askedFor, system, lastPort);
    QStringList shown;
    for (const TPortItem& item : list.items)
        shown << item.text;
    QCOMPARE(shown, texts);
    QCOMPARE(list.chosen, chosen);
    // The by-id link is what opens, and the tooltip names it with the system's name.
    for (const TSerialPortEntry& entry : system) {
        for (const TPortItem& item : list.items) {
            if (item.text != SerialPortItemText(entry)) continue;
            QCOMPARE(item.device, entry.device);
            QVERIFY(item.toolTip.contains(entry.device));
        }
    }
}

void TestSerialPorts::lastPortOpenedIsKept() {
    QSettings().clear();
    // A port that did not open is not kept.
    {
        RigOptions options;
        options.rememberPort = true;
        AppRig rig(options);
        QString error;
        QVERIFY2(rig.start(&error), qPrintable(error));
        rig.ctl->ComPortDevice = QStringLiteral("/dev/no-such-port");
        rig.connectNow();
        QTRY_VERIFY_WITH_TIMEOUT(rig.states.contains(0), 10000);
        QVERIFY(rig.ctl->LastComPort().isEmpty());
    }
    QString opened;
    {
        RigOptions options;
        options.rememberPort = true;
        AppRig rig(options);
        QString error;
        QVERIFY2(rig.start(&error), qPrintable(error));
        opened = rig.ctl->ComPortDevice;
        rig.connectNow();
        QTRY_VERIFY_WITH_TIMEOUT(rig.connected(), 30000 * slowdown());
    }
    // The next start knows it; a controller that keeps nothing does not look.
    {
        TControllerOptions keep;
        keep.rememberPort = true;
        QCOMPARE(TKoraController(keep).LastComPort(), opened);
        QVERIFY(TKoraController(TControllerOptions{}).LastComPort().isEmpty());
    }
    QCOMPARE(QSettings().value("connection/lastPort").toString(), opened);
}

QTEST_GUILESS_MAIN(TestSerialPorts)
#include "tst_serial_ports.moc"
