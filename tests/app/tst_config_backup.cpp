// Configuration backup and restore: the file refuses what it cannot hold, the MMSI is never
// copied from a file, a backup brings a changed unit back, and a file of another model programs
// only what the unit has.

#include "AppRig.h"

#include "app/config/ConfigFile.h"
#include "app/config/ConfigRestore.h"
#include "app/config/ConfigSource.h"
#include "app/config/RestorePlan.h"
#include "codec/CommandSet.h"
#include "codec/NmeaSentence.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

/// Programs the unit behind the tool's back, as another tool or a person at the unit would.
void changeUnit(KoraSim& sim, const TKORA_Setting& setting, std::initializer_list<TScanReq> items) {
    for (TScanReq item : items) {
        const TBodyResult body = SettingBody(item, setting);
        QVERIFY2(body.ok(), qPrintable(body.error));
        sim.device().handleLine(NMEA_AddChecksum(body.body.toStdString()).toStdString());
    }
}

bool readOut(AppRig& rig) {
    rig.connectNow();
    return QTest::qWaitFor([&rig] { return rig.ctl->KORA_Connected && !rig.ctl->Busy(); },
                           30000 * slowdown());
}

bool handBack(AppRig& rig) {
    rig.connectNow();
    return QTest::qWaitFor(
        [&rig] { return !rig.ctl->KORA_Connected && !rig.ctl->StepsRunning(); },
        20000 * slowdown());
}

TConfigFile fileOf(const QByteArray& text) {
    TConfigFile file;
    QString error;
    if (!ReadConfigFile(text, file, error)) qWarning() << error;
    return file;
}

bool restore(AppRig& rig, const TRestorePlan& plan, QList<QPair<TConfigGroup, bool>>* groups) {
    TConfigRestore runner(*rig.ctl);
    QSignalSpy finished(&runner, &TConfigRestore::finished);
    QObject::connect(&runner, &TConfigRestore::groupFinished,
                     [groups](TConfigGroup g, bool ok) { groups->append({g, ok}); });
    runner.Run(plan);
    if (!QTest::qWaitFor([&finished] { return finished.count() > 0; }, 60000 * slowdown()))
        return false;
    return finished.first().first().toBool();
}

} // namespace

class TestConfigBackup : public QObject {
    Q_OBJECT
private slots:
    void refusedFiles_data();
    void refusedFiles();
    void backupBringsTheUnitBack();
    void anotherModelGetsOnlyItsGroups();
    void mmsiIsNeverCopied();
};

void TestConfigBackup::refusedFiles_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("not JSON") << QByteArray("shipName=SEA") << "The file is damaged";
    QTest::newRow("cut off") << QByteArray("{\"kora-tool configuration\": 1, \"settings\": {")
                             << "The file is damaged";
    QTest::newRow("another program's JSON") << QByteArray("{\"name\": \"x\"}")
                                            << "The file is not a kora-tool configuration.";
    QTest::newRow("newer format")
        << QByteArray("{\"kora-tool configuration\": 2, \"settings\": {}}")
        << "The file was written by another version of kora-tool (format 2)";
    QTest::newRow("no settings") << QByteArray("{\"kora-tool configuration\": 1}")
                                 << "The file holds no settings.";
    QTest::newRow("name too long")
        << QByteArray("{\"kora-tool configuration\": 1, \"settings\": {\"static\": "
                      "{\"shipName\": \"ABCDEFGHIJKLMNOPQRSTU\"}}}")
        << "The file is damaged: the value of \"Ship name\"";
    QTest::newRow("antenna out of range")
        << QByteArray("{\"kora-tool configuration\": 1, \"settings\": {\"static\": "
                      "{\"antenna\": [10, 5, 64, 3]}}}")
        << "The file is damaged: the value of \"GPS antenna position";
    QTest::newRow("unknown baud rate")
        << QByteArray("{\"kora-tool configuration\": 1, \"settings\": {\"routing\": "
                      "{\"nmea1\": {\"baud\": 9600, \"to\": []}}}}")
        << "The file is damaged: the value of \"NMEA 1 port\"";
    QTest::newRow("unknown port")
        << QByteArray("{\"kora-tool configuration\": 1, \"settings\": {\"routing\": "
                      "{\"usb\": {\"to\": [\"bluetooth\"]}}}}")
        << "The file is damaged: the value of \"USB\"";
}

void TestConfigBackup::refusedFiles() {
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    TConfigFile file;
    QString message;
    QVERIFY(!ReadConfigFile(text, file, message));
    QVERIFY2(message.startsWith(error), qPrintable(message));
}

void TestConfigBackup::backupBringsTheUnitBack() {
    RigOptions options;
    options.partNumber = "M51345";
    AppRig rig(options);
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    QVERIFY(readOut(rig));
    const QByteArray backup =
        WriteConfigFile(ConfigDeviceOf(*rig.ctl), ConfigSourceOf(*rig.ctl), QDateTime::currentDateTimeUtc());
    const QMap<QByteArray, QByteArrayList> before = {
        {"SSD", rig.sim->device().values("SSD")},       {"CPA", rig.sim->device().values("CPA")},
        {"NMEA1", rig.sim->device().values("NMEA1")},   {"SM", rig.sim->device().values("SM")},
        {"MIOT", rig.sim->device().values("MIOT")},     {"ANCHOR", rig.sim->device().values("ANCHOR")},
        {"NDFILT", rig.sim->device().values("NDFILT")}, {"AIS_CONF", rig.sim->device().values("AIS_CONF")}};
    TKORA_Setting changed = SettingFromReport(ConfigSourceOf(*rig.ctl), rig.ctl->KORA_Setting);
    QVERIFY(handBack(rig));

    changed.ShipsName = "OTHER NAME";
    changed.CallSign = "XYZ";
    changed.CPA = 99;
    changed.TCPA = 5;
    changed.NMEA1_Output.baudRate = TKORA_BAUDRATE::baud4800;
    changed.RxOnly_SW = !changed.RxOnly_SW;
    changed.MIOT_en = !changed.MIOT_en;
    changed.AnchorRadius = 123;
    changed.DistFilter.DistFltOut1_en = true;
    changed.DistFilter.DistFlt1_Limit = 100;
    changed.AIS_Output.toUSB = !changed.AIS_Output.toUSB;
    using enum TScanReq;
    changeUnit(*rig.sim, changed,
               {REQ_SSD, REQ_CPA, REQ_NMEA1, REQ_SIL, REQ_MIOT, REQ_ANCHOR, REQ_NDFILT, REQ_AIS});
    QVERIFY(readOut(rig));

    const TRestorePlan plan = MakeRestorePlan(fileOf(backup), ConfigSourceOf(*rig.ctl), rig.ctl->KORA_Setting,
                                              rig.ctl->DeviceType, rig.ctl->DeviceLAN);
    QStringList changes;
    for (const TRestoreRow& row : plan.rows)
        if (row.changes) changes << QString::fromLatin1(row.field->key);
    QCOMPARE(changes, (QStringList{"shipName", "callSign", "nmea1", "ais", "distanceFilters",
                                   "silent", "cpa", "anchor", "enabled"}));

    const TPageShown page = rig.ctl->PageShown();
    QList<QPair<TConfigGroup, bool>> groups;
    QVERIFY(restore(rig, plan, &groups));
    QCOMPARE(groups.size(), 5);
    for (auto it = before.begin(); it != before.end(); ++it)
        QVERIFY2(rig.sim->device().values(it.key().toStdString()) == it.value(), it.key().constData());
    QCOMPARE(rig.ctl->PageShown(), page); // back where it started
    QVERIFY(rig.popups.isEmpty());                              // the outcome is per group
}

void TestConfigBackup::anotherModelGetsOnlyItsGroups() {
    // A backup of a second-generation KoraS restored onto a base Kora.
    RigOptions from;
    from.partNumber = "M51345";
    AppRig source(from);
    QString error;
    QVERIFY2(source.start(&error), qPrintable(error));
    QVERIFY(readOut(source));
    QJsonObject root = QJsonDocument::fromJson(WriteConfigFile(
                                                   ConfigDeviceOf(*source.ctl), ConfigSourceOf(*source.ctl),
                                                   QDateTime::currentDateTimeUtc()))
                           .object();
    QJsonObject settings = root["settings"].toObject();
    QJsonObject staticGroup = settings["static"].toObject();
    staticGroup["shipName"] = "CLONED";
    settings["static"] = staticGroup;
    QJsonObject cloud = settings["cloud"].toObject();
    cloud["enabled"] = true;
    settings["cloud"] = cloud;
    root["settings"] = settings;
    const TConfigFile file = fileOf(QJsonDocument(root).toJson());

    RigOptions to;
    to.partNumber = "M51330";
    AppRig target(to);
    QVERIFY2(target.start(&error), qPrintable(error));
    QVERIFY(readOut(target));
    const TRestorePlan plan = MakeRestorePlan(file, ConfigSourceOf(*target.ctl), target.ctl->KORA_Setting,
                                              target.ctl->DeviceType, target.ctl->DeviceLAN);
    for (const TRestoreRow& row : plan.rows) {
        const bool foreign = row.field->group == TConfigGroup::WiFi ||
                             row.field->group == TConfigGroup::Cloud;
        if (foreign) {
            QVERIFY(!row.changes);
            QCOMPARE(row.note, QStringLiteral("this transponder has no such setting"));
        }
    }
    QList<QPair<TConfigGroup, bool>> groups;
    QVERIFY(restore(target, plan, &groups));
    QCOMPARE(target.sim->device().values("SSD").value(1), QByteArray("CLONED"));
    const SimDeviceCounters counters = target.sim->counters().device;
    QCOMPARE(counters.settings.value("MIOT"), 0);
    QCOMPARE(counters.settings.value("NINA-ST"), 0);
    QCOMPARE(counters.settings.value("NINA-AP"), 0);
    // The MMSI of the other unit stays where it was.
    QCOMPARE(counters.settings.value("MMSI"), 0);
}

void TestConfigBackup::mmsiIsNeverCopied() {
    TNMEA_KORA_Interface reported;
    TReadoutAnswers answers;
    TKORA_GPS_OUTPUT gnss;
    const TConfigSource unit{reported, answers, gnss};
    TConfigFile file;
    file.settings = QJsonObject{{"static", QJsonObject{{"mmsi", "211234560"}}}};

    struct Case {
        const char* unitMmsi;
        const char* typed;
        bool changes;
        const char* note;
    };
    const Case cases[] = {
        {"000000000", "", false, "the MMSI is only programmed when typed in"},
        {"244123456", "", false, "the MMSI is only programmed when typed in"},
        {"244123456", "211999999", false, "the transponder's MMSI is set and cannot change"},
        {"000000000", "211999999", true, ""},
        {"000000000", "21199999", false, "Invalid MMSI, please enter valid MMSI!"},
    };
    for (const Case& c : cases) {
        answers.MMSI.sMMSI = QString::fromLatin1(c.unitMmsi);
        const TRestorePlan plan =
            MakeRestorePlan(file, unit, TKORA_Setting{}, dgKORA, false, QString::fromLatin1(c.typed));
        const TRestoreRow& row = plan.rows.first();
        QCOMPARE(QString::fromLatin1(row.field->key), QStringLiteral("mmsi"));
        QCOMPARE(row.changes, c.changes);
        QCOMPARE(row.note, QString::fromLatin1(c.note));
        QCOMPARE(plan.target.MMSI == u"211999999", c.changes);
        QVERIFY(plan.target.MMSI != u"211234560");
    }
}

QTEST_GUILESS_MAIN(TestConfigBackup)
#include "tst_config_backup.moc"
