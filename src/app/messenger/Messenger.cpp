/*
 * Turns the controller's traffic into the messenger's buddies, safety-text history and
 * notifications. Raw NMEA lines arrive through LineReceived, which keeps only messages 12 and 14
 * and passes their text to takeSafetyText. Ship-list updates arrive through StoreUpdated, which
 * refreshes the buddy rows, range watches and CPA alarms, and fills in sender details that came
 * late. Open must run first to load the buddy, history and settings files from one folder. Every
 * notice goes through give, which applies the notification settings, and history writes are
 * batched by a single-shot timer.
 */
#include "app/messenger/Messenger.h"

#include "ais/AisCodec.h"
#include "ais/AisMessages.h"
#include "app/Controller.h"
#include "app/messenger/JsonStore.h"
#include "codec/NmeaMultiEval.h"
#include "codec/NmeaSentence.h"

#include <QDir>
#include <QJsonObject>

namespace {

const QString kSettingsFormat = QStringLiteral("kora-tool messenger settings 1");
constexpr int kRepeatNoticeSecs = 600; // the same text of the same sender notifies once in this

/// Field 5 (the payload) and the fragment count of an "!AIVDM" line, without copying.
bool VdmFields(std::string_view line, int& count, std::string_view& payload) {
    if (!line.starts_with("!AIVDM,")) return false;
    std::size_t pos = 0;
    std::string_view f[6];
    // Splits off the first six comma-separated fields. The payload is field 5 only when a comma
    // follows it, so a line with fewer fields is refused.
    for (int i = 0; i < 6; ++i) {
        const std::size_t comma = line.find(',', pos);
        if (comma == std::string_view::npos) return false;
        f[i] = line.substr(pos, comma - pos);
        pos = comma + 1;
    }
    if (f[1].size() != 1 || f[1][0] < '1' || f[1][0] > '9') return false;
    // The fragment count must be a single digit from 1 to 9, e.g. "!AIVDM,2,1,3,A,<payload>,0*hh"
    // gives a count of 2.
    count = f[1][0] - '0';
    payload = f[5];
    return true;
}

} // namespace

TMessenger::TMessenger(TKoraController& controller, QObject* parent)
    : QObject(parent), m_controller(controller) {
    // The timer batches history saves: the first change starts it, and later changes within 2 s
    // ride along, so a burst of texts is written once.
    m_historySave = new QTimer(this);
    m_historySave->setSingleShot(true);
    m_historySave->setInterval(2000);
    connect(m_historySave, &QTimer::timeout, this, &TMessenger::saveHistory);
    // The own MMSI is read live for each message and is 0 while the unit has reported none;
    // LineReceived then drops every message 12.
    ownMMSI = [this] { return m_controller.Answers.hasMMSI ? m_controller.Answers.MMSI.iMMSI : 0; };
    connect(&controller, &TKoraController::lineReceived, this, &TMessenger::LineReceived);
    connect(&controller, &TKoraController::shipListUpdated, this, &TMessenger::StoreUpdated);
}

TMessenger::~TMessenger() {
    // Writes the history even if the batching timer is still pending, so the last changes are not
    // lost.
    m_history.Save();
}

void TMessenger::historyChanging() {
    // A running timer is not restarted: the save comes 2 s after the first change of a burst, not
    // after the last.
    if (!m_historySave->isActive()) m_historySave->start();
}

void TMessenger::saveHistory() {
    // A failure is told once, not at every text that follows.
    if (m_history.Save() || m_history.Problem() == m_historyProblemTold) return;
    m_historyProblemTold = m_history.Problem();
    emit problem(m_historyProblemTold);
}

void TMessenger::Open(const QString& folder) {
    const QDir dir(folder);
    // The results of Open are not checked here; Problems collects the load problems later.
    m_buddies.Open(dir.filePath(QStringLiteral("buddies.json")));
    m_history.Open(dir.filePath(QStringLiteral("safety-history.json")));
    m_settingsPath = dir.filePath(QStringLiteral("messenger-settings.json"));
    m_settingsProblem.clear();
    const JsonStore::TLoadResult r = JsonStore::Load(m_settingsPath, kSettingsFormat);
    // Load has already moved a damaged settings file aside. m_settings is left as it was, and the
    // next SetSettings writes a new file.
    if (r.state == JsonStore::TLoad::Damaged)
        m_settingsProblem = tr("The messenger settings %1 could not be read (%2); the "
                               "defaults apply.")
                                .arg(m_settingsPath, r.error);
    if (r.state == JsonStore::TLoad::Loaded) {
        const QJsonObject o = r.doc.object();
        // Starts from the defaults, so a key missing from the file keeps its default; toBool(v)
        // also keeps it for a non-boolean value.
        TNotifySettings s;
        const auto flag = [&o](const char* key, bool& v) {
            v = o.value(QLatin1String(key)).toBool(v);
        };
        flag("buddyInRange", s.BuddyInRange);
        flag("safetyMessage", s.SafetyMessage);
        flag("sartMob", s.SartMob);
        flag("cpaAlarm", s.CpaAlarm);
        flag("desktop", s.ViaDesktop);
        flag("sound", s.ViaSound);
        flag("banner", s.ViaBanner);
        flag("quietHours", s.QuietHours);
        const QTime from = QTime::fromString(o.value(QStringLiteral("quietFrom")).toString(),
                                             QStringLiteral("HH:mm"));
        const QTime to = QTime::fromString(o.value(QStringLiteral("quietTo")).toString(),
                                           QStringLiteral("HH:mm"));
        if (from.isValid()) s.QuietFrom = from;
        if (to.isValid()) s.QuietTo = to;
        // Clamped to between 1 minute and a day; a missing key keeps the default.
        s.AwayMinutes =
            std::clamp(o.value(QStringLiteral("awayMinutes")).toInt(s.AwayMinutes), 1, 24 * 60);
        m_settings = s;
    }
    // Gives the range watch each buddy's stored last-seen time before the first StoreUpdated
    // evaluates them.
    for (const TBuddy& b : m_buddies.Buddies())
        m_watch.Seed(b.MMSI, b.LastSeen);
    rebuildBuddySet();
    // Every view is refreshed, since all three stores may have changed.
    StoreUpdated();
    emit historyChanged();
    emit unreadChanged(UnreadCount());
    emit settingsChanged();
}

// Gathers the non-empty load or save problems of the buddy and history files and the settings load
// problem. A failed settings save goes out through the problem signal instead.
QStringList TMessenger::Problems() const {
    QStringList p;
    for (const QString& s : {m_buddies.Problem(), m_history.Problem(), m_settingsProblem})
        if (!s.isEmpty()) p << s;
    return p;
}

// --- buddies ------------------------------------------------------------------------------------

QString TMessenger::StoreName(std::int32_t mmsi) const {
    // An MMSI the store does not hold gives an empty name, and so does a name starting with "~" or
    // equal to "n.a.".
    const auto t = m_controller.RxLists().Target(mmsi);
    if (!t) return {};
    const QString name = t->ShipName.trimmed();
    return name.startsWith(u'~') || name == QStringLiteral("n.a.") ? QString() : name;
}

bool TMessenger::AddBuddy(std::int32_t mmsi, const QString& name) {
    // A blank name takes the store's name; if that is empty too, Add turns it into the MMSI.
    const QString given = name.trimmed().isEmpty() ? StoreName(mmsi) : name;
    if (!m_buddies.Add(mmsi, given)) return false;
    // Any problem the list holds after Add's save is passed on; the buddy is added either way.
    if (!m_buddies.Problem().isEmpty()) emit problem(m_buddies.Problem());
    // A target picked from the list or the map is in sight: no "in range" for it right away.
    if (m_controller.RxLists().TargetOf(mmsi)) m_watch.Seed(mmsi, now());
    rebuildBuddySet();
    StoreUpdated();
    return true;
}

bool TMessenger::RemoveBuddy(std::int32_t mmsi) {
    if (!m_buddies.Remove(mmsi)) return false;
    // The watch keeps no state for an MMSI that is no longer a buddy.
    m_watch.Forget(mmsi);
    rebuildBuddySet();
    StoreUpdated();
    return true;
}

bool TMessenger::RenameBuddy(std::int32_t mmsi, const QString& name) {
    if (!m_buddies.Rename(mmsi, name)) return false;
    StoreUpdated();
    return true;
}

// m_buddySet mirrors the list's MMSIs and is rebuilt on every add, remove and Open.
void TMessenger::rebuildBuddySet() {
    m_buddySet.clear();
    for (const TBuddy& b : m_buddies.Buddies())
        m_buddySet.insert(b.MMSI);
}

void TMessenger::StoreUpdated() {
    const QDateTime t = now();
    TRxLists& store = m_controller.RxLists();
    QList<TBuddyRow> rows;
    bool seenChanged = false;
    // A buddy known only by its MMSI takes the name the store learns for it.
    for (const TBuddy& b : QList<TBuddy>(m_buddies.Buddies()))
        if (b.Name == QString::number(b.MMSI))
            if (const QString name = StoreName(b.MMSI); !name.isEmpty())
                m_buddies.Rename(b.MMSI, name);
    for (const TBuddy& b : m_buddies.Buddies()) {
        TBuddyRow row;
        row.MMSI = b.MMSI;
        row.Name = b.Name;
        const auto at = store.TargetOf(b.MMSI);
        std::optional<int> age;
        if (at) {
            // A negative report age is taken as 0.
            age = std::max(0, at->Item.TimeFromLastReport);
            // A distance and bearing of -1 mark them as unknown when the item is not valid.
            row.Distance = at->Item.Valid ? at->Item.Distance : -1;
            row.Bearing = at->Item.Valid ? at->Item.Bearing : -1;
            row.SOG = at->Target.SOG;
            row.COG = at->Target.COG;
        }
        const bool wasIn = m_watch.InRange(b.MMSI);
        // A true return triggers the in-range notice. The away limit goes in as seconds, e.g. 30
        // minutes as 1800.
        if (m_watch.Update(b.MMSI, t, age, m_settings.AwayMinutes * 60))
            give(TNotifyEvent::BuddyInRange, tr("Buddy in range"),
                 BuddyInRangeText(b.Name, row.Distance, row.Bearing), b.MMSI);
        row.InRange = m_watch.InRange(b.MMSI);
        row.LastSeen = b.LastSeen;
        if (age) {
            const QDateTime seen = t.addSecs(-*age);
            // The last-seen time moves only when it is unset or the new time is more than a second
            // later. E.g. a stored 12:00:00 is not replaced by 12:00:01, but is replaced by
            // 12:00:02; this keeps jitter in the report age from touching it every update.
            if (!b.LastSeen.isValid() || seen.secsTo(b.LastSeen) < -1) {
                m_buddies.SetLastSeen(b.MMSI, seen);
                row.LastSeen = seen;
            }
        }
        seenChanged |= wasIn != row.InRange;
        rows << row;
    }
    // The last-seen times reach the file when a buddy comes or goes, not every second.
    if (seenChanged) m_buddies.Save();
    m_rows = rows;
    emit buddiesChanged();

    // CPA alarms that just began (the list is read only while they notify).
    QSet<std::int32_t> alarms;
    const QList<TShipSortListItem> items =
        m_settings.CpaAlarm ? store.SortedItems() : QList<TShipSortListItem>();
    for (const TShipSortListItem& item : items) {
        if (!item.CpaAlarm) continue;
        alarms.insert(item.MMSI);
        // Only MMSIs not alarming at the previous update notify; an alarm that ends and comes back
        // notifies again.
        if (m_cpaAlarms.contains(item.MMSI)) continue;
        // Cpa is divided by 10 before NmText, and Tcpa is rounded up to whole minutes: a Tcpa of
        // 61 gives 2 min, and 60 gives 1.
        const QString text =
            item.Tcpa > 0
                ? tr("CPA alarm: %1, CPA %2 in %3 min")
                      .arg(item.Name, NmText(item.Cpa / 10), QString::number((item.Tcpa + 59) / 60))
                : tr("CPA alarm: %1, CPA %2").arg(item.Name, NmText(item.Cpa / 10));
        give(TNotifyEvent::CpaAlarm, tr("CPA alarm"), text, item.MMSI);
    }
    m_cpaAlarms = alarms;

    // A sender whose name or position came after its text: fill them in while the text is new.
    QList<TSafetyEntry>& entries = m_history.EntriesToUpdate();
    bool filled = false;
    // Walks back from the newest entry and stops at the first one older than 600 s. Only texts
    // from the last ten minutes get a name or position filled in.
    for (qsizetype i = entries.size() - 1; i >= 0 && entries[i].Received.secsTo(t) < 600; --i) {
        TSafetyEntry& e = entries[i];
        if (e.HasPosition() && !e.Name.isEmpty()) continue;
        if (e.Name.isEmpty()) {
            e.Name = StoreName(e.MMSI);
            filled |= !e.Name.isEmpty();
        }
        if (e.HasPosition()) continue;
        const auto at = store.TargetOf(e.MMSI);
        // Positions equal to the values tested here are not copied; the entry waits for a later
        // update.
        if (!at || at->Target.Lat == 54600000 || at->Target.Lon == 108600000) continue;
        e.Lat = at->Target.Lat;
        e.Lon = at->Target.Lon;
        e.Distance = at->Item.Valid ? at->Item.Distance : -1;
        e.Bearing = at->Item.Valid ? at->Item.Bearing : -1;
        filled = true;
    }
    if (filled) {
        // Touch and the batched save happen only when something was filled in, so idle updates
        // write nothing.
        m_history.Touch();
        historyChanging();
        emit historyChanged();
    }
}

// --- history ------------------------------------------------------------------------------------

void TMessenger::LineReceived(const QByteArray& line) {
    const std::string_view l(line.constData(), std::size_t(line.size()));
    int count = 0;
    std::string_view payload;
    if (!VdmFields(l, count, payload)) return;
    QByteArray joined;
    // A single-fragment line is screened on its first payload character before its checksum is
    // checked. Every fragment of a longer message has its checksum checked, since the type is
    // known only after joining; decoding goes ahead only when VDM_MultiSentence succeeds.
    if (count == 1) {
        // Only the two safety texts: "<" is message 12, ">" message 14.
        if (payload.empty() || (payload[0] != '<' && payload[0] != '>')) return;
        if (!NMEA_ChecksumOK(l)) return;
    } else {
        if (!NMEA_ChecksumOK(l)) return;
        TNMEA2_MultiEval eval(m_multi);
        if (!eval.VDM_MultiSentence(l)) return;
        // joined owns the bytes that payload points into, and it lives to the end of the function.
        joined = eval.VDx_Payload().toLatin1();
        payload = std::string_view(joined.constData(), std::size_t(joined.size()));
    }
    const int type = AIS_GetMsgType(payload);
    if (type == 14) {
        TAIS_Msg14 m;
        if (AIS_DecodeMsg14Whole(payload, m)) takeSafetyText(m.iMMSI, m.sSRM_Text, false);
    } else if (type == 12) {
        TAIS_Msg12 m;
        // A message 12 counts only when addressed to the own MMSI; with no own MMSI known, none
        // does.
        const std::int32_t own = ownMMSI ? ownMMSI() : 0;
        if (AIS_DecodeMsg12Whole(payload, m) && own != 0 && m.iDestMMSI == own)
            takeSafetyText(m.iMMSI, m.sSRM_Text, true);
    }
}

void TMessenger::takeSafetyText(std::int32_t mmsi, const QString& text, bool addressed) {
    TSafetyEntry e;
    e.Received = now();
    e.MMSI = mmsi;
    e.Addressed = addressed;
    QString trimmed = text;
    // Trailing spaces are cut before the flag is read and the repeat key is built, so texts that
    // differ only in them count as one.
    while (trimmed.endsWith(u' '))
        trimmed.chop(1);
    e.Text = trimmed;
    e.Flag = SafetyFlagOf(trimmed);
    e.Name = StoreName(mmsi);
    // A buddy's sender is known by the name the user gave before the vessel's own arrives.
    if (const TBuddy* buddy = m_buddies.Find(mmsi); e.Name.isEmpty() && buddy) e.Name = buddy->Name;
    if (const auto at = m_controller.RxLists().TargetOf(mmsi)) {
        e.Lat = at->Target.Lat;
        e.Lon = at->Target.Lon;
        if (at->Item.Valid) {
            e.Distance = at->Item.Distance;
            e.Bearing = at->Item.Bearing;
        }
    }
    m_history.Add(e);
    historyChanging();
    emit historyChanged();
    emit unreadChanged(UnreadCount());

    // The key is the sender plus the text, e.g. "211234560|TEST". The same text repeated within
    // 600 s is stored but not notified again, and the key's time is renewed only when it notifies.
    const QString key = QString::number(mmsi) + u'|' + trimmed;
    const QDateTime last = m_lastTextNotice.value(key);
    if (last.isValid() && last.secsTo(e.Received) < kRepeatNoticeSecs) return;
    m_lastTextNotice.insert(key, e.Received);
    const QString sender =
        e.Name.isEmpty() ? QString::number(mmsi) : QStringLiteral("%1 (%2)").arg(e.Name).arg(mmsi);
    QString where;
    // The bearing is shown modulo 360 with three digits, e.g. 5 as "005" and 360 as "000".
    if (e.Distance >= 0 && e.Bearing >= 0)
        where = tr(", %1, bearing %2°")
                    .arg(NmText(e.Distance),
                         QStringLiteral("%1").arg(e.Bearing % 360, 3, 10, QLatin1Char('0')));
    // An active flag takes the SartMob event, ahead of the split between addressed and broadcast
    // texts.
    if (SafetyFlagActive(e.Flag))
        give(TNotifyEvent::SartMob, SafetyFlagShown(e.Flag),
             tr("%1 from %2%3").arg(SafetyFlagShown(e.Flag), sender, where), mmsi);
    else if (addressed)
        give(TNotifyEvent::SafetyMessage, tr("Message to own ship"),
             tr("Message from %1%2: %3").arg(sender, where, trimmed), mmsi);
    else
        give(TNotifyEvent::SafetyMessage, tr("Safety message"),
             tr("Safety message from %1%2: %3").arg(sender, where, trimmed), mmsi);
}

void TMessenger::MarkAllRead() {
    // Returns early, so an already read history causes no save and no signals.
    if (UnreadCount() == 0) return;
    m_history.MarkAllRead();
    historyChanging();
    emit historyChanged();
    emit unreadChanged(0);
}

bool TMessenger::ExportCsv(const QString& path, QString* error) const {
    return m_history.ExportCsv(path, error);
}

// --- settings and notifications -----------------------------------------------------------------

void TMessenger::SetSettings(const TNotifySettings& s) {
    // Equal settings neither write nor signal.
    if (s == m_settings) return;
    m_settings = s;
    saveSettings();
    emit settingsChanged();
}

void TMessenger::saveSettings() {
    // Before Open there is no path, and the settings are held in memory only.
    if (m_settingsPath.isEmpty()) return;
    const TNotifySettings& s = m_settings;
    const QJsonObject o{
        {QStringLiteral("buddyInRange"), s.BuddyInRange},
        {QStringLiteral("safetyMessage"), s.SafetyMessage},
        {QStringLiteral("sartMob"), s.SartMob},
        {QStringLiteral("cpaAlarm"), s.CpaAlarm},
        {QStringLiteral("desktop"), s.ViaDesktop},
        {QStringLiteral("sound"), s.ViaSound},
        {QStringLiteral("banner"), s.ViaBanner},
        {QStringLiteral("quietHours"), s.QuietHours},
        {QStringLiteral("quietFrom"), s.QuietFrom.toString(QStringLiteral("HH:mm"))},
        {QStringLiteral("quietTo"), s.QuietTo.toString(QStringLiteral("HH:mm"))},
        {QStringLiteral("awayMinutes"), s.AwayMinutes}};
    QString error;
    if (!JsonStore::Save(m_settingsPath, kSettingsFormat, o, &error))
        emit problem(
            tr("The messenger settings could not be saved to %1: %2").arg(m_settingsPath, error));
}

void TMessenger::give(TNotifyEvent event, const QString& title, const QString& text,
                      std::int32_t mmsi) {
    // NotifyWays picks the ways from the settings, the event and the local time of day; with none
    // left, nothing is emitted.
    const TNotifyWays ways = NotifyWays(m_settings, event, now().toLocalTime().time());
    if (!ways.Any()) return;
    emit notify(TNotification{event, title, text, ways, mmsi});
}
