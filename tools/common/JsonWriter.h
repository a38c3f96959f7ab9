#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// A small streaming JSON writer for the command-line tools. Appends to a std::string; strings
/// are written as UTF-8 with every character JSON needs escaped. `write` walks a record's
/// forEachField, enumerations by enumName, arrays and lists, QDateTime as ISO 8601.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : m_out(out) {}

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    /// The key of the next value inside an object.
    void key(std::string_view name) {
        separate();
        string(name);
        m_out += ':';
        m_afterKey = true;
    }

    void null() { raw("null"); }
    void boolean(bool v) { raw(v ? "true" : "false"); }
    void integer(std::int64_t v) { raw(std::to_string(v)); }
    void unsignedInteger(std::uint64_t v) { raw(std::to_string(v)); }
    /// `utf8` must be UTF-8; use latin1() for raw bytes.
    void text(std::string_view utf8) {
        separate();
        string(utf8);
    }
    void text(const QString& v) {
        const QByteArray utf8 = v.toUtf8();
        text(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    }
    /// Bytes taken as Latin-1, so any input comes out as valid UTF-8.
    void latin1(std::string_view bytes) {
        separate();
        std::string utf8;
        utf8.reserve(bytes.size());
        for (unsigned char c : bytes) {
            if (c < 0x80) {
                utf8 += char(c);
            } else {
                utf8 += char(0xC0 | (c >> 6));
                utf8 += char(0x80 | (c & 0x3F));
            }
        }
        string(utf8);
    }

    template <class T> void field(std::string_view name, const T& v) {
        key(name);
        write(v);
    }

    template <class T> void write(const T& v);

private:
    template <class T> static constexpr bool hasFields = requires(const T& t) {
        t.forEachField([](const char*, const auto&) {});
    };
    template <class T> static constexpr bool isRange = requires(const T& t) {
        t.begin();
        t.end();
    };

    void open(char c) {
        separate();
        m_out += c;
        m_first.push_back(true);
    }
    void close(char c) {
        m_out += c;
        if (!m_first.empty()) m_first.pop_back();
    }
    void separate() {
        if (m_afterKey) {
            m_afterKey = false;
            return;
        }
        if (!m_first.empty()) {
            if (!m_first.back()) m_out += ',';
            m_first.back() = false;
        }
    }
    void raw(std::string_view s) {
        separate();
        m_out += s;
    }
    void string(std::string_view s) {
        static constexpr char hex[] = "0123456789abcdef";
        m_out += '"';
        for (char ch : s) {
            const auto c = static_cast<unsigned char>(ch);
            switch (c) {
            case '"':
                m_out += "\\\"";
                break;
            case '\\':
                m_out += "\\\\";
                break;
            case '\n':
                m_out += "\\n";
                break;
            case '\r':
                m_out += "\\r";
                break;
            case '\t':
                m_out += "\\t";
                break;
            case '\b':
                m_out += "\\b";
                break;
            case '\f':
                m_out += "\\f";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    m_out += "\\u00";
                    m_out += hex[c >> 4];
                    m_out += hex[c & 0x0F];
                } else {
                    m_out += ch;
                }
            }
        }
        m_out += '"';
    }

    std::string& m_out;
    std::vector<bool> m_first; // per open object/array: no member written yet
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
        beginObject();
        v.forEachField([this](const char* name, const auto& member) { field(name, member); });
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
