/*
 * Reads the input in 16 KiB blocks and hands out one line per call. `next` calls `fill` whenever
 * the read position reaches the end of the buffered data, so one line may span several blocks.
 */
#include "LineReader.h"

#include <cstring>

bool LineReader::fill() {
    if (m_eof) return false;
    m_len = std::fread(m_buf, 1, sizeof m_buf, m_in);
    m_pos = 0;
    if (m_len == 0) m_eof = true;
    return m_len > 0;
}

bool LineReader::next(std::string& line, bool& truncated) {
    line.clear();
    truncated = false;
    bool any = false;
    for (;;) {
        if (m_pos == m_len && !fill()) break;
        any = true;
        const char* start = m_buf + m_pos;
        const auto* lf = static_cast<const char*>(std::memchr(start, '\n', m_len - m_pos));
        const std::size_t take = lf ? std::size_t(lf - start) : m_len - m_pos;
        // Once the line already holds `m_cap` bytes, `room` is zero, so the rest of the line is
        // consumed but not kept.
        const std::size_t room = line.size() < m_cap ? m_cap - line.size() : 0;
        if (take > room) truncated = true;
        line.append(start, take < room ? take : room);
        m_pos += take;
        if (lf) {
            ++m_pos;
            // A CR is dropped only from a line that was not cut, since a cut line's last byte is
            // not its real end.
            if (!truncated && !line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
    }
    if (!truncated && !line.empty() && line.back() == '\r') line.pop_back();
    return any;
}
