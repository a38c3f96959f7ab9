/*
 * Keeps the received safety texts, oldest first and capped at Limit, in a JSON file written
 * through JsonStore under a format tag. It also sorts texts into device flags by their leading
 * words and exports the list as CSV. Open resets all state and loads; Add, MarkAllRead (when
 * something changes), Clear and Touch set the dirty flag. Save writes only when a path is set and
 * something is dirty, and clears the flag only on success. A damaged file that could not be kept
 * aside leaves the history unwritable, so Save refuses rather than overwrite it.
 */
#include "app/messenger/SafetyHistory.h"

#include "app/messenger/JsonStore.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QSaveFile>
#include <array>

namespace {

// The format tag passed to both JsonStore::Load and JsonStore::Save.
const QString kFormat = QStringLiteral("kora-tool safety history 1");

struct TFlagWords {
    TSafetyFlag flag;
    const char* words;
};
// SafetyFlagOf takes the first entry that prefixes the text.
constexpr std::array<TFlagWords, 6> kFlags = {{
    {TSafetyFlag::SartActive, "SART ACTIVE"},
    {TSafetyFlag::SartTest, "SART TEST"},
    {TSafetyFlag::MobActive, "MOB ACTIVE"},
    {TSafetyFlag::MobTest, "MOB TEST"},
    {TSafetyFlag::EpirbActive, "EPIRB ACTIVE"},
    {TSafetyFlag::EpirbTest, "EPIRB TEST"},
}};

// Only fields containing a comma, a quote, CR or LF are quoted, with inner quotes doubled: say
// "hi", ok becomes "say ""hi"", ok".
QString CsvField(const QString& s) {
    if (!s.contains(u',') && !s.contains(u'"') && !s.contains(u'\n') && !s.contains(u'\r'))
        return s;
    QString q = s;
    q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

} // namespace

TSafetyFlag SafetyFlagOf(const QString& text) {
    // simplified trims and collapses whitespace, so "  sart   active  now" becomes "SART ACTIVE
    // NOW" and gives SartActive.
    const QString t = text.simplified().toUpper();
    for (const TFlagWords& f : kFlags)
        if (t.startsWith(QLatin1String(f.words))) return f.flag;
    return TSafetyFlag::None;
}

// These are the untranslated words, as written to the CSV.
QString SafetyFlagText(TSafetyFlag flag) {
    for (const TFlagWords& f : kFlags)
        if (f.flag == flag) return QString::fromLatin1(f.words);
    return {};
}

// This list must stay in step with kFlags.
QString SafetyFlagShown(TSafetyFlag flag) {
    switch (flag) {
    case TSafetyFlag::SartActive:
        return QCoreApplication::translate("SafetyFlag", "SART ACTIVE");
    case TSafetyFlag::SartTest:
        return QCoreApplication::translate("SafetyFlag", "SART TEST");
    case TSafetyFlag::MobActive:
        return QCoreApplication::translate("SafetyFlag", "MOB ACTIVE");
    case TSafetyFlag::MobTest:
        return QCoreApplication::translate("SafetyFlag", "MOB TEST");
    case TSafetyFlag::EpirbActive:
        return QCoreApplication::translate("SafetyFlag", "EPIRB ACTIVE");
    case TSafetyFlag::EpirbTest:
        return QCoreApplication::translate("SafetyFlag", "EPIRB TEST");
    case TSafetyFlag::None:
        break;
    }
    return {};
}

bool TSafetyHistory::Open(const QString& path) {
    m_path = path;
    // Everything is reset before loading, so a reopen does not carry over entries or an old
    // problem.
    m_problem.clear();
    m_writable = true;
    m_dirty = false;
    m_entries.clear();
    const JsonStore::TLoadResult r = JsonStore::Load(path, kFormat);
    if (r.state == JsonStore::TLoad::Damaged) {
        // A non-empty keptAs means the damaged file was moved aside, so a new one may be written.
        // Otherwise the file stays in place and Save returns false.
        m_writable = !r.keptAs.isEmpty();
        m_problem = m_writable ? tr("The message history %1 could not be read (%2). It was kept "
                                    "as %3; the history starts empty.")
                                     .arg(path, r.error, r.keptAs)
                               : tr("The message history %1 could not be read (%2). It is "
                                    "left as it is and new messages are not saved.")
                                     .arg(path, r.error);
        return false;
    }
    // A missing file means an empty history and no problem.
    if (r.state == JsonStore::TLoad::Missing) return true;
    for (const QJsonValue& v : r.doc.object().value(QStringLiteral("entries")).toArray()) {
        const QJsonObject o = v.toObject();
        TSafetyEntry e;
        e.Received =
            QDateTime::fromString(o.value(QStringLiteral("received")).toString(), Qt::ISODate);
        e.MMSI = static_cast<std::int32_t>(o.value(QStringLiteral("mmsi")).toInteger());
        e.Name = o.value(QStringLiteral("name")).toString();
        // Keys that are absent fall back to unknown (-1) or to the no-position values, matching
        // Save, which leaves out those keys.
        e.Distance = o.value(QStringLiteral("distance")).toInt(-1);
        e.Bearing = o.value(QStringLiteral("bearing")).toInt(-1);
        e.Lat = o.value(QStringLiteral("lat")).toInt(54600000);
        e.Lon = o.value(QStringLiteral("lon")).toInt(108600000);
        e.Addressed = o.value(QStringLiteral("addressed")).toBool();
        e.Text = o.value(QStringLiteral("text")).toString();
        // The flag is not stored; it is worked out again from the text.
        e.Flag = SafetyFlagOf(e.Text);
        // An entry without a read key counts as read.
        e.Read = o.value(QStringLiteral("read")).toBool(true);
        // Entries whose time does not parse are dropped.
        if (e.Received.isValid()) m_entries.append(e);
    }
    // The oldest entries are trimmed from the front: 1005 loaded entries lose the first 5.
    if (m_entries.size() > Limit) m_entries.remove(0, m_entries.size() - Limit);
    return true;
}

int TSafetyHistory::UnreadCount() const {
    int n = 0;
    for (const TSafetyEntry& e : m_entries)
        n += e.Read ? 0 : 1;
    return n;
}

void TSafetyHistory::Add(const TSafetyEntry& e) {
    m_entries.append(e);
    if (m_entries.size() > Limit) m_entries.remove(0, m_entries.size() - Limit);
    m_dirty = true;
}

void TSafetyHistory::MarkAllRead() {
    bool changed = false;
    for (TSafetyEntry& e : m_entries)
        if (!e.Read) e.Read = changed = true;
    m_dirty |= changed;
}

void TSafetyHistory::Clear() {
    m_entries.clear();
    m_dirty = true;
}

bool TSafetyHistory::Save() {
    // With no path (never opened) or nothing changed, Save succeeds without writing.
    if (m_path.isEmpty() || !m_dirty) return true;
    // Unwritable after a damaged load: Save fails and keeps Open's problem text.
    if (!m_writable) return false;
    QJsonArray list;
    for (const TSafetyEntry& e : m_entries) {
        // The time is always saved as UTC in ISO form.
        QJsonObject o{{QStringLiteral("received"), e.Received.toUTC().toString(Qt::ISODate)},
                      {QStringLiteral("mmsi"), e.MMSI},
                      {QStringLiteral("addressed"), e.Addressed},
                      {QStringLiteral("text"), e.Text},
                      {QStringLiteral("read"), e.Read}};
        // Unknown name, distance, bearing and position are left out; Open restores their defaults.
        if (!e.Name.isEmpty()) o.insert(QStringLiteral("name"), e.Name);
        if (e.Distance >= 0) o.insert(QStringLiteral("distance"), e.Distance);
        if (e.Bearing >= 0) o.insert(QStringLiteral("bearing"), e.Bearing);
        if (e.HasPosition()) {
            o.insert(QStringLiteral("lat"), e.Lat);
            o.insert(QStringLiteral("lon"), e.Lon);
        }
        list.append(o);
    }
    QString error;
    if (!JsonStore::Save(m_path, kFormat, {{QStringLiteral("entries"), list}}, &error)) {
        m_problem = tr("The message history could not be saved to %1: %2").arg(m_path, error);
        return false;
    }
    // Dirty clears only after a successful write, so a failed save is tried again on the next
    // call.
    m_dirty = false;
    return true;
}

QString TSafetyHistory::ToCsv() const {
    QString out = QStringLiteral("Received (UTC),MMSI,Name,Distance (nm),Bearing,To own ship,"
                                 "Flag,Text\r\n");
    for (const TSafetyEntry& e : m_entries) {
        // Distance goes from tenths to nautical miles with one decimal (21 gives "2.1"); unknown
        // values give empty fields.
        const QStringList row = {e.Received.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                 QString::number(e.MMSI),
                                 e.Name,
                                 e.Distance >= 0 ? QString::number(e.Distance / 10.0, 'f', 1)
                                                 : QString(),
                                 e.Bearing >= 0 ? QString::number(e.Bearing) : QString(),
                                 e.Addressed ? QStringLiteral("yes") : QStringLiteral("no"),
                                 SafetyFlagText(e.Flag),
                                 e.Text};
        QStringList fields;
        for (const QString& f : row)
            fields << CsvField(f);
        // Rows end in CRLF, like the header.
        out += fields.join(u',') + QStringLiteral("\r\n");
    }
    return out;
}

bool TSafetyHistory::ExportCsv(const QString& path, QString* error) const {
    // QSaveFile replaces the target only on commit, so a failed export leaves an existing file as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(ToCsv().toUtf8()) < 0 || !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}
