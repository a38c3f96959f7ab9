#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

/// Cuts the byte stream of the Wi-Fi TCP link into lines: a line ends at LF, and one CR right
/// before the LF is removed. An empty line is handed on like any other (the reader it stands in
/// for does the same; the dispatcher's handler ends at once on it). Bytes of a line that has not
/// ended yet are kept for the next append.
///
/// A line longer than maxLineBytes is discarded whole, up to its LF, and counted.
class TcpLineFramer {
public:
    static constexpr std::size_t DefaultMaxLineBytes = 1024;

    explicit TcpLineFramer(std::size_t maxLineBytes = DefaultMaxLineBytes);

    void append(std::string_view bytes);
    /// Takes the oldest complete line (without CR LF); false when none is waiting.
    bool takeLine(std::string& line);
    void clear();

    std::size_t discardedLines() const { return m_discarded; }
    std::size_t pendingBytes() const { return m_current.size(); }

private:
    std::size_t m_maxLineBytes;
    std::string m_current;
    bool m_overlong = false;
    std::size_t m_discarded = 0;
    std::deque<std::string> m_lines;
};
