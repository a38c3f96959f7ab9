// The command-line tools' JSON writer against a plain character-by-character escaper: strings of
// every length around the word size and the buffer size, every kind of character in every place,
// texts from UTF-16 (Latin-1, the rest of the BMP, pairs, lone surrogates), and records whose keys
// it keeps ready-made.
#include "JsonWriter.h"

#include <QRegularExpression>
#include <QTest>

#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// What a JSON string of these UTF-8 bytes must look like, one byte at a time.
std::string jsonQuoted(std::string_view utf8) {
    std::string out = "\"";
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

std::string latin1ToUtf8(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size())).toUtf8().toStdString();
}

template <class Write> std::string written(Write&& write) {
    std::string out;
    // On the heap: with the sanitizers GCC follows the buffer through so many inlined steps
    // that it takes the bytes the writer reads back for uninitialised, and warns.
    auto json = std::make_unique<JsonWriter>(out);
    write(*json);
    json.reset(); // the rest of the buffer reaches `out`
    return out;
}

/// Strings made of plain runs of every length with one special character between them, so that
/// each special lands on every place of an eight-byte word and at every end.
std::vector<std::string> mixedStrings() {
    const char specials[] = {'"', '\\', '\x01', '\n', '\x1f', '\x7f', '\xe9', '\xff', 'a'};
    std::vector<std::string> out;
    for (std::size_t len = 0; len <= 40; ++len)
        for (std::size_t at = 0; at <= len; ++at)
            for (const char special : specials) {
                std::string s(len, 'x');
                if (at < len) s[at] = special;
                out.push_back(s);
            }
    return out;
}

struct Inner {
    int a = 1;
    QString b = QStringLiteral("\u00b0");
    template <class V> void forEachField(V&& v) const {
        v("a", a);
        v("b", b);
    }
};

/// A record whose keys need escaping, one longer than a ready-made key's slot, and a field that
/// is only there sometimes, so the names after it move.
struct Outer {
    bool withOptional = false;
    int first = 7;
    int optional = 8;
    QString text = QStringLiteral("x");
    Inner inner;
    template <class V> void forEachField(V&& v) const {
        v("first \"quoted\"", first);
        if (withOptional) v("optional", optional);
        v("text", text);
        v("a key far longer than the forty-eight bytes a ready-made key has", first);
        v("inner", inner);
    }
};

} // namespace

class TestJsonWriter : public QObject {
    Q_OBJECT
private slots:
    void bytesAsLatin1() {
        for (const std::string& s : mixedStrings())
            QCOMPARE(written([&](JsonWriter& j) { j.latin1(s); }), jsonQuoted(latin1ToUtf8(s)));
    }

    void bytesAsUtf8() {
        for (const std::string& s : mixedStrings()) {
            QCOMPARE(written([&](JsonWriter& j) { j.text(s); }), jsonQuoted(s));
            QCOMPARE(written([&](JsonWriter& j) { j.key(s); }), jsonQuoted(s) + ":");
        }
    }

    void textsFromUtf16EveryPlace() {
        // The same strings as UTF-16 (Latin-1 characters included), and with a character from
        // U+0800 on in the special's place.
        for (const std::string& s : mixedStrings()) {
            QString text = QString::fromLatin1(s.data(), qsizetype(s.size()));
            QCOMPARE(written([&](JsonWriter& j) { j.text(text); }),
                     jsonQuoted(text.toUtf8().toStdString()));
            const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("[^x]")));
            if (at < 0) continue;
            text[at] = QChar(0x20AC);
            QCOMPARE(written([&](JsonWriter& j) { j.text(text); }),
                     jsonQuoted(text.toUtf8().toStdString()));
        }
    }

    void plainKeysAndRawValues() {
        QCOMPARE(written([&](JsonWriter& j) {
                     j.beginObject();
                     j.plainField("n", -12345678901LL);
                     j.plainKey("raw");
                     char* p = j.rawBegin(64);
                     p = JsonWriter::numberText(p, 4294967295u);
                     j.rawEnd(p);
                     j.plainField("t", QStringLiteral("1"));
                     j.endObject();
                 }),
                 std::string(R"({"n":-12345678901,"raw":4294967295,"t":"1"})"));
    }

    void longStrings() {
        // Around the longest string copied in one piece and around the buffer's size.
        for (std::size_t len : {1016u, 1023u, 1024u, 1025u, 1032u, 4090u, 4096u, 4097u, 9000u}) {
            for (const char special : {'y', '"', '\xe9'}) {
                std::string s(len, 'y');
                s[len / 2] = special;
                s[len - 1] = special;
                QCOMPARE(written([&](JsonWriter& j) { j.latin1(s); }), jsonQuoted(latin1ToUtf8(s)));
                const QString text = QString::fromLatin1(s.data(), qsizetype(s.size()));
                QCOMPARE(written([&](JsonWriter& j) { j.text(text); }),
                         jsonQuoted(text.toUtf8().toStdString()));
            }
        }
    }

    void numbers() {
        std::vector<std::int64_t> values = {0, -1, std::numeric_limits<std::int64_t>::min(),
                                            std::numeric_limits<std::int64_t>::max()};
        for (std::int64_t p = 1;; p *= 10) {
            for (const std::int64_t v : {p - 1, p, p + 1, 2 * p + 3})
                values.insert(values.end(), {v, -v});
            if (p > std::numeric_limits<std::int64_t>::max() / 10) break;
        }
        for (const std::int64_t v : values)
            QCOMPARE(written([&](JsonWriter& j) { j.integer(v); }), std::to_string(v));
        for (const std::uint64_t v :
             {std::uint64_t{0}, std::uint64_t{9999999999}, std::uint64_t{10000000000},
              std::numeric_limits<std::uint64_t>::max()})
            QCOMPARE(written([&](JsonWriter& j) { j.unsignedInteger(v); }), std::to_string(v));
    }

    void textFromUtf16_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("literal") << QStringLiteral("n.a.");
        QTest::newRow("ascii") << QStringLiteral("HAMBURG             ");
        QTest::newRow("escapes") << QStringLiteral("a\"b\\c\nd\te\x01");
        QTest::newRow("latin-1") << QStringLiteral("155\u00b0 00.0067' E");
        QTest::newRow("latin-1 last") << QStringLiteral("359.9\u00b0");
        QTest::newRow("bmp") << QStringLiteral("\u20ac 12 \u4e2d\u6587 \uffff");
        QTest::newRow("pair") << QString::fromUtf8("ship \xf0\x9f\x9a\xa2 \"x\"");
        QTest::newRow("lone high") << QString(QChar(0xD83D)) + QStringLiteral("abc");
        QTest::newRow("lone low") << QStringLiteral("abc") + QString(QChar(0xDC00));
        QTest::newRow("u+0100 narrows to a plain byte") << QString(QChar(0x0141));
    }
    void textFromUtf16() {
        QFETCH(QString, text);
        QCOMPARE(written([&](JsonWriter& j) { j.text(text); }),
                 jsonQuoted(text.toUtf8().toStdString()));
    }

    void recordKeys() {
        const std::string without = "{\"first \\\"quoted\\\"\":7,\"text\":\"x\",\"a key far longer "
                                    "than the forty-eight bytes "
                                    "a ready-made key has\":7,\"inner\":{\"a\":1,\"b\":\"°\"}}";
        const std::string with =
            "{\"first \\\"quoted\\\"\":7,\"optional\":8,\"text\":\"x\",\"a key far longer than the "
            "forty-eight bytes a ready-made key has\":7,\"inner\":{\"a\":1,\"b\":\"°\"}}";
        Outer outer;
        // Written repeatedly: the first pass makes the keys, the later ones copy them, also
        // when the optional field comes and goes, and inside an array.
        for (int round = 0; round < 3; ++round) {
            outer.withOptional = false;
            QCOMPARE(written([&](JsonWriter& j) { j.write(outer); }), without);
            outer.withOptional = true;
            QCOMPARE(written([&](JsonWriter& j) { j.write(outer); }), with);
        }
        const std::vector<Inner> list(3);
        QCOMPARE(written([&](JsonWriter& j) {
                     j.beginObject();
                     j.field("list", list);
                     j.field("n", 2);
                     j.endObject();
                 }),
                 std::string("{\"list\":[{\"a\":1,\"b\":\"°\"},{\"a\":1,\"b\":\"°\"},{\"a\":1,"
                             "\"b\":\"°\"}],\"n\":2}"));
    }
};

QTEST_GUILESS_MAIN(TestJsonWriter)
#include "tst_json_writer.moc"
