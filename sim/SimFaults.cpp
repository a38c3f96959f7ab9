/*
 * Injects transport faults into outgoing lines from one seeded generator, so a fixed seed and the
 * same sequence of lines reproduce the same faults. dropAnswer and shape draw from that generator
 * for each line, while countSentAndCheckHangup counts lines towards the hang-up point.
 */
#include "SimFaults.h"

SimFaults::SimFaults(const SimFaultOptions& options, std::uint32_t seed)
    : m_options(options), m_random(seed) {}

// Only fractions strictly between 0 and 1 consume a random number.
bool SimFaults::chance(double fraction) {
    if (fraction <= 0.0) return false;
    if (fraction >= 1.0) return true;
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_random) < fraction;
}

bool SimFaults::dropAnswer() {
    if (!chance(m_options.dropAnswers)) return false;
    ++m_counters.answersDropped;
    return true;
}

QByteArrayList SimFaults::shape(const QByteArray& line) {
    QByteArray out;
    if (chance(m_options.garbage)) {
        // A line of random bytes (no line end inside), so the receiver has to skip it.
        std::uniform_int_distribution<int> length(1, 24), byte(0, 255);
        const int n = length(m_random);
        for (int i = 0; i < n; ++i) {
            char c = char(byte(m_random));
            // Line ends are replaced, so the garbage stays a single line ahead of the real one.
            if (c == '\r' || c == '\n') c = '#';
            out += c;
        }
        out += "\r\n";
        ++m_counters.garbageLines;
    }
    QByteArray body = line;
    if (body.size() >= 3 && body[body.size() - 3] == '*' && chance(m_options.corruptChecksums)) {
        // Flip the last checksum digit to another valid upper-case hexadecimal digit.
        const char last = body[body.size() - 1];
        // '0' becomes '1' and every other digit becomes '0', so the checksum always differs.
        body[body.size() - 1] = last == '0' ? '1' : '0';
        ++m_counters.checksumsCorrupted;
    }
    out += body;
    if (chance(m_options.noLineEnd))
        ++m_counters.linesUnterminated;
    else
        out += "\r\n";

    if (!m_options.splitWrites || out.size() < 2) return {out};
    // Two or three pieces at random cut points.
    std::uniform_int_distribution<int> pieces(2, 3);
    // Cuts leave at least one byte per piece, because each lies after the previous cut and leaves
    // room for the remaining pieces. Example: ten bytes in three pieces are cut first within 1..8,
    // then between that point plus one and 9.
    const int n = std::min<int>(pieces(m_random), int(out.size()));
    QByteArrayList chunks;
    int start = 0;
    for (int i = 1; i < n; ++i) {
        const int remaining = n - i;
        std::uniform_int_distribution<int> cut(start + 1, int(out.size()) - remaining);
        const int at = cut(m_random);
        chunks << out.mid(start, at - start);
        start = at;
    }
    chunks << out.mid(start);
    ++m_counters.splitWrites;
    return chunks;
}

bool SimFaults::countSentAndCheckHangup() {
    ++m_linesSent;
    // Equality makes the hang-up fire exactly once, and a hangupAfter of 0 or less disables it.
    if (m_options.hangupAfter > 0 && m_linesSent == m_options.hangupAfter) {
        ++m_counters.hangups;
        return true;
    }
    return false;
}
