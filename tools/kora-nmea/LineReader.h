#pragma once

#include <cstdio>
#include <string>

/// Cuts a byte stream into lines at LF, dropping a CR before it. A line longer than the cap is
/// cut at the cap and the rest up to its LF skipped, so memory stays bounded.
class LineReader {
public:
    static constexpr std::size_t DefaultCap = 64 * 1024;

    explicit LineReader(std::FILE* in, std::size_t cap = DefaultCap) : m_in(in), m_cap(cap) {}

    /// The next line; false at the end of the input. `truncated` tells whether it was cut.
    bool next(std::string& line, bool& truncated);

private:
    bool fill();

    std::FILE* m_in;
    std::size_t m_cap;
    char m_buf[16384];
    std::size_t m_pos = 0;
    std::size_t m_len = 0;
    bool m_eof = false;
};
