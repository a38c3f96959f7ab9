#include "link/TcpLineFramer.h"

#include <utility>

TcpLineFramer::TcpLineFramer(std::size_t maxLineBytes) : m_maxLineBytes(maxLineBytes) {}

void TcpLineFramer::append(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        const std::string_view part = bytes.substr(0, lf);
        // The CR that ends a line is dropped at the LF; while the line is still open it counts
        // against the limit like any byte, so the limit is one more than the longest line kept.
        if (!m_overlong) {
            if (m_current.size() + part.size() > m_maxLineBytes + 1) {
                m_overlong = true;
                m_current.clear();
                m_current.shrink_to_fit();
            } else {
                m_current.append(part);
            }
        }
        if (lf == std::string_view::npos) return;
        if (m_overlong) {
            m_overlong = false;
            ++m_discarded;
        } else {
            if (!m_current.empty() && m_current.back() == '\r') m_current.pop_back();
            if (m_current.size() > m_maxLineBytes)
                ++m_discarded;
            else
                m_lines.push_back(std::move(m_current));
        }
        m_current.clear();
        bytes.remove_prefix(lf + 1);
    }
}

bool TcpLineFramer::takeLine(std::string& line) {
    if (m_lines.empty()) return false;
    line = std::move(m_lines.front());
    m_lines.pop_front();
    return true;
}

void TcpLineFramer::clear() {
    m_current.clear();
    m_overlong = false;
    m_lines.clear();
}
