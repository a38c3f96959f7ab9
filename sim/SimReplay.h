#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <vector>

/// A recorded NMEA log played back as the transponder's output, with its original pacing: from
/// the log's own time stamps (an NMEA 4 tag block "\c:<unix seconds>*hh\" before a sentence, or
/// the time of an RMC sentence), else at a steady rate. Lines without a stamp go with the last
/// one before them, so the parts of a multi-sentence message stay together. At the end the log
/// starts again after a pause. The unit's own answers ($PQMR) in a log are left out: the
/// simulated unit answers for itself.
class SimReplay {
public:
    /// Lines per second of a log without time stamps.
    static constexpr int SteadyLinesPerSecond = 10;
    /// Pause before the log starts again.
    static constexpr int LoopPauseMs = 1000;

    /// False with an error text when the file cannot be read or holds no sentence.
    bool load(const QString& path, QString* error = nullptr);
    /// Playback speed: 2 plays twice as fast. Values from 0.01 to 1000.
    void setSpeed(double speed);
    double speed() const { return m_speed; }

    /// The sentences (without tag blocks and line ends) due within the next `ms` milliseconds.
    QByteArrayList advance(int ms);

    int lineCount() const { return int(m_entries.size()); }
    /// Length of one pass in milliseconds of the log's own time.
    qint64 durationMs() const { return m_entries.empty() ? 0 : m_entries.back().atMs; }
    bool paced() const { return m_paced; }
    /// The log carries its own position (RMC sentences).
    bool hasRmc() const { return m_hasRmc; }
    /// Where the play stands in the current pass, in milliseconds of the log's own time (the
    /// pause before the next pass counts as its end).
    qint64 passTimeMs() const;

private:
    struct Entry {
        qint64 atMs; ///< from the start of the log
        QByteArray line;
    };
    std::vector<Entry> m_entries;
    double m_speed = 1.0;
    double m_nowMs = 0.0;
    std::size_t m_cursor = 0;
    bool m_paced = false;
    bool m_hasRmc = false;
};
