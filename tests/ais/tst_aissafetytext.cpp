// The safety texts: the addressed one (message 12) and the broadcast one (message 14) side by
// side, from payloads worked out by hand bit by bit, so both follow one text rule and the
// addressed one also carries its destination.

#include "ais/AisCodec.h"
#include "ais/AisMessages.h"

#include <QTest>

class TstAisSafetyText : public QObject {
    Q_OBJECT

    static QString spaces(int n) { return QString(n, u' '); }

private slots:
    void decode_data() {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("decoded");
        QTest::addColumn<int>("mmsi");
        QTest::addColumn<int>("seqNo");
        QTest::addColumn<int>("dest"); // -1: broadcast
        QTest::addColumn<QString>("retransmit");
        QTest::addColumn<QString>("text");

        // 12 | repeat 0 | source 211000012 | seq 1 | dest 211555000 | retransmit 0 | spare 0 |
        // "MOB ACTIVE": 72 + 60 bits, 22 characters, no fill bits.
        QTest::newRow("12 MOB ACTIVE to own ship")
            << "<39>Jk4jL4cP=?2P13D9F5" << 12 << true << 211000012 << 1 << 211555000 << "0"
            << "MOB ACTIVE" + spaces(6);
        // Source 970012345 (an AIS-SART), seq 3, retransmit 1.
        QTest::newRow("12 from a SART, retransmitted")
            << "<>M4nfLjL4cRC1BDPD5CD" << 12 << true << 970012345 << 3 << 211555000 << "1"
            << "SART TEST" + spaces(7);
        QTest::newRow("12 only the first 16 characters")
            << "<39>Jk0jL4cPhijklmnopq123456789:" << 12 << true << 211000012 << 0 << 211555000
            << "0"
            << "0123456789ABCDEF";
        QTest::newRow("12 first character translated too")
            << "<39>Jk0jL4cP01V2t3v" << 12 << true << 211000012 << 0 << 211555000 << "0"
            << " A_B C " + spaces(9);
        QTest::newRow("12 addressing but no text")
            << "<39>Jk0jL4cP" << 12 << true << 211000012 << 0 << 211555000 << "0" << spaces(16);
        // One character short of the text's first bit: the destination is cut, not decoded.
        QTest::newRow("12 cut in the addressing")
            << "<39>Jk0jL4c" << 12 << false << 0 << 0 << 0 << ""
            << "";

        // 14 | repeat 0 | source | spare 0 | text.
        QTest::newRow("14 SART ACTIVE")
            << ">39>JkQ<59B04=@UHD" << 14 << true << 211000014 << 0 << -1 << ""
            << "SART ACTIVE" + spaces(5);
        QTest::newRow("14 MOB TEST")
            << ">>Nv;0@lt:1@E=@" << 14 << true << 972000001 << 0 << -1 << ""
            << "MOB TEST" + spaces(8);
        QTest::newRow("14 first character translated too")
            << ">39>JkP06H;h?p" << 14 << true << 211000014 << 0 << -1 << ""
            << " A_B C " + spaces(9);
        QTest::newRow("14 no text")
            << ">39>JkP" << 14 << true << 211000014 << 0 << -1 << "" << spaces(16);
    }
    void decode() {
        QFETCH(QString, payload);
        QFETCH(int, type);
        QFETCH(bool, decoded);
        QFETCH(int, mmsi);
        QFETCH(int, seqNo);
        QFETCH(int, dest);
        QFETCH(QString, retransmit);
        QFETCH(QString, text);
        const QByteArray bytes = payload.toLatin1();
        const std::string_view p(bytes.constData(), std::size_t(bytes.size()));
        if (p.size() > 7) QCOMPARE(AIS_GetMsgType(p), type);
        if (type == 12) {
            TAIS_Msg12 r;
            QCOMPARE(AIS_DecodeMsg12(p, r), decoded);
            QCOMPARE(r.iMMSI, mmsi);
            QCOMPARE(r.iSeqNo, seqNo);
            QCOMPARE(r.iDestMMSI, dest);
            QCOMPARE(r.sRetransmit, retransmit);
            QCOMPARE(r.sSRM_Text, text);
        } else {
            TAIS_Msg14 r;
            QCOMPARE(AIS_DecodeMsg14(p, r), decoded);
            QCOMPARE(r.iMMSI, mmsi);
            QCOMPARE(r.sSRM_Text, text);
        }
    }

    // The messenger's history asks for the whole text: nothing cut at 16 characters, no padding.
    void wholeTextForTheHistory() {
        const std::string_view longText = "<39>Jk0jL4cPhijklmnopq123456789:";
        TAIS_Msg12 r12;
        QVERIFY(AIS_DecodeMsg12Whole(longText, r12));
        QCOMPARE(r12.sSRM_Text, QStringLiteral("0123456789ABCDEFGHIJ"));
        QVERIFY(AIS_DecodeMsg12Whole("<>M4nfLjL4cRC1BDPD5CD", r12));
        QCOMPARE(r12.sSRM_Text, QStringLiteral("SART TEST"));
        TAIS_Msg14 r14;
        QVERIFY(AIS_DecodeMsg14Whole(">39>JkQ<59B04=@UHD", r14));
        QCOMPARE(r14.sSRM_Text, QStringLiteral("SART ACTIVE"));
    }

    // The summary decoder leaves message 12 alone: it is no target data, and the store's intake
    // must not change.
    void summaryLeavesAddressedTextOut() {
        TAIS_ShipMsg s;
        AIS_Decode("<39>Jk4jL4cP=?2P13D9F5", s);
        QCOMPARE(int(s.iMsgID), 0);
    }
};

QTEST_APPLESS_MAIN(TstAisSafetyText)
#include "tst_aissafetytext.moc"
