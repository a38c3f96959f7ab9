#include "link/SerialLineFramer.h"

#include <utility>

SerialLineFramer::SerialLineFramer(std::size_t maxLineBytes) : m_maxLineBytes(maxLineBytes) {}

void SerialLineFramer::append(std::string_view bytes) {
    for (char c : bytes) {
        if (m_pendingCr) {
            m_pendingCr = false;
            if (c == '\n') {
                endLine();
                continue;
            }
            addByte('\r'); // a CR not followed by LF belongs to the line
        }
        if (c == '\r')
            m_pendingCr = true;
        else
            addByte(c);
    }
}

bool SerialLineFramer::takeLine(std::string& line) {
    if (m_lines.empty()) return false;
    line = std::move(m_lines.front());
    m_lines.pop_front();
    return true;
}

void SerialLineFramer::clear() {
    m_current.clear();
    m_pendingCr = false;
    m_overlong = false;
    m_lines.clear();
}

void SerialLineFramer::addByte(char c) {
    if (m_overlong) return;
    if (m_current.size() >= m_maxLineBytes) {
        m_overlong = true;
        m_current.clear();
        m_current.shrink_to_fit();
        return;
    }
    m_current.push_back(c);
}

void SerialLineFramer::endLine() {
    if (m_overlong) {
        m_overlong = false;
        ++m_discarded;
    } else if (!m_current.empty()) {
        // A copy of its own size; the buffer keeps its capacity for the next line, so a line
        // costs one allocation, not one per doubling of the buffer.
        m_lines.emplace_back(m_current);
    }
    m_current.clear();
}
