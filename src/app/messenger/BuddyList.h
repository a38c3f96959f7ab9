#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

/// One buddy: a vessel the user follows, by MMSI, with the name the user gave it.
struct TBuddy {
    std::int32_t MMSI = 0;
    QString Name;
    QDateTime LastSeen; ///< UTC; invalid when never seen

    bool operator==(const TBuddy&) const = default;
};

/// The user's buddies, kept in a small JSON file. Every change is written at once; a file that
/// cannot be read is moved aside and reported (LoadProblem), and the list starts empty.
class TBuddyList {
    Q_DECLARE_TR_FUNCTIONS(TBuddyList)

public:
    /// In memory only until Open.
    TBuddyList() = default;

    /// Reads `path` and from then on writes every change there. False when the file was damaged
    /// (LoadProblem says what happened to it).
    bool Open(const QString& path);
    QString Path() const { return m_path; }
    /// What went wrong with the file at Open or at the last save, in plain words; empty if nothing.
    QString Problem() const { return m_problem; }

    const QList<TBuddy>& Buddies() const { return m_buddies; }
    const TBuddy* Find(std::int32_t mmsi) const;
    bool Contains(std::int32_t mmsi) const { return Find(mmsi) != nullptr; }

    /// A buddy's MMSI: nine digits, not all zero.
    static bool ValidMMSI(std::int32_t mmsi) { return mmsi >= 1 && mmsi <= 999999999; }
    /// The MMSI the user typed: exactly nine digits (spaces around are ignored).
    static std::optional<std::int32_t> ParseMMSI(const QString& text);

    /// Adds a buddy (false when the MMSI is invalid or already a buddy). A blank name becomes
    /// the MMSI.
    bool Add(std::int32_t mmsi, const QString& name);
    bool Remove(std::int32_t mmsi);
    bool Rename(std::int32_t mmsi, const QString& name);
    /// Remembers when the buddy was last heard; written with the next change, not every tick.
    void SetLastSeen(std::int32_t mmsi, const QDateTime& utc);
    /// Writes the list now (also the last-seen times). False when it could not be written.
    bool Save();

private:
    QString m_path;
    QString m_problem;
    bool m_writable = true; ///< false while a damaged file could not be moved aside
    QList<TBuddy> m_buddies;
};
