#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

/// Cuts the byte stream of the USB serial link into lines. Only the pair CR LF ends a line; a CR
/// or an LF on its own is part of the line. Empty lines are dropped. Bytes of a line that has not
/// ended yet are kept for the next append, so a line split across reads comes out whole.
///
/// A line longer than maxLineBytes is discarded whole, up to its CR LF, and counted: a peer that
/// never sends a line end cannot make the buffer grow without bound.
class SerialLineFramer {
public:
    static constexpr std::size_t DefaultMaxLineBytes = 1024;

    explicit SerialLineFramer(std::size_t maxLineBytes = DefaultMaxLineBytes);

    /// Feeds the bytes of one read; complete lines become available through takeLine.
    void append(std::string_view bytes);
    /// Takes the oldest complete line (without its CR LF); false when none is waiting.
    bool takeLine(std::string& line);
    /// Forgets the pending partial line and every line not yet taken.
    void clear();

    std::size_t discardedLines() const { return m_discarded; }
    std::size_t pendingBytes() const { return m_current.size() + (m_pendingCr ? 1 : 0); }

private:
    void addByte(char c);
    void endLine();

    std::size_t m_maxLineBytes;
    std::string m_current;
    bool m_pendingCr = false;
    bool m_overlong = false;
    std::size_t m_discarded = 0;
    std::deque<std::string> m_lines;
};
