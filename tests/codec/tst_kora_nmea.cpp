// kora-nmea end to end: a fixture against its golden output, and hostile input on stdin.
// Regenerate the golden file on purpose with KORA_REGENERATE_GOLDEN=1.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringDecoder>
#include <QTest>

namespace {
const QString kTool = QStringLiteral(KORA_NMEA_PATH);
const QString kGolden = QStringLiteral(KORA_GOLDEN_DIR);

QByteArray run(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(kTool, args);
    if (!p.waitForStarted()) return "not started";
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return "failed: " + p.readAllStandardError();
    return p.readAllStandardOutput();
}

// Every output line is a JSON object in valid UTF-8; returns them.
QList<QJsonObject> objects(const QByteArray& output) {
    QList<QJsonObject> out;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8.decode(output);
    if (utf8.hasError()) return {};
    for (const QByteArray& line : output.split('\n')) {
        if (line.isEmpty()) continue;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject()) return {};
        out << doc.object();
    }
    return out;
}
} // namespace

class TestKoraNmea : public QObject {
    Q_OBJECT
private slots:
    void golden() {
        const QByteArray output = run({kGolden + "/kora-nmea.nmea"});
        QFile expected(kGolden + "/kora-nmea.jsonl");
        if (qEnvironmentVariableIsSet("KORA_REGENERATE_GOLDEN")) {
            QVERIFY(expected.open(QIODevice::WriteOnly));
            expected.write(output);
            QSKIP("golden output regenerated");
        }
        QVERIFY(expected.open(QIODevice::ReadOnly));
        const QList<QByteArray> want = expected.readAll().split('\n');
        const QList<QByteArray> got = output.split('\n');
        for (qsizetype i = 0; i < qMin(want.size(), got.size()); ++i)
            QCOMPARE(got[i], want[i]);
        QCOMPARE(got.size(), want.size());
        QVERIFY(!objects(output).isEmpty());
    }

    void stdinAndFileAgree() {
        QFile fixture(kGolden + "/kora-nmea.nmea");
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QCOMPARE(run({}, fixture.readAll()), run({kGolden + "/kora-nmea.nmea"}));
    }

    void hostileInput() {
        // Binary noise, invalid UTF-8, NULs, a lone CR, an endless line, no final LF.
        QByteArray input;
        quint32 seed = 12345;
        for (int i = 0; i < 20000; ++i) {
            seed = seed * 1664525u + 1013904223u;
            input += char(seed >> 24);
        }
        input.replace('\n', 'x');
        input += "\n\xc3\x28\xa0\xa1\xf0\x28\x8c\xbc\n\r\r\n";
        input += "$" + QByteArray(300 * 1024, ',') + "\n"; // far beyond the 64 KiB cap
        input += "$PQMR,RES,LED,45*3A";                    // no LF at the end
        const QList<QJsonObject> lines = objects(run({}, input));
        QCOMPARE(lines.size(), 5);
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i]["line"].toInt(), i + 1);
        QCOMPARE(lines[0]["typ"].toString(), "nmNONE_NMEA");
        QCOMPARE(lines[1]["typ"].toString(), "nmNONE_NMEA");
        QCOMPARE(lines[2]["typ"].toString(), "nmNONE_NMEA"); // "\r\r" minus the CR before LF
        QCOMPARE(lines[3]["typ"].toString(), "nmNONE_NMEA");
        QCOMPARE(lines[3]["truncated"].toBool(), true);
        QCOMPARE(lines[4]["typ"].toString(), "nmLED");
        QCOMPARE(lines[4]["record"]["LED"].toInt(), 69);
    }

    void longFieldComesBackWhole() {
        // A field far longer than the writer's buffer, full of what JSON must escape and of
        // Latin-1 bytes, between plain runs of every length from 0 to 20 (the writer copies
        // plain bytes eight at a time): it must come back character for character.
        const char specials[] = {'"', '\\', '\x01', '\x1f', '\x7f', '\xe9', '\xff'};
        QByteArray field;
        for (int i = 0; i < 1200; ++i) {
            field += QByteArray("abcdefghijklmnopqrstu").left(i % 21);
            field += specials[i % int(sizeof specials)];
        }
        const QByteArray body = "GPTXT,01,01,02," + field;
        int sum = 0;
        for (char c : body)
            sum ^= static_cast<unsigned char>(c);
        const QByteArray line =
            "$" + body + "*" + QByteArray::number(sum, 16).toUpper().rightJustified(2, '0');
        const QList<QJsonObject> lines = objects(run({}, line + "\r\n"));
        QCOMPARE(lines.size(), 1);
        const QJsonArray fields = lines[0]["fields"].toArray();
        QCOMPARE(fields.size(), 5);
        QCOMPARE(fields[4].toString(), QString::fromLatin1(field));
    }

    void missingFile() {
        QProcess p;
        p.start(kTool, {kGolden + "/no-such-file.nmea"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(p.readAllStandardOutput().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKoraNmea)
#include "tst_kora_nmea.moc"
