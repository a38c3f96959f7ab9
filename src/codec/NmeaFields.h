#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

/// The field list of one sentence: field 0 is the address with its start character ("$GPRMC",
/// "!AIVDM"), then the data fields in order; empty fields are empty views. The checksum digits are
/// never a field. Entries are views into the line they were cut from, so the line must outlive the
/// list. Lines of up to InlineCapacity fields are held without touching the heap.
class NmeaFields {
public:
    static constexpr std::size_t InlineCapacity = 32;

    void clear() {
        m_count = 0;
        m_overflow.clear();
    }
    void append(std::string_view field) {
        if (m_count < InlineCapacity)
            m_inline[m_count] = field;
        else
            m_overflow.push_back(field);
        ++m_count;
    }
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    /// Field i, or an empty view when the list has no such field.
    std::string_view operator[](std::size_t i) const {
        if (i >= m_count)
            return {};
        return i < InlineCapacity ? m_inline[i] : m_overflow[i - InlineCapacity];
    }
    /// Whether field i exists (it may still be empty).
    bool has(std::size_t i) const { return i < m_count; }

private:
    std::array<std::string_view, InlineCapacity> m_inline{};
    std::vector<std::string_view> m_overflow;
    std::size_t m_count = 0;
};
