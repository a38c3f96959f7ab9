#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <bit>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The writing of one record field, folded into the walk over the record's fields.
#if defined(__GNUC__)
#define KORA_JSON_INLINE __attribute__((always_inline))
#else
#define KORA_JSON_INLINE
#endif

/// A small streaming JSON writer for the command-line tools. Appends to a std::string; strings
/// are written as UTF-8 with every character JSON needs escaped. `write` walks a record's
/// forEachField, enumerations by enumName, arrays and lists, QDateTime as ISO 8601.
///
/// The text is gathered in a buffer inside the writer and reaches the string when the outermost
/// value is complete (or the buffer fills, or the writer goes), so a document costs a few
/// appends, not one per character. Nesting goes at most 64 levels deep.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : m_out(out) {}
    ~JsonWriter() { flush(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    /// The key of the next value inside an object.
    void key(std::string_view name) {
        separate();
        string(name.data(), name.size());
        put(':');
        m_afterKey = true;
    }

    /// The same for a literal name of plain characters only (letters, digits, '_', no quote,
    /// backslash or control character), which is copied without being looked at.
    template <std::size_t N> KORA_JSON_INLINE void plainKey(const char (&name)[N]) {
        constexpr std::size_t n = N - 1;
        assert(std::strlen(name) == n && plainName(name, n));
        separate();
        char* p = room(n + 3);
        p[0] = '"';
        std::memcpy(p + 1, name, n);
        p[n + 1] = '"';
        p[n + 2] = ':';
        m_len += n + 3;
        m_afterKey = true;
    }

    void null() { raw("null"); }
    void boolean(bool v) { raw(v ? "true" : "false"); }
    KORA_JSON_INLINE void integer(std::int64_t v) { number(v); }
    KORA_JSON_INLINE void unsignedInteger(std::uint64_t v) { number(v); }
    /// `utf8` must be UTF-8; use latin1() for raw bytes.
    void text(std::string_view utf8) {
        separate();
        string(utf8.data(), utf8.size());
        valueDone();
    }
    KORA_JSON_INLINE void text(const QString& v) {
        separate();
        const qsizetype n = v.size();
        // Empty, or one plain character (the flags "0" and "1", say): done here.
        const char16_t c = n == 1 ? QStringView(v).front().unicode() : u'\0';
        if (n == 0 || (n == 1 && c < 0x80 && kPlain[c])) {
            char* p = room(3);
            p[1] = char(c);
            p[0] = '"';
            p[n + 1] = '"';
            m_len += std::size_t(n) + 2;
        } else {
            nonEmptyText(v);
        }
        valueDone();
    }

private:
    void nonEmptyText(const QString& v) {
        // Through a view: QString::utf16() copies a literal's text to give it a terminating zero.
        const QStringView view(v);
        const char16_t* units = view.utf16();
        const std::size_t n = std::size_t(view.size());
        if (n <= kShortText ? shortText(units, n) : plainCopy(units, n)) return;
        bool surrogates = false;
        for (std::size_t i = 0; i < n && !surrogates; ++i)
            surrogates = units[i] >= 0xD800 && units[i] < 0xE000;
        if (!surrogates) {
            string(units, n); // every character of the BMP has one UTF-8 form
        } else {
            const QByteArray utf8 = v.toUtf8(); // pairs, and a lone one as U+FFFD
            string(utf8.constData(), std::size_t(utf8.size()));
        }
    }

    /// Texts up to this length go through shortText().
    static constexpr std::size_t kShortText = 32;
    /// Writes a short text between quotes in one pass when it has no character to escape and
    /// none from U+0800 on (printable ASCII, and the degree sign and accented letters in two
    /// bytes); returns false and writes nothing otherwise.
    KORA_JSON_INLINE bool shortText(const char16_t* s, std::size_t n) {
        char* p = room(3 * kShortText + 2);
        char* q = p + 1;
        std::size_t i = 0;
        for (;;) {
#if defined(__SSE2__)
            // Eight units at a time: the plain ASCII ones at the front are kept (narrowed to
            // bytes), the first other one goes the way below.
            while (i + 8 <= n) {
                const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
                const __m128i ascii = _mm_cmpeq_epi16(
                    _mm_and_si128(units, _mm_set1_epi16(short(0xFF80))), _mm_setzero_si128());
                const __m128i special =
                    _mm_or_si128(_mm_or_si128(_mm_cmplt_epi16(units, _mm_set1_epi16(0x20)),
                                              _mm_cmpeq_epi16(units, _mm_set1_epi16('"'))),
                                 _mm_or_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16('\\')),
                                              _mm_cmpeq_epi16(units, _mm_set1_epi16(0x7F))));
                const auto plain = unsigned(_mm_movemask_epi8(_mm_andnot_si128(special, ascii)));
                _mm_storel_epi64(reinterpret_cast<__m128i*>(q), _mm_packus_epi16(units, units));
                const unsigned kept = unsigned(std::countr_one(plain)) / 2;
                q += kept;
                i += kept;
                if (kept < 8) break;
            }
#endif
            if (i == n) break;
            const std::uint32_t c = s[i++];
            if (c < 0x80) {
                if (!kPlain[c]) return false;
                *q++ = char(c);
            } else if (c < 0x800) {
                q[0] = char(0xC0 | (c >> 6));
                q[1] = char(0x80 | (c & 0x3F));
                q += 2;
            } else {
                return false;
            }
        }
        p[0] = '"';
        *q++ = '"';
        m_len = std::size_t(q - m_buf);
        return true;
    }

public:
    /// Bytes taken as Latin-1, so any input comes out as valid UTF-8.
    KORA_JSON_INLINE void latin1(std::string_view bytes) {
        separate();
        const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
        const std::size_t n = bytes.size();
        // Empty, or one plain character (most fields of a sentence): done here.
        const unsigned char c = n == 1 ? s[0] : 0;
        if (n == 0 || (n == 1 && kPlainAscii[c])) {
            char* p = room(3);
            p[1] = char(c);
            p[0] = '"';
            p[n + 1] = '"';
            m_len += n + 2;
        } else if (!plainCopy(s, n, true)) {
            put('"');
            escaped(s, bytes.size());
            put('"');
        }
        valueDone();
    }

    template <class T> void field(std::string_view name, const T& v) {
        key(name);
        write(v);
    }
    /// field() with a name as plainKey() takes it.
    template <std::size_t N, class T>
    KORA_JSON_INLINE void plainField(const char (&name)[N], const T& v) {
        plainKey(name);
        member(v);
    }

    template <class T> void write(const T& v);

private:
    /// write() of a member's value, with numbers and texts (most of a record) done in place.
    template <class T> KORA_JSON_INLINE void member(const T& v) {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
            number(v);
        else if constexpr (std::is_same_v<T, QString>)
            text(v);
        else
            write(v);
    }

    template <class T> static constexpr bool hasFields = requires(const T& t) {
        t.forEachField([](const char*, const auto&) {});
    };
    template <class T> static constexpr bool isRange = requires(const T& t) {
        t.begin();
        t.end();
    };

    static constexpr bool plainName(const char* s, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            if (!kPlainAscii[static_cast<unsigned char>(s[i])]) return false;
        return true;
    }

    /// `,"name":` of a record's field, made once, copied in one piece of kKeySlot bytes.
    static constexpr std::size_t kKeySlot = 32;
    static constexpr std::size_t kMaxRenderedKeys = 256;
    struct RenderedKey {
        const char* name = nullptr;
        std::size_t size = 0; ///< 0: too long for the slot, written the usual way
        char text[kKeySlot + 1] = {};
    };
    static RenderedKey render(const char* name) {
        RenderedKey rendered;
        rendered.name = name;
        std::string text = ",";
        {
            JsonWriter w(text);
            w.string(name, std::strlen(name));
        }
        text += ':';
        if (text.size() <= kKeySlot) {
            std::memcpy(rendered.text, text.data(), text.size());
            rendered.size = text.size();
        }
        return rendered;
    }
    /// A key not in the table of its record's walk yet: added when it is the next one (the
    /// table's growth leaves the walk's `known` keys alone, which are before it), then written.
    void newKey(std::vector<RenderedKey>& keys, std::size_t i, const char* name) {
        if (i == keys.size() && keys.size() < kMaxRenderedKeys) keys.push_back(render(name));
        if (i < keys.size() && keys[i].name == name && keys[i].size != 0)
            renderedKey(keys[i]);
        else
            key(name);
    }
    /// The rendered key, its comma only after an earlier member.
    KORA_JSON_INLINE void renderedKey(const RenderedKey& rendered) {
        assert(m_depth > 0 && !m_afterKey);
        bool& first = m_first[(m_depth - 1) & (kMaxDepth - 1)];
        const std::size_t skip = first ? 1 : 0;
        first = false;
        char* p = room(kKeySlot);
        std::memcpy(p, rendered.text + skip, kKeySlot);
        m_len += rendered.size - skip;
        m_afterKey = true;
    }

    static constexpr std::size_t kBuffer = 4096;
    static constexpr std::size_t kMaxDepth = 64;
    /// Longest string plainCopy takes; longer ones go through escaped() in chunks.
    static constexpr std::size_t kPlainCopyMax = 1024;
    static constexpr std::uint64_t kOnes = 0x0101010101010101u;
    /// Characters that stand for themselves inside a JSON string (UTF-8 bytes included).
    static constexpr std::array<bool, 256> kPlain = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c < 0x100; ++c)
            plain[std::size_t(c)] = c != '"' && c != '\\' && c != 0x7F;
        return plain;
    }();
    /// The same, ASCII only (bytes from 0x80 taken as Latin-1 need two bytes of UTF-8).
    static constexpr std::array<bool, 256> kPlainAscii = [] {
        std::array<bool, 256> plain = kPlain;
        for (int c = 0x80; c < 0x100; ++c)
            plain[std::size_t(c)] = false;
        return plain;
    }();

    void flush() {
        m_out.append(m_buf, m_len);
        m_len = 0;
    }
    /// Room for `n` more characters in the buffer (n <= kBuffer).
    KORA_JSON_INLINE char* room(std::size_t n) {
        if (kBuffer - m_len < n) flush();
        return m_buf + m_len;
    }
    KORA_JSON_INLINE void put(char c) {
        if (m_len == kBuffer) flush();
        m_buf[m_len++] = c;
    }
    void put(std::string_view s) {
        if (s.size() > kBuffer - m_len) {
            flush();
            if (s.size() > kBuffer) {
                m_out.append(s);
                return;
            }
        }
        std::memcpy(m_buf + m_len, s.data(), s.size());
        m_len += s.size();
    }
    /// After a value: a complete outermost value goes to the string.
    KORA_JSON_INLINE void valueDone() {
        if (m_depth == 0) flush();
    }

    void open(char c) {
        separate();
        put(c);
        assert(m_depth < kMaxDepth);
        m_first[m_depth++ & (kMaxDepth - 1)] = true;
    }
    void close(char c) {
        put(c);
        if (m_depth > 0) --m_depth;
        valueDone();
    }
    KORA_JSON_INLINE void separate() {
        if (m_afterKey) {
            m_afterKey = false;
            return;
        }
        if (m_depth > 0) {
            bool& first = m_first[(m_depth - 1) & (kMaxDepth - 1)];
            if (!first) put(',');
            first = false;
        }
    }
    void raw(std::string_view s) {
        separate();
        put(s);
        valueDone();
    }
    template <class Int> KORA_JSON_INLINE void number(Int v) {
        separate();
        char* at = room(24);
        m_len += std::size_t(numberText(at, v) - at);
        valueDone();
    }

public:
    /// Writes the decimal digits of `v` (with its minus) at `p`, which has room for 24 bytes;
    /// returns the end. For writers that fill rawBegin()'s room themselves.
    template <class Int> static KORA_JSON_INLINE char* numberText(char* p, Int v) {
        // Most numbers in a record are small (codes, flags, zeros): those right here.
        using Unsigned = std::make_unsigned_t<Int>;
        auto magnitude = static_cast<Unsigned>(v);
        if constexpr (std::is_signed_v<Int>) {
            if (v < 0) {
                *p++ = '-';
                magnitude = Unsigned(0) - magnitude;
            }
        }
        if (magnitude < 10) {
            *p++ = char('0' + magnitude);
        } else if (magnitude < 100) {
            // "% 100" costs nothing once optimised (the branch bounds it); without optimisation
            // GCC cannot see the bound and warns of a read past the table.
            std::memcpy(p, kDigitPairs + 2 * (std::size_t(magnitude) % 100), 2);
            p += 2;
        } else {
            p = largeNumber(p, magnitude);
        }
        return p;
    }

    /// Room for `n` bytes of a value the caller writes itself (after a key, or as an element):
    /// valid JSON it has made, ended with rawEnd() at the end of what it wrote (n <= 2048).
    KORA_JSON_INLINE char* rawBegin(std::size_t n) {
        separate();
        return room(n);
    }
    KORA_JSON_INLINE void rawEnd(char* end) {
        m_len = std::size_t(end - m_buf);
        valueDone();
    }

private:
    /// Writes a number from 100 on; returns the end.
    static char* largeNumber(char* p, std::uint64_t magnitude) {
        if (magnitude >= 10000000000u) return std::to_chars(p, p + 24, magnitude).ptr;
        // Up to ten digits: made as ten in a row (pairs from a table, the divisions by constants
        // are multiplications), then the leading zeros are left out.
        static constexpr std::uint64_t kPowers[] = {1,         10,         100,         1000,
                                                    10000,     100000,     1000000,     10000000,
                                                    100000000, 1000000000, 10000000000u};
        // The digit count from the bit length (log10 2 ~ 1233 / 4096), one too many at most.
        const auto t = std::size_t((std::bit_width(magnitude) * 1233) >> 12);
        const std::size_t digits = magnitude >= kPowers[t] ? t + 1 : t;
        const auto high = std::uint32_t(magnitude / 100000000u); // 0..99
        const auto low = std::uint32_t(magnitude % 100000000u);
        const std::uint32_t upper = low / 10000u, lower = low % 10000u;
        char ten[24] = {};
        std::memcpy(ten, kDigitPairs + 2 * high, 2);
        std::memcpy(ten + 2, kDigitPairs + 2 * (upper / 100u), 2);
        std::memcpy(ten + 4, kDigitPairs + 2 * (upper % 100u), 2);
        std::memcpy(ten + 6, kDigitPairs + 2 * (lower / 100u), 2);
        std::memcpy(ten + 8, kDigitPairs + 2 * (lower % 100u), 2);
        std::memcpy(p, ten + 10 - digits, 10); // the room has space for all ten
        return p + digits;
    }
    static constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324"
                                          "25262728293031323334353637383940414243444546474849"
                                          "50515253545556575859606162636465666768697071727374"
                                          "75767778798081828384858687888990919293949596979899";
    template <class Char> void string(const Char* s, std::size_t n) {
        if constexpr (sizeof(Char) == 1) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(s);
            if (plainCopy(bytes, n, false)) return;
            put('"');
            escaped(bytes, n, false);
        } else {
            put('"');
            escaped(s, n, false);
        }
        put('"');
    }
    /// Writes the string between quotes when none of its characters needs more than copying (a
    /// short string of printable ASCII, the usual case, or UTF-8 without `latin1`); returns false
    /// and writes nothing otherwise. The characters are copied first and checked eight at a time
    /// in the buffer, which has room for a whole word past them.
    template <class Unit> bool plainCopy(const Unit* s, std::size_t n, bool latin1 = true) {
        if (n > kPlainCopyMax) return false;
        char* p = room(n + 2 + 8);
        p[0] = '"';
        char* q = p + 1;
        if constexpr (sizeof(Unit) == 1) {
            if (n < 16) {
                // Short (keys, sentence fields, names): checked while copied, one at a time.
                const auto& plain = latin1 ? kPlainAscii : kPlain;
                bool ok = true;
                for (std::size_t i = 0; i < n; ++i) {
                    ok &= plain[s[i]];
                    q[i] = char(s[i]);
                }
                if (!ok) return false;
                q[n] = '"';
                m_len += n + 2;
                return true;
            }
#if defined(__SSE2__)
            // Sixteen bytes at a time, the last block overlapping the one before; a byte from
            // 0x80 on (compared as signed, below 0x20) leaves it to the long way, which copies
            // UTF-8 as it is and makes Latin-1 two bytes.
            const auto special = [](__m128i bytes) {
                return _mm_movemask_epi8(
                    _mm_or_si128(_mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)),
                                              _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'))),
                                 _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')),
                                              _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x7F)))));
            };
            for (std::size_t i = 0;; i += 16) {
                const std::size_t at = i + 16 <= n ? i : n - 16;
                const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at));
                if (special(bytes) != 0) return false;
                _mm_storeu_si128(reinterpret_cast<__m128i*>(q + at), bytes);
                if (at + 16 == n) break;
            }
            q[n] = '"';
            m_len += n + 2;
            return true;
#else
            std::memcpy(q, s, n);
#endif
        } else {
            // Narrowed to bytes; a unit from 0x80 on makes the string go the long way.
            std::size_t i = 0;
#if defined(__SSE2__)
            const __m128i high = _mm_set1_epi16(short(0xFF80));
            for (; i + 8 <= n; i += 8) {
                const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
                if (_mm_movemask_epi8(
                        _mm_cmpeq_epi16(_mm_and_si128(units, high), _mm_setzero_si128())) != 0xFFFF)
                    return false;
                _mm_storel_epi64(reinterpret_cast<__m128i*>(q + i), _mm_packus_epi16(units, units));
            }
#endif
            std::uint32_t any = 0;
            for (; i < n; ++i) {
                any |= s[i];
                q[i] = char(s[i]);
            }
            if (any >= 0x80) return false;
        }
        // Plain filler after the characters, so that the last word read is whole and defined.
        std::memcpy(q + n, "aaaaaaaa", 8);
        for (std::size_t i = 0; i < n; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, q + i, 8);
            if (!plainWord(word, latin1)) return false;
        }
        q[n] = '"';
        m_len += n + 2;
        return true;
    }
    /// Whether none of the eight bytes of `word` is a control character, '"', '\\', DEL, or
    /// (with `latin1`) a byte from 0x80, so that the word is copied as it is.
    static bool plainWord(std::uint64_t word, bool latin1) {
        constexpr std::uint64_t ones = kOnes, highs = 0x8080808080808080u;
        const auto hasZero = [](std::uint64_t x) { return ((x - ones) & ~x & highs) != 0; };
        const bool control = ((word - ones * 0x20) & ~word & highs) != 0; // a byte below 0x20
        return !control && !hasZero(word ^ (ones * '"')) && !hasZero(word ^ (ones * '\\')) &&
               !hasZero(word ^ (ones * 0x7F)) && !(latin1 && (word & highs) != 0);
    }
    /// Appends `n` code units with what JSON needs escaped. With `latin1`, bytes from 0x80 are
    /// Latin-1 characters and become two UTF-8 bytes; otherwise they are copied as they are.
    /// UTF-16 units (never surrogates) become their UTF-8 bytes.
    template <class Unit> void escaped(const Unit* s, std::size_t n, bool latin1 = true) {
        static constexpr char hex[] = "0123456789abcdef";
        constexpr std::size_t chunk = kBuffer / 8; // at most six characters out per unit in
        while (n > 0) {
            const std::size_t take = n < chunk ? n : chunk;
            char* p = room(take * 6);
            std::size_t i = 0;
            if constexpr (sizeof(Unit) == 1) {
                // Eight bytes at a time while none of them needs more than copying.
                for (; i + 8 <= take; i += 8) {
                    std::uint64_t word;
                    std::memcpy(&word, s + i, 8);
                    if (!plainWord(word, latin1)) break;
                    std::memcpy(p, s + i, 8);
                    p += 8;
                }
            }
            for (; i < take; ++i) {
                const auto c = static_cast<std::uint32_t>(s[i]);
                if constexpr (sizeof(Unit) == 2) {
                    // A character of the BMP (no surrogates here) in UTF-8.
                    if (c >= 0x800) {
                        *p++ = char(0xE0 | (c >> 12));
                        *p++ = char(0x80 | ((c >> 6) & 0x3F));
                        *p++ = char(0x80 | (c & 0x3F));
                        continue;
                    }
                    if (c >= 0x80) {
                        *p++ = char(0xC0 | (c >> 6));
                        *p++ = char(0x80 | (c & 0x3F));
                        continue;
                    }
                }
                if (latin1 && c >= 0x80) {
                    *p++ = char(0xC0 | (c >> 6));
                    *p++ = char(0x80 | (c & 0x3F));
                } else if (kPlain[c]) {
                    *p++ = char(c);
                } else {
                    *p++ = '\\';
                    switch (c) {
                    case '"':
                        *p++ = '"';
                        break;
                    case '\\':
                        *p++ = '\\';
                        break;
                    case '\n':
                        *p++ = 'n';
                        break;
                    case '\r':
                        *p++ = 'r';
                        break;
                    case '\t':
                        *p++ = 't';
                        break;
                    case '\b':
                        *p++ = 'b';
                        break;
                    case '\f':
                        *p++ = 'f';
                        break;
                    default:
                        *p++ = 'u';
                        *p++ = '0';
                        *p++ = '0';
                        *p++ = hex[c >> 4];
                        *p++ = hex[c & 0x0F];
                    }
                }
            }
            m_len = std::size_t(p - m_buf);
            s += take;
            n -= take;
        }
    }

    std::string& m_out;
    char m_buf[kBuffer];
    std::size_t m_len = 0;
    std::array<bool, kMaxDepth> m_first{}; // per open object/array: no member written yet
    std::size_t m_depth = 0;
    bool m_afterKey = false;
};

template <class T> void JsonWriter::write(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        boolean(v);
    } else if constexpr (std::is_enum_v<T>) {
        const std::string_view name = enumName(v);
        if (name.empty())
            integer(std::int64_t(std::underlying_type_t<T>(v)));
        else
            text(name);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        integer(v);
    } else if constexpr (std::is_integral_v<T>) {
        unsignedInteger(v);
    } else if constexpr (std::is_same_v<T, QString>) {
        text(v);
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        if (v.isValid())
            text(v.toString(Qt::ISODate));
        else
            null();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        text(std::string_view(v));
    } else if constexpr (hasFields<T>) {
        // A record's keys are the same names in the same order every time: each is escaped
        // once per thread and type, and afterwards copied as it is while its name is the same.
        thread_local std::vector<RenderedKey> perThread;
        std::vector<RenderedKey>& keys = perThread; // the thread's table looked up once
        // The keys made before this walk, held in locals that the writing cannot change.
        const RenderedKey* const known = keys.data();
        const std::size_t knownCount = keys.size();
        beginObject();
        std::size_t index = 0;
        v.forEachField([this, &index, &keys, known,
                        knownCount](const char* name, const auto& member) KORA_JSON_INLINE {
            const std::size_t i = index++;
            if (i < knownCount && known[i].name == name && known[i].size != 0)
                renderedKey(known[i]);
            else
                newKey(keys, i, name);
            this->member(member);
        });
        endObject();
    } else if constexpr (isRange<T>) {
        beginArray();
        for (const auto& item : v)
            write(item);
        endArray();
    } else {
        static_assert(sizeof(T) == 0, "JsonWriter cannot write this type");
    }
}
