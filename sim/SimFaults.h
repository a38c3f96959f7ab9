#pragma once

#include "SimOptions.h"

#include <QByteArray>
#include <QByteArrayList>
#include <cstdint>
#include <random>

/// What was injected, for tests to assert on.
struct SimFaultCounters {
    int answersDropped = 0;
    int checksumsCorrupted = 0;
    int garbageLines = 0;
    int linesUnterminated = 0;
    int answersDelayed = 0;
    int splitWrites = 0; ///< lines written in more than one piece
    int hangups = 0;
    int unplugs = 0; ///< link pulled by unplug(), as opposed to the hang-up fault
    int replugs = 0;

    bool operator==(const SimFaultCounters&) const = default;
};

/// Turns one outgoing line into the byte chunks that go on the wire, injecting the faults the
/// options ask for. Seeded: the same seed and the same lines give the same faults.
class SimFaults {
public:
    SimFaults(const SimFaultOptions& options, std::uint32_t seed);

    /// Whether this answer is to be dropped (counted).
    bool dropAnswer();
    /// The chunks to write for `line` (framed, without line end). Empty chunks never occur.
    QByteArrayList shape(const QByteArray& line);
    /// Counts a line as sent; true once the hang-up point is reached (counted once).
    bool countSentAndCheckHangup();

    /// New fault options from now on; the random sequence, the counters and the lines counted
    /// towards the hang-up go on.
    void setOptions(const SimFaultOptions& options) { m_options = options; }
    const SimFaultOptions& options() const { return m_options; }
    void countUnplug() { ++m_counters.unplugs; }
    void countReplug() { ++m_counters.replugs; }

    int answerDelayMs() const { return m_options.delayMs; }
    void countDelayed() { ++m_counters.answersDelayed; }
    const SimFaultCounters& counters() const { return m_counters; }

private:
    bool chance(double fraction);

    SimFaultOptions m_options;
    std::mt19937 m_random;
    SimFaultCounters m_counters;
    int m_linesSent = 0;
};
