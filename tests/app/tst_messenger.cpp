// The messenger: the buddy file (round trip, a damaged file kept aside), the safety history
// (bound, restart, CSV), the notification rules (a buddy's return after the away time, quiet
// hours), and the sample harbour log played by the simulated unit filling the history.

#include "AisEncoder.h"
#include "AppRig.h"
#include "app/messenger/BuddyList.h"
#include "app/messenger/Messenger.h"
#include "app/messenger/NotifyRules.h"
#include "app/messenger/SafetyHistory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

/// A buddy's ticks: seconds since the start and the age of its newest report (-1: not held).
using TTicks = QList<QPair<int, int>>;

// Returns an empty array instead of failing when the file cannot be opened, so callers can compare
// contents directly.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed QVERIFY here returns from this helper only; the calling test goes on to its own checks.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Lists only plain files whose names contain ".damaged-" followed by anything. The damaged-file
// test expects exactly one such file after a failed open, and none after a good round trip.
QStringList DamagedCopies(const QDir& dir) {
    return dir.entryList({QStringLiteral("*.damaged-*")}, QDir::Files);
}

} // namespace

class TstMessenger : public QObject {
    Q_OBJECT
private slots:
    void buddyFileRoundTrip();
    void damagedBuddyFileKeptAside_data();
    void damagedBuddyFileKeptAside();
    void typedMMSI_data();
    void typedMMSI();
    void historyBoundedAndKept();
    void historyCsv();
    void buddyReturn_data();
    void buddyReturn();
    void quietHours_data();
    void quietHours();
    void intake_data();
    void intake();
    void sampleLogFillsHistory();
};

// Writes through one list inside an inner scope, then reads the file back through a fresh list, so
// the comparison sees only what Save put on disk. On the way it checks that names are trimmed,
// that a duplicate MMSI and MMSI 0 are refused, that a rename sticks, that a second remove fails
// and that the last-seen time is kept.
void TstMessenger::buddyFileRoundTrip() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/buddies.json")); // folder made on save
    const QDateTime seen(QDate(2026, 6, 1), QTime(8, 30), QTimeZone::utc());
    {
        TBuddyList list;
        QVERIFY(list.Open(path));
        QVERIFY(list.Buddies().isEmpty());
        // The surrounding spaces are expected to be trimmed: the reread entry reads "SEESTERN".
        QVERIFY(list.Add(211234567, QStringLiteral("  SEESTERN ")));
        QVERIFY(list.Add(244650123, QString())); // no name: the MMSI stands in
        QVERIFY(list.Add(257123450, QStringLiteral("FREYA")));
        // The duplicate is refused and the first name stays.
        QVERIFY(!list.Add(211234567, QStringLiteral("twice")));
        QVERIFY(!list.Add(0, QStringLiteral("no MMSI")));
        QVERIFY(list.Rename(257123450, QStringLiteral("Freya (Jens)")));
        QVERIFY(list.Remove(244650123));
        QVERIFY(!list.Remove(244650123));
        list.SetLastSeen(211234567, seen);
        // Saved explicitly before the scope ends, so the reread below does not depend on anything
        // the destructor might write.
        QVERIFY(list.Save());
        QVERIFY(list.Problem().isEmpty());
    }
    TBuddyList again;
    QVERIFY(again.Open(path));
    // Entries come back in the order they were added. The second buddy's last-seen time is a null
    // QDateTime because SetLastSeen was never called for it.
    const QList<TBuddy> expected = {{211234567, QStringLiteral("SEESTERN"), seen},
                                    {257123450, QStringLiteral("Freya (Jens)"), {}}};
    QCOMPARE(again.Buddies(), expected);
    QVERIFY(DamagedCopies(QFileInfo(path).dir()).isEmpty());
}

// Each row must count as damaged: text that is not JSON, JSON cut short, an array at the top
// level, an object without the buddy keys, and an empty file.
void TstMessenger::damagedBuddyFileKeptAside_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not JSON") << QByteArray("SEESTERN 211234567\n");
    QTest::newRow("cut off") << QByteArray("{\"format\": \"kora-tool buddies 1\", \"buddies\": [");
    QTest::newRow("an array") << QByteArray("[1, 2, 3]");
    QTest::newRow("another file's JSON") << QByteArray("{\"entries\": []}");
    QTest::newRow("empty") << QByteArray();
}

// Open must fail, and the problem text must name both the original path and the copy that was set
// aside.
void TstMessenger::damagedBuddyFileKeptAside() {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("buddies.json"));
    WriteAll(path, content);

    TBuddyList list;
    QVERIFY(!list.Open(path));
    QVERIFY(list.Problem().contains(path));
    const QStringList copies = DamagedCopies(QDir(dir.path()));
    QCOMPARE(copies.size(), 1);
    QVERIFY(list.Problem().contains(copies.first()));
    // The damaged content is kept byte for byte, and the next change writes a fresh file
    // beside it instead of over it.
    QVERIFY(list.Add(211234567, QStringLiteral("SEESTERN")));
    QCOMPARE(ReadAll(dir.filePath(copies.first())), content);
    // The fresh file written by Add opens cleanly with the one buddy, and the list of copies is
    // unchanged, so that write made no second copy.
    TBuddyList again;
    QVERIFY(again.Open(path));
    QCOMPARE(again.Buddies().size(), 1);
    QCOMPARE(DamagedCopies(QDir(dir.path())), copies);
}

// A refused text is written as 0 because the test collapses the optional with value_or(0). Leading
// zeros vanish in the int: "002111234" is expected as 2111234.
void TstMessenger::typedMMSI_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mmsi"); // 0: refused
    QTest::newRow("nine digits") << "211234567" << 211234567;
    QTest::newRow("spaces around") << " 211234567 " << 211234567;
    QTest::newRow("SART") << "970012345" << 970012345;
    QTest::newRow("coast station, leading zeros") << "002111234" << 2111234;
    QTest::newRow("eight digits") << "21123456" << 0;
    QTest::newRow("ten digits") << "2112345670" << 0;
    QTest::newRow("all zero") << "000000000" << 0;
    QTest::newRow("letters") << "21123456A" << 0;
    QTest::newRow("sign") << "+11234567" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TstMessenger::typedMMSI() {
    QFETCH(QString, text);
    QFETCH(int, mmsi);
    QCOMPARE(TBuddyList::ParseMMSI(text).value_or(0), mmsi);
}

// Adds Limit + 5 entries one second apart, with MMSIs 211000000 + k. The oldest are dropped first,
// so the first entry kept is the one with k = 5.
void TstMessenger::historyBoundedAndKept() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("safety-history.json"));
    const QDateTime t0(QDate(2026, 6, 1), QTime(8, 0), QTimeZone::utc());
    {
        TSafetyHistory h;
        QVERIFY(h.Open(path));
        for (int k = 0; k < TSafetyHistory::Limit + 5; ++k) {
            TSafetyEntry e;
            e.Received = t0.addSecs(k);
            e.MMSI = 211000000 + k;
            e.Text = QStringLiteral("TEXT %1").arg(k);
            h.Add(e);
        }
        QCOMPARE(h.Entries().size(), TSafetyHistory::Limit);
        QCOMPARE(h.Entries().first().MMSI, 211000005); // the oldest five went
        // Every added entry starts unread.
        QCOMPARE(h.UnreadCount(), TSafetyHistory::Limit);
        // After MarkAllRead, one more entry with position and flag pushes out one further old
        // entry, so the size stays at Limit. After the reopen exactly one entry is unread, which
        // shows the read state survives Save and Open.
        h.MarkAllRead();
        TSafetyEntry sart;
        sart.Received = t0.addSecs(5000);
        sart.MMSI = 970012345;
        sart.Text = QStringLiteral("SART ACTIVE");
        // The flag is derived from the text; the reread entry must carry SartActive.
        sart.Flag = SafetyFlagOf(sart.Text);
        sart.Lat = 32616000;
        sart.Lon = 6100000;
        sart.Distance = 16;
        sart.Bearing = 120;
        sart.Addressed = true;
        h.Add(sart);
        QVERIFY(h.Save());
    }
    // A new instance opened on the same path shows what was persisted, not what was held in
    // memory.
    TSafetyHistory again;
    QVERIFY(again.Open(path));
    QCOMPARE(again.Entries().size(), TSafetyHistory::Limit);
    QCOMPARE(again.UnreadCount(), 1);
    const TSafetyEntry& last = again.Entries().last();
    QCOMPARE(last.Flag, TSafetyFlag::SartActive);
    QVERIFY(last.HasPosition());
    QCOMPARE(last.Lat, 32616000);
    QCOMPARE(last.Distance, 16);
    QVERIFY(last.Addressed);
    QCOMPARE(last.Received, t0.addSecs(5000));
}

// Expected CSV: a header row first, CRLF line ends, and UTC times written as yyyy-MM-dd hh:mm:ss.
// A name containing a comma and quotes is wrapped in quotes with the inner quotes doubled. A
// distance of 21 is written as 2.1 nm. Fields holding -1 or an empty name are left empty. The "To
// own ship" column reads yes or no, and the Flag column stays empty when no flag was set.
void TstMessenger::historyCsv() {
    TSafetyHistory h;
    TSafetyEntry e;
    e.Received = QDateTime(QDate(2026, 6, 1), QTime(8, 0, 5), QTimeZone::utc());
    e.MMSI = 211457000;
    e.Name = QStringLiteral("NORDLICHT, \"the\" ferry");
    e.Distance = 21;
    e.Bearing = 45;
    e.Text = QStringLiteral("GALE WARNING F8");
    h.Add(e);
    // The first entry is reused for the second, so Received stays the same and both rows carry the
    // same timestamp.
    e.Name.clear();
    e.Distance = e.Bearing = -1;
    e.MMSI = 972000001;
    e.Text = QStringLiteral("MOB TEST");
    e.Flag = SafetyFlagOf(e.Text);
    e.Addressed = true;
    h.Add(e);
    QCOMPARE(
        h.ToCsv(),
        QStringLiteral("Received (UTC),MMSI,Name,Distance (nm),Bearing,To own ship,Flag,Text\r\n"
                       "2026-06-01 08:00:05,211457000,\"NORDLICHT, \"\"the\"\" ferry\",2.1,45,"
                       "no,,GALE WARNING F8\r\n"
                       "2026-06-01 08:00:05,972000001,,,,yes,MOB TEST,MOB TEST\r\n"));
}

// Worked case "gap of exactly the away time": the buddy is in range at 0 s. At 300 s its report is
// 300 s old, more than 180, so it is out of range. It returns at 600 s, and the 600 s gap reaches
// the away time, so it notifies again. At 599 s it would stay silent. Ages up to 170 s keep a
// buddy in range for the whole hour, so it notifies only once.
void TstMessenger::buddyReturn_data() {
    // A buddy's reports, tick by tick: seconds since the start and the age of its newest report
    // (-1: the store does not hold it). Away time 600 s, in range while the report is at most
    // 180 s old.
    QTest::addColumn<TTicks>("ticks");
    QTest::addColumn<QList<int>>("notifiedAt");
    using T = TTicks;
    QTest::newRow("first sighting notifies once")
        << T{{0, -1}, {10, 0}, {11, 1}, {20, 10}, {100, 0}} << QList<int>{10};
    QTest::newRow("leaves and comes back after the away time: once")
        << T{{0, 0}, {100, 100}, {200, 200}, {700, -1}, {900, 0}, {901, 1}, {960, 0}}
        << QList<int>{0, 900};
    QTest::newRow("back before the away time: silent")
        << T{{0, 0}, {200, 200}, {400, 0}, {500, 100}} << QList<int>{0};
    QTest::newRow("gap just under the away time")
        << T{{0, 0}, {300, 300}, {599, 0}} << QList<int>{0};
    QTest::newRow("gap of exactly the away time")
        << T{{0, 0}, {300, 300}, {600, 0}} << QList<int>{0, 600};
    QTest::newRow("stays in range for an hour")
        << T{{0, 0}, {1200, 30}, {2400, 170}, {3600, 0}} << QList<int>{0};
    QTest::newRow("never seen") << T{{0, -1}, {1000, -1}} << QList<int>{};
}

// An age of -1 is passed as nullopt and 600 is the away time. Update returns true when a
// notification is due, and the tick's second is collected for comparison.
void TstMessenger::buddyReturn() {
    QFETCH(TTicks, ticks);
    QFETCH(QList<int>, notifiedAt);
    const QDateTime t0(QDate(2026, 6, 1), QTime(8, 0), QTimeZone::utc());
    TBuddyWatch watch;
    QList<int> got;
    for (const auto& [t, age] : ticks)
        if (watch.Update(211234567, t0.addSecs(t), age < 0 ? std::nullopt : std::optional(age),
                         600))
            got << t;
    QCOMPARE(got, notifiedAt);
}

// Quiet hours from 22:00 to 07:00 span midnight: 23:30 and 06:59 fall inside, while 07:00 itself
// counts as outside. In the same-day window 13:00 to 15:00, 13:00 is inside and 15:01 outside. The
// SART/MOB event is expected to sound even at 03:00.
void TstMessenger::quietHours_data() {
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("to");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<int>("event");
    QTest::addColumn<bool>("desktopAndSound");
    const int safety = int(TNotifyEvent::SafetyMessage), sart = int(TNotifyEvent::SartMob),
              buddy = int(TNotifyEvent::BuddyInRange);
    QTest::newRow("across midnight, inside late")
        << QTime(22, 0) << QTime(7, 0) << QTime(23, 30) << safety << false;
    QTest::newRow("across midnight, inside early")
        << QTime(22, 0) << QTime(7, 0) << QTime(6, 59) << buddy << false;
    QTest::newRow("across midnight, at the end")
        << QTime(22, 0) << QTime(7, 0) << QTime(7, 0) << safety << true;
    QTest::newRow("across midnight, outside")
        << QTime(22, 0) << QTime(7, 0) << QTime(12, 0) << safety << true;
    QTest::newRow("same day, inside")
        << QTime(13, 0) << QTime(15, 0) << QTime(13, 0) << buddy << false;
    QTest::newRow("same day, outside")
        << QTime(13, 0) << QTime(15, 0) << QTime(15, 1) << buddy << true;
    QTest::newRow("active SART is never silenced")
        << QTime(22, 0) << QTime(7, 0) << QTime(3, 0) << sart << true;
}

// Quiet hours switch off only desktop and sound, while the banner stays. Turning quiet hours off
// brings the sound back for every event. With all three event switches off, no way is left at all.
void TstMessenger::quietHours() {
    QFETCH(QTime, from);
    QFETCH(QTime, to);
    QFETCH(QTime, now);
    QFETCH(int, event);
    QFETCH(bool, desktopAndSound);
    TNotifySettings s;
    s.QuietHours = true;
    s.QuietFrom = from;
    s.QuietTo = to;
    const TNotifyWays w = NotifyWays(s, TNotifyEvent(event), now);
    QCOMPARE(w.Desktop, desktopAndSound);
    QCOMPARE(w.Sound, desktopAndSound);
    QVERIFY(w.Banner); // the window still shows it
    s.QuietHours = false;
    QVERIFY(NotifyWays(s, TNotifyEvent(event), now).Sound);
    s.SafetyMessage = s.SartMob = s.BuddyInRange = false;
    QVERIFY(!NotifyWays(s, TNotifyEvent(event), now).Any());
}

// The lambda encodes one payload into VDM sentences. A smaller maxPayloadChars splits it into
// several sentences sharing sequential id 4. Message 12 is taken only when it is addressed to the
// own MMSI and that MMSI is known; 211234561 differs from the own one by one digit. Message 14 is
// taken regardless of the own MMSI.
void TstMessenger::intake_data() {
    // Lines as the unit sends them; the own MMSI is 211234560 (0: not read out yet).
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<int>("own");
    QTest::addColumn<QString>("text"); // the entry taken, "" none
    QTest::addColumn<bool>("addressed");
    const auto vdm = [](const AisPayload& p, int maxChars = 60) {
        AisVdmOptions o;
        o.maxPayloadChars = maxChars;
        o.sequentialId = 4;
        QByteArrayList out;
        for (const std::string& l : AIS_EncodeVDM(p, o))
            out << QByteArray::fromStdString(l);
        return out;
    };
    const AisPayload toOwn = AIS_EncodeMsg12({0, 211876540, 0, 211234560, 0, "CALL ON CH 72"});
    const AisPayload toOther = AIS_EncodeMsg12({0, 211876540, 0, 211234561, 0, "CALL ON CH 72"});
    const AisPayload broadcast = AIS_EncodeMsg14({0, 211457000, "GALE WARNING F8"});
    QTest::newRow("12 to the own ship") << vdm(toOwn) << 211234560 << "CALL ON CH 72" << true;
    QTest::newRow("12 to another ship") << vdm(toOther) << 211234560 << "" << false;
    QTest::newRow("12 before the own MMSI is known") << vdm(toOwn) << 0 << "" << false;
    QTest::newRow("12 in two sentences") << vdm(toOwn, 15) << 211234560 << "CALL ON CH 72" << true;
    QTest::newRow("14 broadcast") << vdm(broadcast) << 0 << "GALE WARNING F8" << false;
    QTest::newRow("14 in two sentences") << vdm(broadcast, 10) << 0 << "GALE WARNING F8" << false;
    // Only the continuation sentence of a two-part message 14 is fed in, which must yield nothing.
    QByteArrayList second = vdm(broadcast, 10);
    second.removeFirst();
    QTest::newRow("14 second sentence alone") << second << 0 << "" << false;
    QByteArrayList bad = vdm(broadcast);
    // One character inside the first sentence is changed while its checksum is left as it was.
    bad[0][20] = bad[0][20] == 'A' ? 'B' : 'A';
    QTest::newRow("14 with a wrong checksum") << bad << 0 << "" << false;
    // A position report carries no text, so nothing is taken.
    AisEncMsg1 m1;
    m1.mmsi = 211457000;
    QTest::newRow("position report") << vdm(AIS_EncodeMsg1(m1)) << 0 << "" << false;
}

// The clock is off so controller timers play no part. Lines are fed straight into LineReceived. A
// row without text must leave both the history and the notifications empty. Any other row must
// give one unread entry and one notification containing the text.
void TstMessenger::intake() {
    QFETCH(QByteArrayList, lines);
    QFETCH(int, own);
    QFETCH(QString, text);
    QFETCH(bool, addressed);
    TControllerOptions o;
    o.clockEnabled = false;
    TKoraController controller(o);
    TMessenger messenger(controller);
    // ownMMSI is a callable, which lets each row choose the own MMSI, including 0 for not read out
    // yet.
    messenger.ownMMSI = [own] { return own; };
    QList<TNotification> notes;
    connect(&messenger, &TMessenger::notify, this, [&](const TNotification& n) { notes << n; });
    for (const QByteArray& line : lines)
        messenger.LineReceived(line);
    if (text.isEmpty()) {
        QVERIFY(messenger.History().Entries().isEmpty());
        QVERIFY(notes.isEmpty());
        return;
    }
    QCOMPARE(messenger.History().Entries().size(), 1);
    const TSafetyEntry& e = messenger.History().Entries().first();
    QCOMPARE(e.Text, text);
    QCOMPARE(e.Addressed, addressed);
    QCOMPARE(messenger.UnreadCount(), 1);
    QCOMPARE(notes.size(), 1);
    QVERIFY(notes.first().Text.contains(text));
}

void TstMessenger::sampleLogFillsHistory() {
    RigOptions o;
    o.replayFile = QStringLiteral(KORA_SOURCE_DIR "/data/harbour-approach.nmea");
    o.replaySpeed = 30; // 150 s of the log in 5 s
    AppRig r(o);
    QString error;
    QVERIFY2(r.start(&error), qPrintable(error));
    // The messenger is built on the rig's controller after start but before connecting, so it sees
    // the replay's lines from the first one.
    TMessenger messenger(*r.ctl);
    QTemporaryDir dir;
    // The history and buddy files go into a temporary folder.
    messenger.Open(dir.path());
    QList<TNotification> notes;
    connect(&messenger, &TMessenger::notify, this, [&](const TNotification& n) { notes << n; });
    QVERIFY(messenger.AddBuddy(211876540)); // SEESTERN of the log, named once its name came
    r.connectNow();
    QVERIFY(QTest::qWaitFor([&] { return r.connected(); }, 30000 * slowdown()));

    // Searches afresh on each call and returns a copy, because the polls below wait for entries to
    // be added or filled in.
    const auto find = [&](const QString& text) -> std::optional<TSafetyEntry> {
        for (const TSafetyEntry& e : messenger.History().Entries())
            if (e.Text == text) return e;
        return std::nullopt;
    };
    QVERIFY(
        QTest::qWaitFor([&] { return find(QStringLiteral("CALL ON CH 72")).has_value(); }, 20000));
    const TSafetyEntry addressed = *find(QStringLiteral("CALL ON CH 72"));
    QVERIFY(addressed.Addressed);
    QCOMPARE(addressed.MMSI, 211876540);
    // The sender's name is taken from the store, also when its static data came after the text.
    QVERIFY(QTest::qWaitFor(
        [&] { return find(QStringLiteral("CALL ON CH 72"))->Name == QStringLiteral("SEESTERN"); },
        10000));
    const auto broadcast = find(QStringLiteral("DREDGER AT WORK"));
    QVERIFY(broadcast);
    QVERIFY(!broadcast->Addressed);
    // The SART's text came before its first position: the position is filled in later.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const auto sart = find(QStringLiteral("SART TEST"));
            return sart && sart->HasPosition();
        },
        10000));
    const TSafetyEntry sart = *find(QStringLiteral("SART TEST"));
    QCOMPARE(sart.Flag, TSafetyFlag::SartTest);
    QCOMPARE(sart.MMSI, 970123456);

    // The store still keeps no safety text of its own.
    const auto stored = r.ctl->RxLists().Target(970123456);
    QVERIFY(stored);
    QCOMPARE(stored->SRM_Text, QString());
    // Repeated SART TEST texts are all in the history but notified once.
    int sartNotes = 0, buddyNotes = 0;
    for (const TNotification& n : notes) {
        sartNotes += n.Text.contains(QStringLiteral("SART TEST")) ? 1 : 0;
        buddyNotes += n.Event == TNotifyEvent::BuddyInRange ? 1 : 0;
    }
    QCOMPARE(sartNotes, 1);
    QCOMPARE(buddyNotes, 1);
    QVERIFY(messenger.BuddyRows().first().InRange);
    // Added by MMSI before its name was known, the buddy took the name once it came.
    QCOMPARE(messenger.Buddies().Buddies().first().Name, QStringLiteral("SEESTERN"));
    // Nothing is marked read during the replay, so every history entry is still unread.
    QCOMPARE(messenger.UnreadCount(), messenger.History().Entries().size());
    messenger.MarkAllRead();
    QCOMPARE(messenger.UnreadCount(), 0);
}

QTEST_GUILESS_MAIN(TstMessenger)
#include "tst_messenger.moc"
