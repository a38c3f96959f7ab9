// The sentence sender: framing, the line-end and echo rule of each link kind, refusals.
#include "codec/NmeaSentence.h"
#include "codec/SentenceSink.h"

#include <QTest>
#include <stdexcept>

// QFETCH and addColumn need these types registered as metatypes.
Q_DECLARE_METATYPE(TLinkKind)
Q_DECLARE_METATYPE(TScanReq)

namespace {

// Records, in order, what the sender wrote and what it echoed.
class CaptureLink : public SentenceLink {
public:
    // events is held by reference, so writes land in the same list as the fixture's echo lines and
    // their relative order can be checked.
    explicit CaptureLink(TLinkKind kind, QStringList& events) : m_kind(kind), m_events(events) {}

    TLinkKind kind() const override { return m_kind; }
    bool isOpen() const override { return open; }
    // A throwing write leaves no event. Otherwise the bytes are recorded both as an event string,
    // for ordering, and raw in writes, and the configured result is returned.
    bool writeBytes(const QByteArray& bytes) override {
        if (throwOnWrite) throw std::runtime_error("port gone");
        m_events << QStringLiteral("write ") + QString::fromLatin1(bytes);
        writes << bytes;
        return writeSucceeds;
    }

    bool open = true;
    bool writeSucceeds = true;
    bool throwOnWrite = false;
    QList<QByteArray> writes;

private:
    TLinkKind m_kind;
    QStringList& m_events;
};

// The sentence framed independently of the codec.
QByteArray frame(const QByteArray& body) {
    unsigned sum = 0;
    for (char c : body)
        sum ^= static_cast<unsigned char>(c);
    return '$' + body + '*' + QByteArray::number(sum, 16).toUpper().rightJustified(2, '0');
}

struct Fixture {
    // Members are constructed in declaration order, so events and setting exist before link and
    // sender take references to them.
    explicit Fixture(TLinkKind kind) : link(kind, events), sender(setting) {
        sender.setLink(&link);
        // Echo lines get their own prefix so they can be told apart from writes in one list.
        sender.setEcho([this](const QString& line) { events << QStringLiteral("echo ") + line; });
    }
    QStringList events;
    TKORA_Setting setting;
    CaptureLink link;
    TKoraSender sender;
};

} // namespace

class TestSentenceSender : public QObject {
    Q_OBJECT
private slots:
    void wireRulePerLinkKind_data() {
        QTest::addColumn<TLinkKind>("kind");
        QTest::addColumn<QStringList>("events");
        // The bytes on the wire are the same for every row, except for the line end.
        const QString sentence = QString::fromLatin1(frame("PQMR,GET,MMSI"));
        // Serial: the port shows what it wrote after the write, without the CR LF.
        QTest::newRow("serial") << TLinkKind::Serial
                                << QStringList{"write " + sentence + "\r\n",
                                               "echo ---> " + sentence};
        // UDP: echo first, then one datagram without line end.
        QTest::newRow("udp") << TLinkKind::Udp
                             << QStringList{"echo ---> " + sentence, "write " + sentence};
        // TCP: echo first, then the sentence with CR LF.
        QTest::newRow("tcp") << TLinkKind::Tcp
                             << QStringList{"echo ---> " + sentence, "write " + sentence + "\r\n"};
    }
    // Each row fixes both the bytes written and their order relative to the echo.
    void wireRulePerLinkKind() {
        QFETCH(TLinkKind, kind);
        QFETCH(QStringList, events);
        Fixture f(kind);
        QVERIFY(f.sender.SendRequest(TScanReq::REQ_MMSI));
        QCOMPARE(f.events, events);
        QCOMPARE(f.link.writes.size(), 1); // one write: one datagram on UDP
    }

    void nothingWithoutAnOpenLink_data() {
        QTest::addColumn<TLinkKind>("kind");
        QTest::newRow("serial") << TLinkKind::Serial;
        QTest::newRow("udp") << TLinkKind::Udp;
        QTest::newRow("tcp") << TLinkKind::Tcp;
    }
    // On a closed link, requests and raw bodies return false. SendSetting still reports ok because
    // building the body succeeded. Nothing is written or echoed either way.
    void nothingWithoutAnOpenLink() {
        QFETCH(TLinkKind, kind);
        Fixture f(kind);
        f.link.open = false;
        QVERIFY(!f.sender.SendRequest(TScanReq::REQ_GPS));
        QVERIFY(f.sender.SendSetting(TScanReq::REQ_SAVE).ok()); // built, just not sent
        QVERIFY(!f.sender.sendBody(KoraCmd::Reset()));
        QVERIFY(f.events.isEmpty());

        // A null link is refused in the same way as a closed one.
        f.sender.setLink(nullptr);
        QVERIFY(!f.sender.SendRequest(TScanReq::REQ_GPS));
        QVERIFY(f.events.isEmpty());
    }

    // Reuses the three link-kind rows.
    void goodbyeWithoutEcho_data() { nothingWithoutAnOpenLink_data(); }
    void goodbyeWithoutEcho() {
        QFETCH(TLinkKind, kind);
        Fixture f(kind);
        // The false argument suppresses the echo, leaving the write as the only event.
        QVERIFY(f.sender.sendBody(KoraCmd::DebugAdc(false), false));
        QCOMPARE(f.events.size(), 1);
        QVERIFY(f.events.first().startsWith("write $PQMR,DEBUG,ADC,0*"));
    }

    void writeFailuresAreSwallowed() {
        {
            // A failed serial write shows nothing: the port reports only what it wrote.
            Fixture f(TLinkKind::Serial);
            // On serial the write event is recorded but no echo follows it, and the send returns
            // false.
            f.link.writeSucceeds = false;
            QVERIFY(!f.sender.SendRequest(TScanReq::REQ_CPA));
            QCOMPARE(f.events.size(), 1);
            QVERIFY(f.events.first().startsWith("write "));
        }
        {
            Fixture f(TLinkKind::Udp);
            f.link.writeSucceeds = false;
            QVERIFY(!f.sender.SendRequest(TScanReq::REQ_CPA));
            QCOMPARE(f.events.size(), 2); // the echo goes before the datagram
        }
        {
            Fixture f(TLinkKind::Tcp);
            // The exception does not escape the send, which returns false. Building a setting
            // still reports ok on the same link.
            f.link.throwOnWrite = true;
            QVERIFY(!f.sender.SendRequest(TScanReq::REQ_CPA));
            QVERIFY(f.sender.SendSetting(TScanReq::REQ_CPA).ok());
        }
    }

    // The empty last field is kept, so the checksum covers the trailing comma too.
    void saisRequestKeepsItsTrailingComma() {
        Fixture f(TLinkKind::Udp);
        f.sender.SendRequest(TScanReq::REQ_SAIS);
        QCOMPARE(f.link.writes, QList<QByteArray>{frame("PQMR,GET,SAIS,")});
        QVERIFY(f.link.writes.first().startsWith("$PQMR,GET,SAIS,*"));
    }

    // These items have no body of the kind asked for. Each call returns false or a result that is
    // not ok, and nothing is written or echoed.
    void itemsWithoutABodySendNothing() {
        Fixture f(TLinkKind::Tcp);
        QVERIFY(!f.sender.SendRequest(TScanReq::REQ_REBOOT));
        QVERIFY(!f.sender.SendRequest(TScanReq::START));
        QVERIFY(!f.sender.SendRequest(TScanReq::NONE));
        QVERIFY(!f.sender.SendSetting(TScanReq::REQ_VER).ok());
        QVERIFY(!f.sender.SendSetting(TScanReq::NONE).ok());
        QVERIFY(f.events.isEmpty());
    }

    // The setting is built from the record as it is at the moment of the call.
    void settingReadsTheRecordAtCallTime() {
        // Serial link, so each write in the comparison below ends in CR LF.
        Fixture f(TLinkKind::Serial);
        f.setting.MMSI = "211234560";
        QVERIFY(f.sender.SendSetting(TScanReq::REQ_MMSI).ok());
        f.setting.MMSI = "244123456";
        QVERIFY(f.sender.SendSetting(TScanReq::REQ_MMSI).ok());
        QCOMPARE(f.link.writes, (QList<QByteArray>{frame("PQMR,SET,MMSI,211234560") + "\r\n",
                                                   frame("PQMR,SET,MMSI,244123456") + "\r\n"}));
    }

    void refusedSettingNeverReachesTheWire_data() {
        QTest::addColumn<TLinkKind>("kind");
        QTest::addColumn<TScanReq>("item");
        QTest::addColumn<QString>("reason");
        QTest::newRow("serial ship name") << TLinkKind::Serial << TScanReq::REQ_SSD
                                          << "The ship name must not contain a line break.";
        QTest::newRow("udp SSID") << TLinkKind::Udp << TScanReq::REQ_WIFIST
                                  << "The Wi-Fi network name must not contain the character '\"'.";
        QTest::newRow("tcp MMSI") << TLinkKind::Tcp << TScanReq::REQ_MMSI
                                  << "The MMSI must not contain the character '*'.";
    }
    void refusedSettingNeverReachesTheWire() {
        QFETCH(TLinkKind, kind);
        QFETCH(TScanReq, item);
        QFETCH(QString, reason);
        Fixture f(kind);
        // All three bad fields are set in every row. Each row's item reads its own field, so the
        // returned reason names that field alone.
        f.setting.ShipsName = "X\r\n$PQMR,SET,FACTORY,1";
        f.setting.WiFi_ST.sSSID = "a\",\"b";
        f.setting.MMSI = "21123456*";
        const TBodyResult result = f.sender.SendSetting(item);
        // The refusal reason is returned as text in the result, not thrown.
        QCOMPARE(result.error, reason);
        QVERIFY(f.events.isEmpty());
    }

    // The last guard: a raw body that would break the framing is not sent either.
    void unsafeRawBodiesAreNotSent_data() {
        QTest::addColumn<QString>("body");
        QTest::newRow("CR LF") << "PQMR,SET,SAVE\r\n$PQMR,SET,FACTORY,1";
        QTest::newRow("dollar") << "PQMR,SET,MMSI,$";
        QTest::newRow("bang") << "PQMR,SET,MMSI,!AIVDM";
        QTest::newRow("star") << "PQMR,SET,MMSI,1*00";
        // A NUL character inside the body.
        QTest::newRow("NUL") << QStringLiteral("PQMR") + QChar(0);
        // A character outside Latin-1 has no single-byte form on the wire.
        QTest::newRow("outside Latin-1") << QStringLiteral("AISSD,,\u0416,,,,,0,AI");
    }
    void unsafeRawBodiesAreNotSent() {
        QFETCH(QString, body);
        Fixture f(TLinkKind::Tcp);
        QVERIFY(!f.sender.sendBody(body));
        QVERIFY(f.events.isEmpty());
        // FrameSentence refuses the same bodies by returning an empty array.
        QVERIFY(FrameSentence(body).isEmpty());
    }

    // What the factory reset writes by itself.
    void frameSentence() {
        // A default record is enough to build the factory reset body.
        QCOMPARE(FrameSentence(SettingBody(TScanReq::REQ_FACTORY, TKORA_Setting{}).body),
                 frame("PQMR,SET,FACTORY,1"));
        // U+00D6 is framed as the single byte 0xD6, and the checksum covers that byte.
        QCOMPARE(FrameSentence(QStringLiteral("AISSD,,M\u00D6WE,,,,,0,AI")),
                 frame("AISSD,,M\xD6WE,,,,,0,AI"));
    }

    // Latin-1 letters go out as single bytes and the checksum covers those bytes.
    void latin1OnTheWire() {
        Fixture f(TLinkKind::Serial);
        f.setting.ShipsName = QStringLiteral("M\u00D6WE");
        QVERIFY(f.sender.SendSetting(TScanReq::REQ_SSD).ok());
        QCOMPARE(f.link.writes.size(), 1);
        const QByteArray wire = f.link.writes.first();
        QCOMPARE(wire, frame("AISSD,,M\xD6WE,,,,,0,AI") + "\r\n");
        // The CR LF is cut off before the checksum check, which expects the sentence alone.
        QVERIFY(NMEA_ChecksumOK(std::string_view(wire.constData(), std::size_t(wire.size() - 2))));
        // The echo shows the letter as text and reuses the two checksum hex digits that sit just
        // before the CR LF on the wire.
        QCOMPARE(f.events.last(), QStringLiteral("echo ---> $AISSD,,M\u00D6WE,,,,,0,AI*") +
                                      QString::fromLatin1(wire.mid(wire.size() - 4, 2)));
    }

    // Every item's request and setting over each kind: exactly one write of a good sentence
    // with the kind's line end.
    void everySentenceIsFramedForItsLink_data() { nothingWithoutAnOpenLink_data(); }
    void everySentenceIsFramedForItsLink() {
        QFETCH(TLinkKind, kind);
        Fixture f(kind);
        // Echo is turned off, so only writes are checked.
        f.sender.setEcho({});
        int sent = 0;
        // The loop breaks only after NONE has been handled, so NONE itself is also tried with both
        // calls.
        for (TScanReq item = TScanReq::START;; item = next(item)) {
            for (int setting = 0; setting < 2; ++setting) {
                f.link.writes.clear();
                // ok() alone only means the body was built, so a setting counts as written only
                // where HasSetting(item) holds. Every other attempt must leave writes empty.
                const bool written = setting ? f.sender.SendSetting(item).ok() && HasSetting(item)
                                             : f.sender.SendRequest(item);
                if (!written) {
                    QVERIFY(f.link.writes.isEmpty());
                    continue;
                }
                ++sent;
                QCOMPARE(f.link.writes.size(), 1);
                QByteArray line = f.link.writes.first();
                // UDP sends a bare sentence. The other kinds must end in exactly one CR LF, which
                // is chopped before the remaining bytes are checked.
                if (kind == TLinkKind::Udp) {
                    QVERIFY(!line.contains('\r') && !line.contains('\n'));
                } else {
                    QVERIFY(line.endsWith("\r\n"));
                    line.chop(2);
                    QVERIFY(!line.contains('\r') && !line.contains('\n'));
                }
                QVERIFY2(
                    NMEA_ChecksumOK(std::string_view(line.constData(), std::size_t(line.size()))),
                    line.constData());
            }
            if (item == TScanReq::NONE) break;
        }
        // Total request and setting sentences sent over the whole walk. It changes whenever an
        // item gains or loses a body.
        QCOMPARE(sent, 28 + 32);
    }
};

QTEST_GUILESS_MAIN(TestSentenceSender)
#include "tst_sentence_sender.moc"
