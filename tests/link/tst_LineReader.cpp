// The glue between a link and its framer: lines come out one at a time, in order, with the
// framing of the link's kind; a receiver that closes the link stops the rest of that read.
#include "link/LineReader.h"
#include "link/Link.h"

#include <QSignalSpy>
#include <QTest>

// Lets TLinkKind be used as a QTest data column.
Q_DECLARE_METATYPE(TLinkKind)

namespace {

/// A link the test drives by hand.
class ScriptedLink : public Link {
public:
    // The link starts closed; open() and close() drive its signals by hand.
    explicit ScriptedLink(TLinkKind kind) : m_kind(kind) {}
    TLinkKind kind() const override { return m_kind; }
    bool isOpen() const override { return m_open; }
    // Succeeds only while open; the bytes themselves are not kept.
    bool writeBytes(const QByteArray&) override { return m_open; }
    // The guard makes a second close() emit nothing, so closed fires once per open.
    void close() override {
        if (!m_open) return;
        m_open = false;
        emit closed();
    }
    void open() {
        m_open = true;
        emit opened();
    }
    // Emits whether or not the link is open, so a test can deliver bytes after close().
    void receive(const QByteArray& bytes) { emit bytesReceived(bytes); }

private:
    TLinkKind m_kind;
    bool m_open = false;
};

// Collects the first argument of every captured lineReceived signal.
QList<QByteArray> linesOf(const QSignalSpy& spy) {
    QList<QByteArray> lines;
    for (const QList<QVariant>& args : spy)
        lines.append(args.at(0).toByteArray());
    return lines;
}

} // namespace

class TestLineReader : public QObject {
    Q_OBJECT
private slots:
    void framingByKind_data();
    void framingByKind();
    void receiverClosingStopsTheRead();
    void openingStartsEmpty();
    void lastReadOfALostLinkCounts();
    void overlongLinesCounted();
};

void TestLineReader::framingByKind_data() {
    QTest::addColumn<TLinkKind>("kind");
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QList<QByteArray>>("lines");

    // The same three reads go through each kind; only the framing differs.
    const QList<QByteArray> reads{"$A*00\r\n$B", "*01\n$C*02\r\n", "x$D*03\r\n\r\n"};
    // On serial "\n" alone is content, so "$B*01\n$C*02" is one line, the final empty line is
    // dropped and the leading "x" is kept.
    QTest::newRow("serial: CR LF only")
        << TLinkKind::Serial << reads << QList<QByteArray>{"$A*00", "$B*01\n$C*02", "x$D*03"};
    QTest::newRow("TCP: LF, empty line kept")
        << TLinkKind::Tcp << reads << QList<QByteArray>{"$A*00", "$B*01", "$C*02", "x$D*03", ""};
    // Each read is its own datagram: "$B" is dropped at the end of the first, and the junk before
    // "$C" and before "$D" is skipped.
    QTest::newRow("UDP: each read a datagram")
        << TLinkKind::Udp << reads << QList<QByteArray>{"$A*00", "$C*02", "$D*03"};
}

void TestLineReader::framingByKind() {
    QFETCH(TLinkKind, kind);
    QFETCH(QList<QByteArray>, reads);
    ScriptedLink link(kind);
    LineReader reader(link);
    QSignalSpy lines(&reader, &LineReader::lineReceived);
    link.open();
    for (const QByteArray& r : reads)
        link.receive(r);
    QTEST(linesOf(lines), "lines");
}

void TestLineReader::receiverClosingStopsTheRead() {
    ScriptedLink link(TLinkKind::Serial);
    LineReader reader(link);
    QList<QByteArray> seen;
    // The receiver closes the link from inside the slot while the reader is still working through
    // the same read.
    connect(&reader, &LineReader::lineReceived, &link, [&](const QByteArray& line) {
        seen.append(line);
        if (line == "$STOP*00") link.close();
    });
    link.open();
    link.receive("$A*00\r\n$STOP*00\r\n$LOST*00\r\n$PART");
    // "$LOST*00" is never emitted even though it is complete, and "$PART" is not kept.
    QCOMPARE(seen, (QList<QByteArray>{"$A*00", "$STOP*00"}));
    link.open();
    // Since "$PART" was dropped, the tail of the next read comes out alone as "IAL*00".
    link.receive("IAL*00\r\n$B*01\r\n"); // nothing of the earlier read comes back
    QCOMPARE(seen, (QList<QByteArray>{"$A*00", "$STOP*00", "IAL*00", "$B*01"}));
}

// The partial "$HALF" from the first session must not be joined to the first line after reopening.
void TestLineReader::openingStartsEmpty() {
    ScriptedLink link(TLinkKind::Tcp);
    LineReader reader(link);
    QSignalSpy lines(&reader, &LineReader::lineReceived);
    link.open();
    link.receive("$HALF");
    link.close();
    link.open();
    link.receive("$NEW*00\r\n");
    QCOMPARE(linesOf(lines), QList<QByteArray>{"$NEW*00"});
}

void TestLineReader::lastReadOfALostLinkCounts() {
    // A lost link passes its last bytes on after it has stopped being open.
    ScriptedLink link(TLinkKind::Tcp);
    LineReader reader(link);
    QSignalSpy lines(&reader, &LineReader::lineReceived);
    link.open();
    link.close();
    // Bytes that arrive after close() are still framed and emitted.
    link.receive("$A*00\r\n$B*01\r\n");
    QCOMPARE(linesOf(lines), (QList<QByteArray>{"$A*00", "$B*01"}));
}

void TestLineReader::overlongLinesCounted() {
    ScriptedLink link(TLinkKind::Serial);
    LineReader reader(link);
    QSignalSpy lines(&reader, &LineReader::lineReceived);
    link.open();
    // 3000 bytes exceed the serial framer's default limit, so that line is counted and only
    // "$OK*00" comes out.
    link.receive(QByteArray(3000, 'x') + "\r\n$OK*00\r\n");
    QCOMPARE(linesOf(lines), QList<QByteArray>{"$OK*00"});
    QCOMPARE(reader.discardedLines(), std::size_t(1));
}

QTEST_GUILESS_MAIN(TestLineReader)
#include "tst_LineReader.moc"
