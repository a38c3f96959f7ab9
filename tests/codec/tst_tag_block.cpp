// Tag blocks before sentences: the receive-time block the recorder writes, and cutting a block
// off a line as the replay and kora-nmea do (checksum, the time field, lines without a block).

#include "codec/TagBlock.h"

#include <QTest>

// The four slots are declared here and defined out of line below. QTest runs each _data slot
// before its partner.
class TstTagBlock : public QObject {
    Q_OBJECT
private slots:
    void receiveTime_data();
    void receiveTime();
    void split_data();
    void split();
};

// Blocks are wrapped in backslashes and have the form c:<seconds>*hh. Seconds are written without
// padding, so epoch 0 gives the single digit "0".
void TstTagBlock::receiveTime_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QByteArray>("block");
    // Checksums worked out apart from the code (exclusive-or of "c:..." in a script).
    QTest::newRow("2023") << qint64(1700000000) << QByteArray("\\c:1700000000*5F\\");
    QTest::newRow("epoch, one digit") << qint64(0) << QByteArray("\\c:0*69\\");
    QTest::newRow("2025") << qint64(1765637820) << QByteArray("\\c:1765637820*54\\");
}

// Round trip: the written block is prefixed to a VDM sentence and cut off again. It must be found,
// its checksum must match, and the time must equal the input.
void TstTagBlock::receiveTime() {
    QFETCH(qint64, seconds);
    QFETCH(QByteArray, block);
    const QByteArray framed = TagBlock_ReceiveTime(seconds);
    QCOMPARE(framed, block);
    // What is written reads back as a valid block with the same time.
    const QByteArray line = framed + "!AIVDM,1,1,,A,13u?etPv2;0n:dDPwUM1U1Cb069D,0*24";
    const TTagBlockLine split = TagBlock_Split(line.toStdString());
    QVERIFY(split.hasBlock);
    QVERIFY(split.checksumOk);
    QCOMPARE(split.unixTime.value_or(-1), seconds);
}

// A time of -1 stands for an empty optional. A wrong, lower-case or missing checksum only clears
// checksumOk, and the time is still read. A non-numeric or negative time gives none. Without a
// closing backslash there is no block, and the whole line is the sentence.
void TstTagBlock::split_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("hasBlock");
    QTest::addColumn<bool>("checksumOk");
    QTest::addColumn<qint64>("time"); // -1: none
    QTest::addColumn<QByteArray>("sentence");
    // The sentence's "*00" is passed through unchanged while checksumOk can still be true, so
    // checksumOk refers to the block alone.
    const QByteArray vdm = "!AIVDM,1,1,,B,CCC,0*00";
    QTest::newRow("receive time") << "\\c:1700000000*5F\\" + vdm << true << true
                                  << qint64(1700000000) << vdm;
    QTest::newRow("source and time")
        << "\\s:base,c:1700000002*2D\\" + vdm << true << true << qint64(1700000002) << vdm;
    QTest::newRow("wrong checksum keeps the time")
        << "\\c:1700000000*00\\" + vdm << true << false << qint64(1700000000) << vdm;
    QTest::newRow("lower-case checksum")
        << "\\s:base,c:1700000002*2d\\" + vdm << true << false << qint64(1700000002) << vdm;
    QTest::newRow("no checksum") << "\\c:5\\" + vdm << true << false << qint64(5) << vdm;
    QTest::newRow("no time field") << "\\s:base*00\\" + vdm << true << false << qint64(-1) << vdm;
    QTest::newRow("time not a number")
        << "\\c:17a*00\\" + vdm << true << false << qint64(-1) << vdm;
    QTest::newRow("negative time") << "\\c:-5*00\\" + vdm << true << false << qint64(-1) << vdm;
    QTest::newRow("no block") << vdm << false << false << qint64(-1) << vdm;
    QTest::newRow("unclosed block is the line")
        << "\\c:1700000000*5F" + vdm << false << false << qint64(-1) << "\\c:1700000000*5F" + vdm;
    // A block with nothing after it is valid and leaves an empty sentence.
    QTest::newRow("block alone") << QByteArray("\\c:0*69\\") << true << true << qint64(0)
                                 << QByteArray();
    QTest::newRow("empty line") << QByteArray() << false << false << qint64(-1) << QByteArray();
}

void TstTagBlock::split() {
    QFETCH(QByteArray, line);
    QFETCH(bool, hasBlock);
    QFETCH(bool, checksumOk);
    QFETCH(qint64, time);
    QFETCH(QByteArray, sentence);
    // The text is held in a named local because split.sentence is a view into it and must stay
    // valid through the comparisons.
    const std::string text = line.toStdString();
    const TTagBlockLine split = TagBlock_Split(text);
    QCOMPARE(split.hasBlock, hasBlock);
    QCOMPARE(split.checksumOk, checksumOk);
    QCOMPARE(split.unixTime.value_or(-1), time);
    QCOMPARE(QByteArray(split.sentence.data(), qsizetype(split.sentence.size())), sentence);
}

// TagBlock needs no Qt application object, so no QCoreApplication is created.
QTEST_APPLESS_MAIN(TstTagBlock)
#include "tst_tag_block.moc"
