#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

/// Cuts one datagram of the Wi-Fi UDP link into sentences. A sentence starts at the first '$' or
/// '!' and ends at the next CR; it is trimmed of blanks and control characters at both ends and
/// dropped when nothing is left. Text before a sentence start is dropped, and so is a last part
/// that has no CR. Nothing is carried over to the next datagram.
class UdpDatagramSplitter {
public:
    /// Splits one datagram; its sentences become available through takeLine, in order.
    void append(std::string_view datagram);
    /// Takes the oldest sentence; false when none is waiting.
    bool takeLine(std::string& line);
    void clear() { m_lines.clear(); }

    /// Datagram parts dropped because their sentence had no CR.
    std::size_t discardedLines() const { return m_discarded; }

private:
    std::size_t m_discarded = 0;
    std::deque<std::string> m_lines;
};
