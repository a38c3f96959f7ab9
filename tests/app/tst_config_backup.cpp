// Configuration backup and restore: the file refuses what it cannot hold or the pages would not
// program, the MMSI is never copied from a file, a backup brings a changed unit back, a file of
// another model programs only what the unit has and keeps its mandatory routes, and passwords
// are saved only when asked for. A lost link ends the restore with the groups it did not
// program, the GNSS routing goes out only when its own group is chosen, a backup holds only what
// the unit answered, and a setting the unit ignores fails its group.

#include "AppRig.h"

#include "app/config/ConfigFile.h"
#include "app/config/ConfigRestore.h"
#include "app/config/ConfigSource.h"
#include "app/config/RestorePlan.h"
#include "codec/CommandSet.h"
#include "codec/NmeaSentence.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

namespace {

/// Programs the unit behind the tool's back, as another tool or a person at the unit would.
void changeUnit(KoraSim& sim, const TKORA_Setting& setting, std::initializer_list<TScanReq> items) {
    // Each item is turned into a settings body from the given setting and handed, with its
    // checksum added, straight to the simulated device as if it came in on its line. A body that
    // cannot be built fails the test, and QVERIFY2 returns from this function, so later items are
    // not sent.
    for (TScanReq item : items) {
        const TBodyResult body = SettingBody(item, setting);
        QVERIFY2(body.ok(), qPrintable(body.error));
        sim.device().handleLine(NMEA_AddChecksum(body.body.toStdString()).toStdString());
    }
}

// Waits until the controller is connected and no longer busy, which means the read-out has
// finished. The 30 s limit is scaled by slowdown() for slower runs.
bool readOut(AppRig& rig) {
    rig.connectNow();
    return QTest::qWaitFor([&rig] { return rig.ctl->KORA_Connected && !rig.ctl->Busy(); },
                           30000 * slowdown());
}

// Makes the same call as readOut, but waits for the opposite state: the link is gone and no steps
// are running, which means the tool has said goodbye to the unit.
bool handBack(AppRig& rig) {
    rig.connectNow();
    return QTest::qWaitFor(
        [&rig] { return !rig.ctl->KORA_Connected && !rig.ctl->StepsRunning(); },
        20000 * slowdown());
}

// A file that does not load only logs a warning, and the default-constructed file is returned. The
// test then goes on with an empty file instead of stopping here.
TConfigFile fileOf(const QByteArray& text) {
    TConfigFile file;
    QString error;
    if (!ReadConfigFile(text, file, error)) qWarning() << error;
    return file;
}

// Each groupFinished signal is appended to *groups in the order it arrives, so callers can compare
// the order as well as the outcomes. Returns false when finished never comes within 60 s;
// otherwise returns the first argument of the first finished signal. An empty chosen list is
// passed on to Run unchanged.
bool restore(AppRig& rig, const TRestorePlan& plan, QList<QPair<TConfigGroup, bool>>* groups,
             const QList<TConfigGroup>& chosen = {}) {
    TConfigRestore runner(*rig.ctl);
    QSignalSpy finished(&runner, &TConfigRestore::finished);
    QObject::connect(&runner, &TConfigRestore::groupFinished,
                     [groups](TConfigGroup g, bool ok) { groups->append({g, ok}); });
    runner.Run(plan, chosen);
    if (!QTest::qWaitFor([&finished] { return finished.count() > 0; }, 60000 * slowdown()))
        return false;
    return finished.first().first().toBool();
}

/// The unit's backup as JSON, to be changed by the test.
QJsonObject backupOf(AppRig& rig) {
    // Writes the unit's current configuration as a backup stamped with the current UTC time, then
    // parses it back so a test can edit the JSON.
    return QJsonDocument::fromJson(WriteConfigFile(ConfigDeviceOf(*rig.ctl),
                                                   ConfigSourceOf(*rig.ctl),
                                                   QDateTime::currentDateTimeUtc()))
        .object();
}

// QJsonObject hands out copies, so each level has to be written back from the inside out: the
// group into settings, then settings into root. Without that, the edit is lost. A missing group or
// settings object starts out empty.
void setValue(QJsonObject& root, const char* group, const char* key, const QJsonValue& value) {
    QJsonObject settings = root["settings"].toObject();
    QJsonObject g = settings[group].toObject();
    g[key] = value;
    settings[group] = g;
    root["settings"] = settings;
}

// Yields an undefined value when the group or the key is absent.
QJsonValue valueOf(const QJsonObject& root, const char* group, const char* key) {
    return root["settings"].toObject()[group].toObject()[key];
}

// The edited JSON is serialized and read back through ReadConfigFile, so the plan is built from a
// file that passed the same load checks as a saved one.
TRestorePlan planOf(AppRig& rig, const QJsonObject& root) {
    return MakeRestorePlan(fileOf(QJsonDocument(root).toJson()), ConfigSourceOf(*rig.ctl),
                           rig.ctl->KORA_Setting, rig.ctl->DeviceType, rig.ctl->DeviceLAN);
}

// Lists the groups in the order the plan's jobs hold them, which is the order the tests compare
// against.
QList<TConfigGroup> groupsOf(const TRestorePlan& plan) {
    QList<TConfigGroup> groups;
    for (const auto& job : plan.jobs)
        groups << job.first;
    return groups;
}

/// Takes the unit away (its pseudo-terminal closes) once the tool has sent a line starting so.
bool unplugAt(AppRig& rig, const QByteArray& start) {
    // Polls the bodies the tool has sent until one starts with the given prefix, for example
    // "PQMR,SET,CPA,".
    const bool sent = QTest::qWaitFor(
        [&] {
            return std::any_of(rig.received.begin(), rig.received.end(),
                               [&](const QByteArray& body) { return body.startsWith(start); });
        },
        30000 * slowdown());
    // The simulator is dropped even when the prefix never appeared; the return value tells the
    // caller whether it was seen.
    rig.sim.reset();
    return sent;
}

} // namespace

// Each slot starts its own rig or builds a plan from fixed inputs, so no state carries over from
// one test to the next.
class TestConfigBackup : public QObject {
    Q_OBJECT
private slots:
    void refusedFiles_data();
    void refusedFiles();
    void backupBringsTheUnitBack();
    void anotherModelGetsOnlyItsGroups();
    void mmsiIsNeverCopied();
    void linkLostEndsTheRestore();
    void linkLostEndsAPageSave();
    void gnssRoutingIsItsOwnGroup_data();
    void gnssRoutingIsItsOwnGroup();
    void unansweredItemIsLeftOut();
    void ignoredSettingFailsItsGroup();
    void restoreRules_data();
    void restoreRules();
    void foreignRoutesKeepMandatoryRoutes();
    void passwordsOnlyWhenAsked();
};

// Each row pairs the bytes of a file with the start of the error it must produce. refusedFiles
// checks the message only with startsWith, so any detail after this text is free.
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

    // Values the pages would not program are refused at load, naming the field.
    const auto file = [](const char* group, const char* key, const char* value) {
        // Builds a format-1 file with one group holding one key, with the value pasted in as raw
        // JSON. For example, file("alarms", "anchor", "{...}") gives {"kora-tool configuration":
        // 1, "settings": {"alarms": {"anchor": {...}}}}.
        return QByteArray("{\"kora-tool configuration\": 1, \"settings\": {\"") + group +
               "\": {\"" + key + "\": " + value + "}}}";
    };
    const QString cpa =
        QStringLiteral("The file cannot be programmed: CPA and anchor alarms / CPA alarm: ");
    // The distance is stored in hundredths of a nautical mile, as the last row of
    // restoreRules_data shows (50 gives 0.50 nm, 926 m). Here 0 gives 0.00 nm and 0 m, which is
    // below the 19 m minimum.
    QTest::newRow("CPA 0/0") << file("alarms", "cpa",
                                     R"({"enabled": false, "distance": 0, "time": 0})")
                             << cpa +
                                    "CPA has to be 19 to 9999 meters (CPA distance 0.00 nm, 0 m).";
    // A distance of 541 means 5.41 nm, which is 5.41 × 1852 ≈ 10019 m and so above the 9999 m
    // limit.
    QTest::newRow("CPA beyond 9999 m")
        << file("alarms", "cpa", R"({"enabled": true, "distance": 541, "time": 10})")
        << cpa + "CPA has to be 19 to 9999 meters";
    QTest::newRow("tCPA 0") << file("alarms", "cpa",
                                    R"({"enabled": true, "distance": 50, "time": 0})")
                            << cpa + "tCPA has to be 1 to 999 minutes (tCPA 0 min).";
    QTest::newRow("anchor radius 0")
        << file("alarms", "anchor", R"({"enabled": false, "radius": 0})")
        << "The file cannot be programmed: CPA and anchor alarms / Anchor watch (on, radius m): "
           "Radius must be 10 to 9999 meters! (anchor radius 0 m).";
    // In an NMEA sentence the comma separates fields and '*' starts the checksum, so a name
    // holding either could not be sent intact.
    QTest::newRow("ship name the sentence cannot carry")
        << file("static", "shipName", R"("EVIL,NAME*1")")
        << "The file cannot be programmed: Static data / Ship name: The ship name must not "
           "contain the character ','.";
    // In NMEA, '$' starts a sentence, so it cannot appear inside a field.
    QTest::newRow("call sign the sentence cannot carry")
        << file("static", "callSign", R"("D$BC")")
        << "The file cannot be programmed: Static data / Call sign: The call sign must not "
           "contain the character '$'.";
    // Only the start of this message is fixed, so the row checks that the field is named, not the
    // exact reason given.
    QTest::newRow("network name with a quote")
        << file("wifi", "station", R"({"ssid": "A\"B"})")
        << "The file cannot be programmed: Wi-Fi module / Wi-Fi network (name, password): ";
}

// A refused file has to fail to load and give a message starting with the expected text. The full
// message is printed when it does not.
void TestConfigBackup::refusedFiles() {
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    TConfigFile file;
    QString message;
    QVERIFY(!ReadConfigFile(text, file, message));
    QVERIFY2(message.startsWith(error), qPrintable(message));
}

// Takes a backup, changes the unit behind the tool's back, reads the unit again, and restores the
// backup. The simulated device must then hold the same values it held when the backup was taken.
void TestConfigBackup::backupBringsTheUnitBack() {
    RigOptions options;
    options.partNumber = "M51345";
    AppRig rig(options);
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    QVERIFY(readOut(rig));
    const QByteArray backup =
        WriteConfigFile(ConfigDeviceOf(*rig.ctl), ConfigSourceOf(*rig.ctl), QDateTime::currentDateTimeUtc());
    // A snapshot of the simulated device's values for every item the test changes below; it is
    // compared after the restore.
    const QMap<QByteArray, QByteArrayList> before = {
        {"SSD", rig.sim->device().values("SSD")},       {"CPA", rig.sim->device().values("CPA")},
        {"NMEA1", rig.sim->device().values("NMEA1")},   {"SM", rig.sim->device().values("SM")},
        {"MIOT", rig.sim->device().values("MIOT")},     {"ANCHOR", rig.sim->device().values("ANCHOR")},
        {"NDFILT", rig.sim->device().values("NDFILT")}, {"AIS_CONF", rig.sim->device().values("AIS_CONF")}};
    // The setting is built from the unit as the tool read it. The link is then given up, so the
    // readOut further down reads the changed unit afresh.
    TKORA_Setting changed = SettingFromReport(ConfigSourceOf(*rig.ctl), rig.ctl->KORA_Setting);
    QVERIFY(handBack(rig));

    changed.ShipsName = "OTHER NAME";
    changed.CallSign = "XYZ";
    changed.CPA = 99;
    changed.TCPA = 5;
    changed.NMEA1_Output.baudRate = TKORA_BAUDRATE::baud4800;
    // Toggled rather than set, so the value differs from the unit's whatever it started as.
    changed.RxOnly_SW = !changed.RxOnly_SW;
    changed.MIOT_en = !changed.MIOT_en;
    changed.AnchorRadius = 123;
    changed.DistFilter.DistFltOut1_en = true;
    changed.DistFilter.DistFlt1_Limit = 100;
    changed.AIS_Output.toUSB = !changed.AIS_Output.toUSB;
    using enum TScanReq;
    // RxOnly_SW goes out through REQ_SIL, which is why "silent" shows up among the changed keys.
    changeUnit(*rig.sim, changed,
               {REQ_SSD, REQ_CPA, REQ_NMEA1, REQ_SIL, REQ_MIOT, REQ_ANCHOR, REQ_NDFILT, REQ_AIS});
    QVERIFY(readOut(rig));

    const TRestorePlan plan = MakeRestorePlan(fileOf(backup), ConfigSourceOf(*rig.ctl), rig.ctl->KORA_Setting,
                                              rig.ctl->DeviceType, rig.ctl->DeviceLAN);
    QStringList changes;
    for (const TRestoreRow& row : plan.rows)
        if (row.changes) changes << QString::fromLatin1(row.field->key);
    // The list follows the order of the plan's rows, not the order in which the fields were
    // changed above.
    QCOMPARE(changes, (QStringList{"shipName", "callSign", "nmea1", "ais", "distanceFilters",
                                   "silent", "cpa", "anchor", "enabled"}));

    const TPageShown page = rig.ctl->PageShown();
    QList<QPair<TConfigGroup, bool>> groups;
    QVERIFY(restore(rig, plan, &groups));
    // The nine changed rows are programmed in five groups, and each group reports once.
    QCOMPARE(groups.size(), 5);
    // Every snapshotted item must be back to its value from before the unit was changed.
    for (auto it = before.begin(); it != before.end(); ++it)
        QVERIFY2(rig.sim->device().values(it.key().toStdString()) == it.value(), it.key().constData());
    // The restore must leave the tool on the page it showed when the restore began.
    QCOMPARE(rig.ctl->PageShown(), page); // back where it started
    QVERIFY(rig.popups.isEmpty());                              // the outcome is per group
}

// Builds a backup from a second-generation unit, edits the ship name and turns cloud on, then
// plans and restores it onto a base unit. The Wi-Fi and cloud rows must not change, and those
// settings must never be sent.
void TestConfigBackup::anotherModelGetsOnlyItsGroups() {
    // A backup of a second-generation KoraS restored onto a base Kora.
    QString error;
    QJsonObject root;
    {
        // The source unit goes before the target connects: two streaming units in one process
        // made the target's read-out miss its answers under the sanitizers.
        RigOptions from;
        from.partNumber = "M51345";
        AppRig source(from);
        QVERIFY2(source.start(&error), qPrintable(error));
        QVERIFY(readOut(source));
        root = backupOf(source);
    }
    // Same copy-and-write-back chain as setValue, done by hand for two groups.
    QJsonObject settings = root["settings"].toObject();
    QJsonObject staticGroup = settings["static"].toObject();
    staticGroup["shipName"] = "CLONED";
    settings["static"] = staticGroup;
    QJsonObject cloud = settings["cloud"].toObject();
    cloud["enabled"] = true;
    settings["cloud"] = cloud;
    root["settings"] = settings;
    // The file is loaded while the source rig is already gone; only the JSON outlives it.
    const TConfigFile file = fileOf(QJsonDocument(root).toJson());

    RigOptions to;
    to.partNumber = "M51330";
    AppRig target(to);
    QVERIFY2(target.start(&error), qPrintable(error));
    QVERIFY(readOut(target));
    const TRestorePlan plan = MakeRestorePlan(file, ConfigSourceOf(*target.ctl), target.ctl->KORA_Setting,
                                              target.ctl->DeviceType, target.ctl->DeviceLAN);
    for (const TRestoreRow& row : plan.rows) {
        // The window leaves out the rows that only say the file lacks the setting, by the flag
        // (the note is translated); a setting the file holds always keeps its row.
        QVERIFY2(row.notInFile == file.value(*row.field).isUndefined(), row.field->key);
        // These are the two groups the base unit lacks.
        const bool foreign = row.field->group == TConfigGroup::WiFi ||
                             row.field->group == TConfigGroup::Cloud;
        if (foreign && !file.value(*row.field).isUndefined()) { // passwords are left out
            QVERIFY(!row.changes);
            QCOMPARE(row.note, QStringLiteral("this transponder has no such setting"));
        }
    }
    QList<QPair<TConfigGroup, bool>> groups;
    QVERIFY(restore(target, plan, &groups));
    // The ship name is checked as the second value of the SSD item.
    QCOMPARE(target.sim->device().values("SSD").value(1), QByteArray("CLONED"));
    // These counters tally how often the simulated device was sent each setting; zero means the
    // item was never programmed.
    const SimDeviceCounters counters = target.sim->counters().device;
    QCOMPARE(counters.settings.value("MIOT"), 0);
    QCOMPARE(counters.settings.value("NINA-ST"), 0);
    QCOMPARE(counters.settings.value("NINA-AP"), 0);
    // The MMSI of the other unit stays where it was.
    QCOMPARE(counters.settings.value("MMSI"), 0);
}

// Every case uses the same file, which holds MMSI 211234560. Whatever the unit has or the user
// types, that number must never become the target.
void TestConfigBackup::mmsiIsNeverCopied() {
    TNMEA_KORA_Interface reported;
    TReadoutAnswers answers;
    TKORA_GPS_OUTPUT gnss;
    const TConfigSource unit{reported, answers, gnss};
    TConfigFile file;
    file.settings = QJsonObject{{"static", QJsonObject{{"mmsi", "211234560"}}}};

    // One case: the unit's MMSI, what was typed, the repeat entry, and the expected outcome and
    // note.
    struct Case {
        const char* unitMmsi;
        const char* typed;
        const char* repeated; ///< nullptr: typed once (kora-ctl --mmsi)
        bool changes;
        const char* note;
    };
    // For example, an all-zero unit with 211999999 typed gets the change. A unit already set to
    // 244123456 refuses it. An eight-digit entry is invalid, and an empty repeat asks for the MMSI
    // again.
    const Case cases[] = {
        {"000000000", "", nullptr, false, "the MMSI is only programmed when typed in"},
        {"244123456", "", nullptr, false, "the MMSI is only programmed when typed in"},
        {"244123456", "211999999", nullptr, false,
         "the transponder's MMSI is set and cannot change"},
        {"000000000", "211999999", nullptr, true, ""},
        {"000000000", "21199999", nullptr, false, "Invalid MMSI, please enter valid MMSI!"},
        // Typed in the window: twice, as on Basic Setup, since it can be programmed only once.
        {"000000000", "211999999", "", false, "Please repeat the MMSI."},
        {"000000000", "211999999", "211999998", false, "MMSI\u00B4s do not match!"},
        {"000000000", "211999999", "211999999", true, ""},
    };
    // The MMSI is marked as answered, so every case plans against a unit that reported its MMSI.
    answers.answered.insert(TScanReq::REQ_MMSI);
    for (const Case& c : cases) {
        answers.MMSI.sMMSI = QString::fromLatin1(c.unitMmsi);
        // The pointer to the repeat entry is passed only in the cases that have one, as on Basic
        // Setup.
        const QString repeated = QString::fromLatin1(c.repeated);
        const TRestorePlan plan =
            MakeRestorePlan(file, unit, TKORA_Setting{}, dgKORA, false,
                            QString::fromLatin1(c.typed), c.repeated ? &repeated : nullptr);
        // There is no MMSI error exactly when the row changes or the note describes the unit ("the
        // ..."). Input problems such as "Invalid MMSI" or "Please repeat" do set the error.
        QCOMPARE(plan.mmsiError.isEmpty(), c.changes || QByteArray(c.note).startsWith("the "));
        // The MMSI row is expected first among the plan's rows.
        const TRestoreRow& row = plan.rows.first();
        QCOMPARE(QString::fromLatin1(row.field->key), QStringLiteral("mmsi"));
        QCOMPARE(row.changes, c.changes);
        QCOMPARE(row.note, QString::fromUtf8(c.note));
        QCOMPARE(plan.target.MMSI == u"211999999", c.changes);
        // Under "In the file" a typed MMSI says it was typed, never that the file holds it.
        if (c.changes) QCOMPARE(row.fileText, QStringLiteral("typed in: 211999999"));
        // Checked in every case, including those with no change.
        QVERIFY(plan.target.MMSI != u"211234560");
    }
}

// The unit is unplugged during the second of three planned groups. The run must then end with
// false, report Static as programmed, name the other two groups, and leave the controller idle and
// disconnected.
void TestConfigBackup::linkLostEndsTheRestore() {
    RigOptions options;
    options.partNumber = "M51345";
    AppRig rig(options);
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    QVERIFY(readOut(rig));
    QJsonObject root = backupOf(rig);
    setValue(root, "static", "shipName", "LOST LINK");
    QJsonObject cpa = valueOf(root, "alarms", "cpa").toObject();
    // Adding 7 ensures the file's CPA distance differs from the unit's, so the Alarms group is
    // planned.
    cpa["distance"] = cpa["distance"].toInt() + 7;
    setValue(root, "alarms", "cpa", cpa);
    setValue(root, "wifi", "accessPointPassword", "other-secret");
    const TRestorePlan plan = planOf(rig, root);
    QCOMPARE(groupsOf(plan),
             (QList<TConfigGroup>{TConfigGroup::Static, TConfigGroup::Alarms, TConfigGroup::WiFi}));

    TConfigRestore runner(*rig.ctl);
    QSignalSpy finished(&runner, &TConfigRestore::finished);
    runner.Run(plan);
    // The unplug comes once the CPA line has gone out, after Static is done but while Alarms is
    // still being programmed.
    QVERIFY(unplugAt(rig, "PQMR,SET,CPA,"));
    QVERIFY(finished.wait(10000 * slowdown()));
    QCOMPARE(finished.first().first().toBool(), false);
    QCOMPARE(
        runner.Interruption(),
        QStringLiteral(
            "Connection lost: groups CPA and anchor alarms, Wi-Fi module were not programmed."));
    QCOMPARE(runner.Programmed(), QList<TConfigGroup>{TConfigGroup::Static});
    QVERIFY(!runner.isRunning());
    QVERIFY(!rig.ctl->QuietProgramming); // later jobs are heard again
    QVERIFY(!rig.ctl->KORA_Connected);
    QVERIFY(!rig.ctl->Busy());
}

// The same lost link, this time during a plain page save of CPA and anchor instead of a restore.
// It must end with one failed programmingFinished and one popup.
void TestConfigBackup::linkLostEndsAPageSave() {
    AppRig rig(RigOptions{});
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    QVERIFY(readOut(rig));
    QSignalSpy finished(rig.ctl.get(), &TKoraController::programmingFinished);
    // The change ensures the CPA value differs, so the save has something to send.
    rig.ctl->KORA_Setting.CPA += 3;
    rig.ctl->StartProgramming({TScanReq::REQ_CPA, TScanReq::REQ_ANCHOR}, 100);
    QVERIFY(unplugAt(rig, "PQMR,SET,CPA,"));
    QVERIFY(finished.wait(10000 * slowdown()));
    QCOMPARE(finished.first().first().toBool(), false);
    QCOMPARE(rig.popupTexts(),
             QStringLiteral("Error!: Connection lost: the settings were not programmed."));
    QVERIFY(!rig.ctl->Busy());
    // A short wait lets any late tick run, so a second programmingFinished would be caught below.
    QTest::qWait(500);
    QCOMPARE(finished.count(), 1); // once, not again when the sequencer's last tick runs
}

// fileChangesPort also flips the NMEA 1 baud rate, so the Routing group is planned next to Gnss.
// chosen is handed to Run, with an empty list meaning the plan's groups, as the first row shows.
void TestConfigBackup::gnssRoutingIsItsOwnGroup_data() {
    // file -> plan -> what the transponder holds after the goodbye.
    QTest::addColumn<bool>("fileChangesPort"); // the file also has another NMEA 1 baud rate
    QTest::addColumn<QList<TConfigGroup>>("chosen");
    QTest::addColumn<QList<TConfigGroup>>("planned");
    QTest::addColumn<bool>("gnssSent");
    QTest::addColumn<bool>("portSent");
    using G = TConfigGroup;
    // Only GNSS routing differs, so the plan holds Gnss alone, and with nothing chosen it is sent.
    QTest::newRow("only the GNSS routing differs")
        << false << QList<G>{} << QList<G>{G::Gnss} << true << false;
    QTest::newRow("Interfaces ticked, GNSS routing not")
        << true << QList<G>{G::Routing} << QList<G>{G::Routing, G::Gnss} << false << true;
    QTest::newRow("GNSS routing ticked, Interfaces not")
        << true << QList<G>{G::Gnss} << QList<G>{G::Routing, G::Gnss} << true << false;
    // Static is chosen alone; the ship name change made in that case puts it into the plan, and
    // neither routing group may reach the unit.
    QTest::newRow("neither ticked") << true << QList<G>{G::Static}
                                    << QList<G>{G::Static, G::Routing, G::Gnss} << false << false;
}

void TestConfigBackup::gnssRoutingIsItsOwnGroup() {
    QFETCH(bool, fileChangesPort);
    QFETCH(QList<TConfigGroup>, chosen);
    QFETCH(QList<TConfigGroup>, planned);
    QFETCH(bool, gnssSent);
    QFETCH(bool, portSent);

    AppRig rig(RigOptions{});
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    // The user's routing, before the tool routes every GNSS sentence to itself.
    const QByteArrayList gnssBefore = rig.sim->device().values("GPSCONF");
    const QByteArrayList nmea1Before = rig.sim->device().values("NMEA1");
    QVERIFY(readOut(rig));
    QJsonObject root = backupOf(rig);
    QJsonObject gnss = valueOf(root, "routing", "gnss").toObject();
    // Flips the USB GNSS output between "rmc" and "none", so it always differs from the unit's.
    const QString usb =
        gnss["usb"].toString() == u"rmc" ? QStringLiteral("none") : QStringLiteral("rmc");
    gnss["usb"] = usb;
    setValue(root, "routing", "gnss", gnss);
    if (fileChangesPort) {
        QJsonObject nmea1 = valueOf(root, "routing", "nmea1").toObject();
        // Swaps 4800 and 38400, so the file's baud rate always differs.
        nmea1["baud"] = nmea1["baud"].toInt() == 4800 ? 38400 : 4800;
        setValue(root, "routing", "nmea1", nmea1);
        // Only the row that chooses Static changes the ship name, which puts the Static group into
        // its plan.
        if (chosen.contains(TConfigGroup::Static)) setValue(root, "static", "shipName", "NEITHER");
    }
    const TRestorePlan plan = planOf(rig, root);
    QCOMPARE(groupsOf(plan), planned);

    QList<QPair<TConfigGroup, bool>> groups;
    QVERIFY(restore(rig, plan, &groups, chosen));
    QVERIFY(handBack(rig));
    QCOMPARE(rig.sim->device().values("GPSCONF") != gnssBefore, gnssSent);
    QCOMPARE(rig.sim->device().values("NMEA1") != nmea1Before, portSent);
}

// The simulated unit never answers NDFILT. The backup must then leave the distance filters out,
// and a file that has them must not change them on this unit.
void TestConfigBackup::unansweredItemIsLeftOut() {
    RigOptions options;
    options.faults.neverAnswer = {"NDFILT"};
    AppRig rig(options);
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    QVERIFY(readOut(rig));
    QJsonObject root = backupOf(rig);
    const QJsonObject routing = root["settings"].toObject()["routing"].toObject();
    QVERIFY(routing.contains("nmea1"));
    // If the key is present anyway, the message prints what was written for it.
    QVERIFY2(!routing.contains("distanceFilters"),
             qPrintable(ConfigValueText(routing["distanceFilters"])));

    // A file that has them leaves them alone on this unit.
    setValue(root, "routing", "distanceFilters",
             QJsonObject{{"limit1", 100}, {"limit2", 0}, {"filter1", true}, {"filter2", false}});
    const TRestorePlan plan = planOf(rig, root);
    QVERIFY(!plan.hasChanges());
    for (const TRestoreRow& row : plan.rows)
        if (row.field->item == TScanReq::REQ_NDFILT) {
            QVERIFY(!row.changes);
            QCOMPARE(row.note, QStringLiteral("the transponder did not report it"));
        }
}

// The simulated unit ignores the NINA-AP setting. The Wi-Fi group must fail while the Static
// group, sent first, still succeeds, and the restore as a whole reports false.
void TestConfigBackup::ignoredSettingFailsItsGroup() {
    RigOptions options;
    options.partNumber = "M51345";
    options.faults.refuseSetting = {"NINA-AP"};
    AppRig rig(options);
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    QVERIFY(readOut(rig));
    QJsonObject root = backupOf(rig);
    setValue(root, "wifi", "accessPointPassword", "new-secret-1");
    setValue(root, "static", "shipName", "KEPT");
    const TRestorePlan plan = planOf(rig, root);
    QList<QPair<TConfigGroup, bool>> groups;
    QVERIFY(!restore(rig, plan, &groups));
    QCOMPARE(groups, (QList<QPair<TConfigGroup, bool>>{{TConfigGroup::Static, true},
                                                       {TConfigGroup::WiFi, false}}));
}

namespace {

// A unit that reports AIS to Wi-Fi and no other route, the normal GNSS sentences everywhere,
// the cloud link off and a station network; it answered every item of the read-out.
struct FakeUnit {
    // Starts out default-constructed; the constructor sets only the fields the rows below depend
    // on.
    TNMEA_KORA_Interface reported;
    TReadoutAnswers answers;
    TKORA_GPS_OUTPUT gnss;
    // The network name and password are held with surrounding quotes. The row with the plain
    // "HarbourNet" in its file still plans no change, so the comparison looks past the quotes.
    FakeUnit() {
        reported.WiFi_ST.sSSID = "\"HarbourNet\"";
        reported.WiFi_ST.sPW = "\"secret\"";
        reported.AIS_Output.toWIFI = true;
        // Marks every field's item as answered, so no row is dropped as unreported.
        for (const TConfigField& f : ConfigFields()) answers.answered.insert(f.item);
    }
    TConfigSource source() const { return {reported, answers, gnss}; }
};

} // namespace

// group holds a TDeviceGroup as an int. key picks the row to check, and shown is compared only
// when the row changes.
void TestConfigBackup::restoreRules_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<QString>("shown"); ///< what the plan shows as the file's value
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("consent");
    // The second generation's grid: USB row "..---*" (NMEA 3, N2K and USB absent, Wi-Fi
    // mandatory), AIS row "..-..*" (the third port, named LAN, absent); the base Kora's AIS row
    // is all free.
    QTest::newRow("routes a Kora has")
        << int(dgKORA) << QByteArray(R"({"routing": {"ais": {"to": ["n2k", "usb"]}}})") << "ais"
        << true << "to usb, n2k"
        << "" << false;
    // The file routes USB to NMEA 2 and N2K. On the KoraS, NMEA 2 is kept, N2K is dropped as
    // absent, and Wi-Fi is added because it is mandatory there.
    QTest::newRow("Kora routes on a KoraS: missing cells ignored, mandatory kept")
        << int(dgKORAS_2G) << QByteArray(R"({"routing": {"usb": {"to": ["nmea2", "n2k"]}}})")
        << "usb" << true << "to nmea2, wifi"
        << "ignored, this transponder has no such route: to N2K; always routed on this "
           "transponder: to Wi-Fi"
        << false;
    // NMEA 3 maps to the absent LAN cell and Wi-Fi is already mandatory, so no cell the unit has
    // differs. The row plans no change but still carries the note.
    QTest::newRow("only a missing cell differs: nothing to program, said")
        << int(dgKORAS_2G) << QByteArray(R"({"routing": {"ais": {"to": ["nmea3", "wifi"]}}})")
        << "ais" << false << ""
        << "ignored, this transponder has no such route: to LAN" << false;
    // Every output is set to "none". The cells the note names keep "normal", so the plan never
    // removes a route the unit must keep.
    QTest::newRow("GNSS keeps its mandatory route")
        << int(dgKORAS_2G)
        << QByteArray(R"({"routing": {"gnss": {"nmea1": "none", "nmea2": "none", "nmea3": "none",
                       "usb": "none", "wifi": "none", "n2k": "none", "lan": "none"}}})")
        << "gnss" << true
        << "lan normal; n2k none; nmea1 none; nmea2 none; nmea3 normal; usb none; wifi normal"
        << "ignored, this transponder has no such route: to LAN; always routed on this "
           "transponder: to Wi-Fi"
        << false;
    // The name matches the unit's and no password is given, so nothing changes and the unit keeps
    // its password.
    QTest::newRow("network name without its password keeps the unit's")
        << int(dgKORAS_2G) << QByteArray(R"({"wifi": {"station": {"ssid": "HarbourNet"}}})")
        << "station" << false << "HarbourNet"
        << "" << false;
    // A different network is programmed with the unit's password, which is shown only masked.
    QTest::newRow("another network: the password shown masked")
        << int(dgKORAS_2G) << QByteArray(R"({"wifi": {"station": {"ssid": "Marina"}}})")
        << "station" << true << "password ••••••••; ssid Marina"
        << "" << false;
    // Turning cloud on sets the plan's cloudConsent flag as well as the note.
    QTest::newRow("cloud on needs consent")
        << int(dgKORAS_2G) << QByteArray(R"({"cloud": {"enabled": true}})") << "enabled" << true
        << "on"
        << "needs consent to the cloud terms" << true;
    // A distance of 50 means 0.50 nm, and 0.50 × 1852 = 926 m, the value the tab programs.
    QTest::newRow("CPA in miles with the metres the tab programs")
        << int(dgKORAS_2G)
        << QByteArray(R"({"alarms": {"cpa": {"enabled": true, "distance": 50, "time": 12}}})")
        << "cpa" << true << "on, 0.50 nm (926 m), 12 min"
        << "" << false;
}

// Builds a plan against FakeUnit from a file holding only the row's settings, then checks the row
// that matches the key.
void TestConfigBackup::restoreRules() {
    QFETCH(int, group);
    QFETCH(QByteArray, settings);
    QFETCH(QString, key);
    QFETCH(bool, changes);
    QFETCH(QString, shown);
    QFETCH(QString, note);
    QFETCH(bool, consent);
    const FakeUnit unit;
    TConfigFile file;
    QString error;
    QVERIFY2(ReadConfigFile("{\"kora-tool configuration\": 1, \"settings\": " + settings + "}",
                            file, error),
             qPrintable(error));
    // Plans against an empty TKORA_Setting for the given device group.
    const TRestorePlan plan =
        MakeRestorePlan(file, unit.source(), TKORA_Setting{}, TDeviceGroup(group), false);
    const auto row = std::find_if(plan.rows.begin(), plan.rows.end(), [&key](const TRestoreRow& r) {
        // The first row with the key whose file text does not begin with '-'.
        return QLatin1String(r.field->key) == key && !r.fileText.startsWith(u'-');
    });
    QVERIFY(row != plan.rows.end());
    QCOMPARE(row->changes, changes);
    if (changes) QCOMPARE(row->fileText, shown);
    QCOMPARE(row->note, note);
    QCOMPARE(plan.cloudConsent, consent);
    // Neither side of the row may carry the password "secret".
    QVERIFY(!row->fileText.contains("secret") && !row->unitText.contains("secret"));
}

// The file's device section claims a base unit and routes AIS to NMEA 1 and 3. The restore onto
// the KoraS must succeed and leave the third port and the Wi-Fi route as the unit has them.
void TestConfigBackup::foreignRoutesKeepMandatoryRoutes() {
    // A base Kora's file routes AIS to NMEA 1 and NMEA 3 only; the second generation has no
    // third port for AIS and always routes it to Wi-Fi, so those stay as they are and the
    // restore reads back as programmed.
    RigOptions options;
    options.partNumber = "M51345";
    AppRig rig(options);
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    QVERIFY(readOut(rig));
    QJsonObject root = backupOf(rig);
    QJsonObject device = root["device"].toObject();
    device["partNumber"] = "M51330";
    root["device"] = device;
    // Replaces the whole AIS route with the two base-unit ports.
    setValue(root, "routing", "ais", QJsonObject{{"to", QJsonArray{"nmea1", "nmea3"}}});
    QList<QPair<TConfigGroup, bool>> groups;
    QVERIFY(restore(rig, planOf(rig, root), &groups));
    // NMEA 1, 2, 3, USB, Wi-Fi, N2K, LAN
    QCOMPARE(rig.sim->device().values("AIS_CONF"),
             (QByteArrayList{"1", "0", "0", "0", "1", "0", "0"}));
}

// A backup written without the extra flag must leave out both passwords but keep the network name.
// With the flag set it holds both. A plan made from the password-free file must change nothing in
// the Wi-Fi group.
void TestConfigBackup::passwordsOnlyWhenAsked() {
    FakeUnit unit;
    unit.reported.WiFi_AP.sPW = "\"apsecret\"";
    const TConfigDevice device{"M51345", "1", "2.3.1", "1.2", dgKORAS_2G, false};
    const QDateTime saved = QDateTime::currentDateTimeUtc();
    // Both files share the same timestamp, so only the flag differs between them.
    const QByteArray plain = WriteConfigFile(device, unit.source(), saved);
    QVERIFY(!plain.contains("secret"));
    QVERIFY(plain.contains("HarbourNet"));
    const QByteArray full = WriteConfigFile(device, unit.source(), saved, true);
    // The passwords appear in the JSON quoted as strings.
    QVERIFY(full.contains("\"secret\"") && full.contains("\"apsecret\""));
    // A file without passwords loads and leaves the unit's as they are.
    const TRestorePlan plan =
        MakeRestorePlan(fileOf(plain), unit.source(), TKORA_Setting{}, dgKORAS_2G, false);
    QStringList changes;
    for (const TRestoreRow& row : plan.rows)
        if (row.changes && row.field->group == TConfigGroup::WiFi)
            changes << QString::fromLatin1(row.field->key) + u'=' + row.fileText;
    QVERIFY2(changes.isEmpty(), qPrintable(changes.join(u' ')));
}

// Runs the tests with a QCoreApplication and no GUI. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestConfigBackup)
#include "tst_config_backup.moc"
