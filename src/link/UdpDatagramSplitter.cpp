/*
 * Splits each datagram on its own into sentences by repeated scanning. Each pass finds the next
 * '$' or '!', cuts at the following CR, trims the result and queues it if anything is left.
 * takeLine hands the queued sentences out oldest first.
 */
#include "link/UdpDatagramSplitter.h"

#include <algorithm>
#include <utility>

namespace {

bool isBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlankOrControl(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlankOrControl(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

void UdpDatagramSplitter::append(std::string_view datagram) {
    std::string_view rest = datagram;
    while (!rest.empty()) {
        // min works because npos is the largest size_t, so a missing marker never wins over a
        // found one. Example: in "x!A\r$B\r" the first start is 1, giving "!A", then "$B".
        const std::size_t start = std::min(rest.find('$'), rest.find('!'));
        if (start == std::string_view::npos) return;
        const std::size_t cr = rest.find('\r', start);
        // One part without a CR stops the scan, so only that last part is counted as discarded.
        if (cr == std::string_view::npos) {
            ++m_discarded;
            return;
        }
        const std::string_view sentence = trimmed(rest.substr(start, cr - start));
        if (!sentence.empty()) m_lines.emplace_back(sentence);
        rest.remove_prefix(cr + 1);
    }
}

bool UdpDatagramSplitter::takeLine(std::string& line) {
    if (m_lines.empty()) return false;
    line = std::move(m_lines.front());
    m_lines.pop_front();
    return true;
}
