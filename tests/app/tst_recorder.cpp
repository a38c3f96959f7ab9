// The recorder: every line stamped with a valid receive-time tag block and ended by CR LF,
// rotation by size and by age with numbered parts, a write that fails (a full disk, a folder
// gone) ending the recording with a message, lines on the disk within the flush interval, and a
// recording of a session with the simulated unit over a pseudo-terminal that plays back through
// the simulator's replay (the same targets reach the store) and reads in kora-nmea.

#include "AppRig.h"
#include "SimReplay.h"
#include "app/Recorder.h"
#include "codec/TagBlock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads the whole file and splits it on LF only, so each line keeps the CR the recorder writes
// before it. A missing or unreadable file gives an empty list, and the empty piece after the final
// LF is dropped, so "a\r\nb\r\n" yields two lines.
QByteArrayList fileLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArrayList lines = f.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

/// A recorder on a clock the test moves.
struct ClockedRecorder {
    // The clock lambda captures this, so the recorder reads nowMs from this very object each time
    // it stamps a line; a test moves time forward by changing nowMs, with no real waiting.
    ClockedRecorder() {
        recorder.SetClock([this] { return nowMs; });
    }
    // 1700000000000 ms is 1700000000 s, the c: value the first stamped line carries in
    // linesAreStamped.
    qint64 nowMs = 1700000000000;
    TRecorder recorder;
};

// Collects the MMSI of each target in the controller's sorted store; duplicates collapse in the
// set, so its size counts distinct targets.
QSet<qint32> targetMmsis(TKoraController& ctl) {
    QSet<qint32> out;
    for (const TShipSortListItem& item : ctl.RxLists().SortedItems())
        out.insert(item.MMSI);
    return out;
}

} // namespace

class TstRecorder : public QObject {
    Q_OBJECT
private slots:
    void linesAreStamped();
    void rotation_data();
    void rotation();
    void writeFailureStops_data();
    void writeFailureStops();
    void onDiskWithinTheFlushInterval();
    void sessionRecordingPlaysBack();
};

void TstRecorder::linesAreStamped() {
    QTemporaryDir dir;
    ClockedRecorder c;
    TRecorderOptions o;
    o.path = dir.filePath("log.nmea");
    QVERIFY(c.recorder.Start(o));
    c.recorder.RecordLine("!AIVDM,1,1,,A,13u?etPv2;0n:dDPwUM1U1Cb069D,0*24");
    // 1700000001999 ms still falls in second 1700000001, so both later lines carry the same stamp:
    // the tag block holds whole seconds taken from the clock.
    c.nowMs += 1999;
    c.recorder.RecordLine("$GPRMC,120000.00,A,5420.00,N,01010.00,E,5.0,35.0,010626,,,A*6B");
    // The CR and LF inside this line are removed rather than splitting it, so one call still gives
    // one line on disk, as the third expected line shows.
    c.recorder.RecordLine("garbage\rwith\nline ends inside");
    c.recorder.Stop();
    QFile f(o.path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(
        f.readAll(),
        QByteArray(
            "\\c:1700000000*5F\\!AIVDM,1,1,,A,13u?etPv2;0n:dDPwUM1U1Cb069D,0*24\r\n"
            "\\c:1700000001*5E\\$GPRMC,120000.00,A,5420.00,N,01010.00,E,5.0,35.0,010626,,,A*6B\r\n"
            "\\c:1700000001*5E\\garbagewithline ends inside\r\n"));
    // Lines() counts the three recorded calls, and FileSize() must agree with the bytes actually
    // on disk after Stop.
    QCOMPARE(c.recorder.Lines(), 3);
    QCOMPARE(c.recorder.FileSize(), QFileInfo(o.path).size());
}

void TstRecorder::rotation_data() {
    QTest::addColumn<qint64>("rotateBytes");
    QTest::addColumn<qint64>("rotateSeconds");
    QTest::addColumn<int>("keepParts");
    QTest::addColumn<QStringList>("parts"); // left on the disk, oldest first
    QTest::addColumn<QList<int>>("linesPerPart");
    // Ten lines of 50 bytes each (tag block included), one every 10 s.
    QTest::newRow("no limit: the name given")
        << qint64(0) << qint64(0) << 0 << QStringList{"trip.nmea"} << QList<int>{10};
    // 150 bytes hold exactly three 50-byte lines, so every fourth line opens a new part; ten lines
    // give 3, 3, 3 and 1.
    QTest::newRow("by size, three lines a part")
        << qint64(150) << qint64(0) << 0
        << QStringList{"trip-001.nmea", "trip-002.nmea", "trip-003.nmea", "trip-004.nmea"}
        << QList<int>{3, 3, 3, 1};
    // Each 50-byte line exceeds the 10-byte limit on its own, yet it is written whole into a fresh
    // part, so ten lines make ten parts.
    QTest::newRow("a line larger than the limit still gets a part")
        << qint64(10) << qint64(0) << 0
        << QStringList{"trip-001.nmea", "trip-002.nmea", "trip-003.nmea", "trip-004.nmea",
                       "trip-005.nmea", "trip-006.nmea", "trip-007.nmea", "trip-008.nmea",
                       "trip-009.nmea", "trip-010.nmea"}
        << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Lines arrive at 0, 10, 20 and 30 s into a part and the line at 40 s opens the next one,
    // giving 4, 4 and 2.
    QTest::newRow("by age, 40 s a part")
        << qint64(0) << qint64(40) << 0
        << QStringList{"trip-001.nmea", "trip-002.nmea", "trip-003.nmea"} << QList<int>{4, 4, 2};
    // The 30 s age cuts after three lines (0, 10, 20 s), before the 200-byte limit would cut after
    // four, so here age decides.
    QTest::newRow("size and age, the first reached wins")
        << qint64(200) << qint64(30) << 0
        << QStringList{"trip-001.nmea", "trip-002.nmea", "trip-003.nmea", "trip-004.nmea"}
        << QList<int>{3, 3, 3, 1};
    // The same four parts as in the size case are written, but the two oldest are deleted, leaving
    // parts 003 and 004 with their numbers unchanged.
    QTest::newRow("only the newest two kept")
        << qint64(150) << qint64(0) << 2 << QStringList{"trip-003.nmea", "trip-004.nmea"}
        << QList<int>{3, 1};
}

void TstRecorder::rotation() {
    QFETCH(qint64, rotateBytes);
    QFETCH(qint64, rotateSeconds);
    QFETCH(int, keepParts);
    QFETCH(QStringList, parts);
    QFETCH(QList<int>, linesPerPart);
    QTemporaryDir dir;
    ClockedRecorder c;
    TRecorderOptions o;
    o.path = dir.filePath("trip.nmea");
    o.rotateBytes = rotateBytes;
    o.rotateSeconds = rotateSeconds;
    o.keepParts = keepParts;
    QVERIFY(c.recorder.Start(o));
    const QByteArray line = "!AIVDM,1,1,,A,AAAAAAAAAAAA,0*00"; // 50 bytes stamped and ended
    // The expected part counts above all assume 50 bytes per line after stamping adds the tag
    // block and CR LF; this check pins that down first.
    QCOMPARE(TRecorder::Stamped(line, c.nowMs / 1000).size(), 50);
    for (int k = 0; k < 10; ++k) {
        c.recorder.RecordLine(line);
        c.nowMs += 10000;
    }
    c.recorder.Stop();
    QStringList names;
    for (const QString& file : c.recorder.Files())
        names << QFileInfo(file).fileName();
    QCOMPARE(names, parts);
    // Checks the directory itself, so deleted parts are really gone and no stray file is left;
    // name order sorts the numbered parts oldest first.
    const QStringList onDisk = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(onDisk, parts);
    QList<int> counts;
    for (const QString& name : parts)
        counts << int(fileLines(dir.filePath(name)).size());
    QCOMPARE(counts, linesPerPart);
    // FileName() names the last part written, not the path given in the options.
    QCOMPARE(c.recorder.FileName(), dir.filePath(parts.last()));
    QCOMPARE(c.recorder.Lines(), 10);
}

void TstRecorder::writeFailureStops_data() {
    QTest::addColumn<QString>("where"); // "full" or "folder gone"
    QTest::addColumn<qint64>("rotateBytes");
    QTest::newRow("disk full") << QString("full") << qint64(0);
    QTest::newRow("folder gone at the next part") << QString("folder gone") << qint64(100);
}

void TstRecorder::writeFailureStops() {
    QFETCH(QString, where);
    QFETCH(qint64, rotateBytes);
    // Held by pointer so the folder can be deleted while the recorder is still running.
    auto dir = std::make_unique<QTemporaryDir>();
    TRecorder recorder;
    TRecorderOptions o;
    // /dev/full opens but fails every write, which stands for a full disk without filling one.
    o.path = where == "full" ? QStringLiteral("/dev/full") : dir->filePath("trip.nmea");
    o.rotateBytes = rotateBytes;
    if (where == "full" && !QFileInfo::exists(o.path)) QSKIP("no /dev/full here");
    QSignalSpy failed(&recorder, &TRecorder::failed);
    QSignalSpy changed(&recorder, &TRecorder::recordingChanged);
    QVERIFY(recorder.Start(o));
    // With rotateBytes 100 each stamped line takes well over half the limit, so the second line
    // needs trip-002.nmea, which cannot be created once the folder is gone.
    if (where == "folder gone") dir.reset(); // deletes the folder with the first part
    for (int k = 0; k < 4; ++k)
        recorder.RecordLine("!AIVDM,1,1,,A,AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA,0*00");
    // Waited for rather than checked at once, as the failure may only surface when buffered data
    // are written out, for example by the flush timer.
    QVERIFY(QTest::qWaitFor([&] { return failed.size() > 0; }, 10000));
    // Four lines are offered but only one failure is reported: recording ends at the first failed
    // write.
    QCOMPARE(failed.size(), 1);
    const QString message = failed.at(0).at(0).toString();
    QVERIFY2(message.startsWith("Recording stopped: "), qPrintable(message));
    QVERIFY2(message.contains(where == "full" ? "/dev/full could not be written"
                                              : "trip-002.nmea could not be created"),
             qPrintable(message));
    QVERIFY(!recorder.Recording());
    // The last recordingChanged emission carries false, so anything bound to that signal sees the
    // recording end.
    QCOMPARE(changed.last().at(0).toBool(), false);
    // Later lines are ignored, nothing more is reported, and a new recording can start.
    recorder.RecordLine("!AIVDM,1,1,,A,B,0*00");
    // Waiting past one flush interval gives the timer a chance to fire; a second failed emission
    // would show up in the count below.
    QTest::qWait(TRecorder::FlushIntervalMs + 200);
    QCOMPARE(failed.size(), 1);
    QTemporaryDir other;
    o.path = other.filePath("again.nmea");
    // The same object starts again on a new path after the failure.
    QVERIFY(recorder.Start(o));
    recorder.Stop();
}

void TstRecorder::onDiskWithinTheFlushInterval() {
    QTemporaryDir dir;
    TRecorder recorder;
    TRecorderOptions o;
    o.path = dir.filePath("live.nmea");
    QVERIFY(recorder.Start(o));
    recorder.RecordLine("!AIVDM,1,1,,A,AAA,0*00");
    // Without a Stop, the line reaches the file by the flush timer (what a crash would keep).
    QVERIFY(QTest::qWaitFor([&] { return fileLines(o.path).size() == 1; }, 10000));
    // The folder does not exist, so Start itself must fail and fill error instead of starting.
    QFile blocked(QStringLiteral("/nonexistent-dir/x.nmea"));
    QString error;
    o.path = blocked.fileName();
    TRecorder other;
    QVERIFY(!other.Start(o, &error));
    QVERIFY2(error.startsWith("Cannot record to /nonexistent-dir/x.nmea: "), qPrintable(error));
}

void TstRecorder::sessionRecordingPlaysBack() {
    QTemporaryDir dir;
    const QString path = dir.filePath("session.nmea");
    QSet<qint32> recordedTargets;
    QByteArrayList tapped;
    qint64 startSeconds = 0;
    {
        // The rig and the recorder live in this block so both are destroyed, and the file closed,
        // before it is read back.
        AppRig rig(RigOptions{});
        QString error;
        QVERIFY2(rig.start(&error), qPrintable(error));
        TRecorder recorder;
        TRecorderOptions o;
        o.path = path;
        // Taken before Start so every tag time in the file must fall between this and endSeconds.
        startSeconds = QDateTime::currentSecsSinceEpoch();
        QVERIFY(recorder.Start(o));
        // The recorder and the tap are both connected to lineReceived and are called in connection
        // order, so tapped holds the lines the recorder was given, in the same order.
        connect(rig.ctl.get(), &TKoraController::lineReceived, &recorder, &TRecorder::RecordLine);
        connect(rig.ctl.get(), &TKoraController::lineReceived, this,
                [&tapped](const QByteArray& line) { tapped << line; });
        rig.connectNow();
        QVERIFY(QTest::qWaitFor([&rig] { return rig.connected(); }, 60000 * slowdown()));
        QVERIFY(
            QTest::qWaitFor([&] { return targetMmsis(*rig.ctl).size() >= 3; }, 60000 * slowdown()));
        recordedTargets = targetMmsis(*rig.ctl);
        // The tap is cut before Stop so that lines emitted while the rig shuts down at the end of
        // the block cannot reach tapped after recording has ended.
        disconnect(rig.ctl.get(), &TKoraController::lineReceived, this, nullptr);
        recorder.Stop();
    }
    const qint64 endSeconds = QDateTime::currentSecsSinceEpoch();

    // Every line as it arrived, stamped with a valid block within the session.
    const QByteArrayList lines = fileLines(path);
    // One file line per received line: nothing dropped, merged or split.
    QCOMPARE(lines.size(), tapped.size());
    int vdm = 0;
    int answers = 0;
    for (int k = 0; k < lines.size(); ++k) {
        QVERIFY2(lines[k].endsWith('\r'), lines[k].constData());
        // Strips the CR that fileLines leaves before the tag block is split off.
        const QByteArray line = lines[k].chopped(1);
        const std::string text = line.toStdString();
        const TTagBlockLine split = TagBlock_Split(text);
        QVERIFY2(split.hasBlock && split.checksumOk, line.constData());
        QVERIFY(split.unixTime && *split.unixTime >= startSeconds && *split.unixTime <= endSeconds);
        // The sentence behind the block must equal the received line byte for byte.
        QCOMPARE(QByteArray::fromStdString(std::string(split.sentence)), tapped[k]);
        if (tapped[k].startsWith("!AIVDM")) ++vdm;
        // $PQMR lines are the unit's answers to the session's requests; their count is needed for
        // the replay check below.
        if (tapped[k].startsWith("$PQMR,")) ++answers;
    }
    QVERIFY(vdm > 0);

#ifdef KORA_NMEA_PATH
    // kora-nmea reads every sentence behind its block.
    QProcess nmea;
    // Only built when KORA_NMEA_PATH is defined; the summary is read as JSON from standard output
    // and must count the same lines and AIVDM sentences as the loop above.
    nmea.start(KORA_NMEA_PATH, {"--summary", path});
    QVERIFY(nmea.waitForFinished(30000));
    QCOMPARE(nmea.exitCode(), 0);
    const QJsonObject summary = QJsonDocument::fromJson(nmea.readAllStandardOutput()).object();
    QCOMPARE(summary["lines"].toInt(), lines.size());
    QCOMPARE(summary["typ"].toObject()["nmVDM"].toInt(), vdm);
#endif

    // The simulator plays it back as received traffic: the same targets reach the store.
    SimReplay replay;
    QVERIFY(replay.load(path));
    // The tag blocks written by the recorder make the replay paced by them.
    QVERIFY(replay.paced());
    // The unit's answers to that session's requests stay out: this unit answers for itself.
    QVERIFY(answers > 0);
    // The replay drops the answers, so it holds the file's lines minus the $PQMR count.
    QCOMPARE(replay.lineCount(), lines.size() - answers);
    RigOptions ro;
    ro.replayFile = path;
    // Plays the recorded session at twenty times its speed.
    ro.replaySpeed = 20;
    AppRig rig(ro);
    QString error;
    QVERIFY2(rig.start(&error), qPrintable(error));
    rig.connectNow();
    QVERIFY(QTest::qWaitFor([&rig] { return rig.connected(); }, 60000 * slowdown()));
    // QSet::contains with a set checks that every recorded target is present again; extra targets
    // do not fail it, and on timeout the message shows how many were found.
    QVERIFY2(QTest::qWaitFor([&] { return targetMmsis(*rig.ctl).contains(recordedTargets); },
                             60000 * slowdown()),
             qPrintable(QString::number(targetMmsis(*rig.ctl).size())));
}

QTEST_GUILESS_MAIN(TstRecorder)
#include "tst_recorder.moc"
