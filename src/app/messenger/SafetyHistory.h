#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>

/// What a safety text says about its sender, from the words the devices send.
enum class TSafetyFlag { None, SartActive, SartTest, MobActive, MobTest, EpirbActive, EpirbTest };

/// The flag of a safety text ("SART ACTIVE", "MOB TEST", ...), None for any other text.
TSafetyFlag SafetyFlagOf(const QString& text);
/// "SART ACTIVE", "MOB TEST", ... or "" for None: the devices' words, as the CSV keeps them.
QString SafetyFlagText(TSafetyFlag flag);
/// The same in the window's language.
QString SafetyFlagShown(TSafetyFlag flag);
/// An active SART, MOB or EPIRB: someone may be in the water.
inline bool SafetyFlagActive(TSafetyFlag f) {
    return f == TSafetyFlag::SartActive || f == TSafetyFlag::MobActive ||
           f == TSafetyFlag::EpirbActive;
}

/// One received safety text.
struct TSafetyEntry {
    QDateTime Received; ///< UTC
    std::int32_t MMSI = 0;
    QString Name;               ///< sender's name when the store knew it, else empty
    std::int32_t Distance = -1; ///< 1/10 nautical mile; -1 not known
    std::int32_t Bearing = -1;  ///< whole degrees; -1 not known
    std::int32_t Lat = 54600000, Lon = 108600000; ///< sender's position, 1/10000 minute
    bool Addressed = false;                       ///< addressed to the own ship (else broadcast)
    QString Text;                                 ///< the text without trailing spaces
    TSafetyFlag Flag = TSafetyFlag::None;
    bool Read = false;

    bool HasPosition() const { return Lat != 54600000 && Lon != 108600000; }
    bool operator==(const TSafetyEntry&) const = default;
};

/// The safety texts received, oldest first, the newest Limit kept. Kept in a JSON file that its
/// owner writes with Save (a burst of texts is one write, not one per text); a damaged file is
/// moved aside and reported.
class TSafetyHistory {
    Q_DECLARE_TR_FUNCTIONS(TSafetyHistory)

public:
    static constexpr int Limit = 1000;

    bool Open(const QString& path);
    QString Problem() const { return m_problem; }

    const QList<TSafetyEntry>& Entries() const { return m_entries; }
    /// The entries to fill in afterwards (a sender's name or position that came late); call
    /// Touch when one changed.
    QList<TSafetyEntry>& EntriesToUpdate() { return m_entries; }
    void Touch() { m_dirty = true; }
    int UnreadCount() const;
    void Add(const TSafetyEntry& e);
    void MarkAllRead();
    void Clear();
    /// Writes the file when something changed since the last write.
    bool Save();
    bool Dirty() const { return m_dirty; }

    /// The whole history as CSV (RFC 4180 quoting, UTC times, distances in nautical miles).
    QString ToCsv() const;
    bool ExportCsv(const QString& path, QString* error) const;

private:
    QString m_path;
    QString m_problem;
    bool m_writable = true;
    bool m_dirty = false;
    QList<TSafetyEntry> m_entries;
};
