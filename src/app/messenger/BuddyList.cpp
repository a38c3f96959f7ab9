/*
 * Keeps the buddy list in memory and mirrors it into a JSON file through JsonStore. Open loads the
 * file and filters it. Add, Remove and Rename change the list and save at once, while SetLastSeen
 * only changes memory and waits for the next Save. m_writable, set by Open, decides whether Save
 * may write, and m_problem holds the last load or save failure in words.
 */
#include "app/messenger/BuddyList.h"

#include "app/messenger/JsonStore.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

const QString kFormat = QStringLiteral("kora-tool buddies 1");

// Collapses inner whitespace. A blank name or "n.a." falls back to the MMSI as text, e.g. "  "
// with 211234560 gives "211234560"; the messenger later replaces such names with the one the store
// learns.
QString Cleaned(const QString& name, std::int32_t mmsi) {
    const QString n = name.simplified();
    return n.isEmpty() || n == QStringLiteral("n.a.") ? QString::number(mmsi) : n;
}

} // namespace

bool TBuddyList::Open(const QString& path) {
    m_path = path;
    m_problem.clear();
    // All state is reset first, so a reopened list never carries over the previous file's buddies
    // or problem.
    m_writable = true;
    m_buddies.clear();
    const JsonStore::TLoadResult r = JsonStore::Load(path, kFormat);
    if (r.state == JsonStore::TLoad::Damaged) {
        // Only a file that was moved aside may be replaced. When the move failed, or the file
        // could not be opened at all, keptAs is empty and saving stays off, so the file on disk is
        // not overwritten.
        m_writable = !r.keptAs.isEmpty();
        m_problem = m_writable ? tr("The buddy list %1 could not be read (%2). It was kept as "
                                    "%3; the list starts empty.")
                                     .arg(path, r.error, r.keptAs)
                               : tr("The buddy list %1 could not be read (%2). It is left as "
                                    "it is and changes are not saved.")
                                     .arg(path, r.error);
        return false;
    }
    if (r.state == JsonStore::TLoad::Missing) return true;
    for (const QJsonValue& v : r.doc.object().value(QStringLiteral("buddies")).toArray()) {
        const QJsonObject o = v.toObject();
        TBuddy b;
        b.MMSI = static_cast<std::int32_t>(o.value(QStringLiteral("mmsi")).toInteger());
        // Invalid MMSIs and duplicates in the file are dropped; the first entry for an MMSI wins.
        if (!ValidMMSI(b.MMSI) || Contains(b.MMSI)) continue;
        b.Name = Cleaned(o.value(QStringLiteral("name")).toString(), b.MMSI);
        // An absent or malformed lastSeen gives an invalid QDateTime, which means never seen.
        b.LastSeen =
            QDateTime::fromString(o.value(QStringLiteral("lastSeen")).toString(), Qt::ISODate);
        m_buddies.append(b);
    }
    return true;
}

std::optional<std::int32_t> TBuddyList::ParseMMSI(const QString& text) {
    const QString t = text.trimmed();
    if (t.size() != 9) return std::nullopt;
    // Only ASCII 0 to 9 are taken, since isDigit also accepts digits of other scripts.
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > 127) return std::nullopt;
    const auto mmsi = static_cast<std::int32_t>(t.toInt());
    // "000000000" parses to 0 and is refused here.
    if (!ValidMMSI(mmsi)) return std::nullopt;
    return mmsi;
}

const TBuddy* TBuddyList::Find(std::int32_t mmsi) const {
    for (const TBuddy& b : m_buddies)
        if (b.MMSI == mmsi) return &b;
    return nullptr;
}

bool TBuddyList::Add(std::int32_t mmsi, const QString& name) {
    if (!ValidMMSI(mmsi) || Contains(mmsi)) return false;
    m_buddies.append(TBuddy{mmsi, Cleaned(name, mmsi), {}});
    Save();
    return true;
}

bool TBuddyList::Remove(std::int32_t mmsi) {
    for (qsizetype i = 0; i < m_buddies.size(); ++i)
        if (m_buddies[i].MMSI == mmsi) {
            m_buddies.removeAt(i);
            Save();
            return true;
        }
    return false;
}

bool TBuddyList::Rename(std::int32_t mmsi, const QString& name) {
    for (TBuddy& b : m_buddies)
        if (b.MMSI == mmsi) {
            b.Name = Cleaned(name, mmsi);
            Save();
            return true;
        }
    return false;
}

void TBuddyList::SetLastSeen(std::int32_t mmsi, const QDateTime& utc) {
    for (TBuddy& b : m_buddies)
        if (b.MMSI == mmsi) b.LastSeen = utc;
}

bool TBuddyList::Save() {
    // With no path (never opened) the list lives in memory only and counts as saved.
    if (m_path.isEmpty()) return true;
    if (!m_writable) return false;
    QJsonArray list;
    for (const TBuddy& b : m_buddies) {
        QJsonObject o{{QStringLiteral("mmsi"), b.MMSI}, {QStringLiteral("name"), b.Name}};
        if (b.LastSeen.isValid())
            o.insert(QStringLiteral("lastSeen"), b.LastSeen.toUTC().toString(Qt::ISODate));
        list.append(o);
    }
    QString error;
    if (!JsonStore::Save(m_path, kFormat, {{QStringLiteral("buddies"), list}}, &error)) {
        m_problem = tr("The buddy list could not be saved to %1: %2").arg(m_path, error);
        return false;
    }
    return true;
}
