// Programming with read-back against the simulated transponder: after a read-out, the static
// data are written, read back and compared; the outcome is the pop-up the user sees, and the
// unit holds what was written. A unit that ignores a setting, and a text that cannot travel in a
// sentence, end in failure.

#include "AppRig.h"

#include <QTest>

namespace {

const QString Success = "Programming successful.";
const QString Failure = "FAIL: Programming failed!";

} // namespace

class TestProgramming : public QObject {
    Q_OBJECT
private slots:
    void staticDataWithReadBack_data();
    void staticDataWithReadBack();
};

void TestProgramming::staticDataWithReadBack_data() {
    QTest::addColumn<QByteArray>("partNumber");
    QTest::addColumn<QByteArrayList>("refuseSetting");
    QTest::addColumn<QString>("shipName");
    QTest::addColumn<QString>("expectedTitle");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QString>("refusalPopup");

    QTest::newRow("accepted 1st gen") << QByteArray("M51340") << QByteArrayList{} << "SEA BREEZE"
                                      << "Information" << Success << QString();
    QTest::newRow("accepted 2nd gen") << QByteArray("M51345") << QByteArrayList{} << "SEA BREEZE"
                                      << "Information" << Success << QString();
    QTest::newRow("MMSI ignored by the unit")
        << QByteArray("M51340") << QByteArrayList{"MMSI"} << "SEA BREEZE"
        << "Error!" << Failure << QString();
    // The ship name is the first item: the read-backs of ship type and MMSI that follow match,
    // and must not turn the job into a success.
    QTest::newRow("static data ignored by the unit")
        << QByteArray("M51340") << QByteArrayList{"SSD"} << "SEA BREEZE"
        << "Error!" << Failure << QString();
    QTest::newRow("name with '$'")
        << QByteArray("M51340") << QByteArrayList{} << "SEA$BREEZE"
        << "Error!" << Failure << "The ship name must not contain the character '$'.";
}

void TestProgramming::staticDataWithReadBack() {
    QFETCH(QByteArray, partNumber);
    QFETCH(QByteArrayList, refuseSetting);
    QFETCH(QString, shipName);
    QFETCH(QString, expectedTitle);
    QFETCH(QString, expectedText);
    QFETCH(QString, refusalPopup);

    RigOptions options;
    options.link = LinkKind::Serial;
    options.partNumber = partNumber;
    options.faults.refuseSetting = refuseSetting;
    AppRig rig(options);
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    rig.connectNow();
    QTRY_VERIFY_WITH_TIMEOUT(rig.ended(), 45000 * slowdown());
    QVERIFY2(rig.connected(), qPrintable(rig.popupTexts()));
    // Let the page read of the static data page finish before programming starts.
    QTRY_VERIFY_WITH_TIMEOUT(rig.ctl->Sequencer().ScanProc.Finished, 20000 * slowdown());
    QVERIFY(!rig.ctl->Busy());

    const QByteArrayList before = rig.sim->device().values("SSD");
    const QByteArray mmsiBefore = rig.sim->device().values("MMSI").value(0);
    rig.popups.clear();
    const qsizetype sentBefore = rig.received.size();

    TKORA_Setting& s = rig.ctl->KORA_Setting;
    s.ShipsName = shipName;
    s.CallSign = "DK7XY";
    s.ShipTypItem = 36;
    s.MMSI = "211998877";
    rig.ctl->StartProgramming({TScanReq::REQ_SSD, TScanReq::REQ_VSD, TScanReq::REQ_MMSI}, 100);
    QVERIFY(rig.ctl->Busy());

    const auto outcomeShown = [&rig] {
        for (const auto& popup : rig.popups)
            if (popup.second == Success || popup.second == Failure) return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(outcomeShown(), 45000 * slowdown());
    QCOMPARE(rig.popups.last().first, expectedTitle);
    QCOMPARE(rig.popups.last().second, expectedText);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.ctl->Busy(), 5000 * slowdown());
    QVERIFY(rig.ctl->KORA_Connected);

    const QByteArrayList written = rig.received.mid(sentBefore);
    const QByteArrayList ssd = rig.sim->device().values("SSD");
    if (!refusalPopup.isEmpty()) {
        // The refusal is explained before the outcome, and no static data sentence left.
        QCOMPARE(rig.popups.first(), (QPair<QString, QString>("Error!", refusalPopup)));
        for (const QByteArray& line : written) {
            QVERIFY2(!line.startsWith("AISSD,"), line.constData());
            QVERIFY2(!line.contains("SEA"), line.constData());
        }
        QCOMPARE(ssd, before);
    } else if (refuseSetting.contains("SSD")) {
        QCOMPARE(ssd, before);
    } else {
        QCOMPARE(ssd.value(0), QByteArray("DK7XY"));
        QCOMPARE(ssd.value(1), QByteArray::fromStdString(shipName.toStdString()));
    }
    QCOMPARE(rig.sim->device().values("VSD").value(0), QByteArray("36"));
    if (refuseSetting.contains("MMSI")) {
        QCOMPARE(rig.sim->device().values("MMSI").value(0), mmsiBefore);
        QVERIFY(rig.sim->counters().device.refused >= 1);
    } else {
        QCOMPARE(rig.sim->device().values("MMSI").value(0), QByteArray("211998877"));
    }
}

QTEST_GUILESS_MAIN(TestProgramming)
#include "tst_programming.moc"
