// "Record" on the Connection page against the simulated transponder: a recording made in the
// window holds the unit's lines behind tag blocks and plays back; the panel shows the file and
// its growing size; a disk that refuses the writes stops the recording with its reason while
// the window and the connection carry on.

#include "SimReplay.h"
#include "WindowRig.h"
#include "app/Recorder.h"
#include "views/RecordPanel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

class TstRecordPanel : public QObject {
    Q_OBJECT
private slots:
    void recordsWhatTheUnitSays();
    void fullDiskStopsOnlyTheRecording();
};

namespace {

struct Panel {
    explicit Panel(TMainForm& window)
        : box(window.findChild<TRecordPanel*>("GroupBox_Connection_Record")),
          file(box ? box->findChild<QLineEdit*>("Edit_Record_File") : nullptr),
          button(box ? box->findChild<QPushButton*>("Button_Record_Start") : nullptr),
          status(box ? box->findChild<QLabel*>("Label_Record_Status") : nullptr) {}
    bool ok() const { return box && file && button && status; }
    TRecordPanel* box;
    QLineEdit* file;
    QPushButton* button;
    QLabel* status;
};

int aisLinesIn(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return int(f.readAll().count("\\!AIVDM,"));
}

} // namespace

void TstRecordPanel::recordsWhatTheUnitSays() {
    WindowRig rig;
    if (!rig.start()) QSKIP("no pseudo-terminal on this system");
    Panel p(*rig.window);
    QVERIFY(p.ok());
    rig.window->ShowPage(TMainPage::Connection);
    QVERIFY(p.box->isVisible());
    QCOMPARE(p.status->text(), QStringLiteral("Not recording."));
    QTemporaryDir dir;
    const QString path = dir.filePath("window.nmea");
    p.file->setText(path);
    p.button->click();
    QVERIFY(p.button->isChecked());
    QCOMPARE(p.button->text(), QStringLiteral("Stop"));
    QVERIFY(!p.file->isEnabled());
    QVERIFY2(p.status->text().startsWith("● Recording to window.nmea: "),
             qPrintable(p.status->text()));

    QVERIFY(rig.connect());
    // On the disk while still recording, and the panel shows the size grow.
    QVERIFY(QTest::qWaitFor([&] { return aisLinesIn(path) > 0; }, 30000 * slowdown()));
    QVERIFY(QTest::qWaitFor(
        [&] { return p.status->text().contains(QRegularExpression(": [0-9.]+ kB, [0-9]+ lines")); },
        30000 * slowdown()));

    p.button->click();
    QVERIFY(!p.button->isChecked());
    QCOMPARE(p.button->text(), QStringLiteral("Record"));
    const qint64 lines = p.box->recorder().Lines();
    QCOMPARE(p.status->text(), QStringLiteral("Recorded %1 lines to window.nmea.").arg(lines));
    // The next recording is offered a file of its own in the same folder.
    QVERIFY(p.file->text() != QDir::toNativeSeparators(path));
    QCOMPARE(QFileInfo(p.file->text()).absolutePath(), QFileInfo(path).absolutePath());

    SimReplay replay;
    QString error;
    QVERIFY2(replay.load(path, &error), qPrintable(error));
    QVERIFY(replay.paced());
    QVERIFY(replay.lineCount() > 0);
}

void TstRecordPanel::fullDiskStopsOnlyTheRecording() {
    if (!QFile::exists("/dev/full")) QSKIP("no /dev/full here");
    WindowRig rig;
    if (!rig.start()) QSKIP("no pseudo-terminal on this system");
    Panel p(*rig.window);
    QVERIFY(p.ok());
    QVERIFY(rig.connect());
    p.file->setText(QStringLiteral("/dev/full"));
    p.button->click();
    QVERIFY(QTest::qWaitFor([&] { return !p.button->isChecked(); }, 30000 * slowdown()));
    QVERIFY2(p.status->text().startsWith("Recording stopped: /dev/full could not be written"),
             qPrintable(p.status->text()));
    QCOMPARE(p.status->property("tone").toString(), QStringLiteral("error"));
    QVERIFY(p.file->isEnabled());
    QVERIFY(p.file->text() != QStringLiteral("/dev/full")); // never over what was recorded
    // The connection carries on, and a new recording starts.
    QVERIFY(rig.controller->KORA_Connected);
    QTemporaryDir dir;
    p.file->setText(dir.filePath("again.nmea"));
    p.button->click();
    QVERIFY(p.button->isChecked());
    QVERIFY(QTest::qWaitFor([&] { return aisLinesIn(dir.filePath("again.nmea")) > 0; },
                            30000 * slowdown()));
    p.button->click();
}

QTEST_MAIN(TstRecordPanel)
#include "tst_record_panel.moc"
