// The manual pages against the programs: every option a program's --help names is described in
// its page, the page describes no option the program does not know, and groff reads the page
// without a warning. A new option without a line in the manual fails here.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

namespace {

/// The long and short options a text names ("--serial", "-h"), in a set.
QSet<QString> optionsIn(const QString& text) {
    static const QRegularExpression option(
        QStringLiteral(R"((?<![\w\-/.])(--?[a-z][a-z0-9]*(?:-[a-z0-9]+)*))"));
    QSet<QString> found;
    auto it = option.globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured(1));
    return found;
}

/// The page's text with roff's escaped hyphens and font changes taken out.
QString plainPage(const QByteArray& roff) {
    QString text = QString::fromUtf8(roff);
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    static const QRegularExpression font(QStringLiteral(R"(\\f[BIRP])"));
    text.remove(font);
    return text;
}

/// The options the page sets in bold as names (".B", ".BR", ".BI", ".RB" lines): those it
/// describes, not those its prose mentions (like usermod's -aG).
QSet<QString> optionsNamed(const QString& page) {
    QString named;
    for (const QString& line : page.split(u'\n'))
        if (line.startsWith(u".B") || line.startsWith(u".RB")) named += line + u'\n';
    return optionsIn(named);
}

QStringList sorted(const QSet<QString>& set) {
    QStringList list(set.begin(), set.end());
    list.sort();
    return list;
}

} // namespace

class TestManPages : public QObject {
    Q_OBJECT
private slots:
    void pageMatchesHelp_data();
    void pageMatchesHelp();
};

void TestManPages::pageMatchesHelp_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("page");
    const QString man = QStringLiteral(KORA_MAN_DIR);
#ifdef KORA_TOOL_PATH
    QTest::newRow("kora-tool") << KORA_TOOL_PATH << man + "/kora-tool.1";
#endif
    QTest::newRow("kora-ctl") << KORA_CTL_PATH << man + "/kora-ctl.1";
    QTest::newRow("kora-nmea") << KORA_NMEA_PATH << man + "/kora-nmea.1";
    QTest::newRow("kora-sim") << KORA_SIM_PATH << man + "/kora-sim.1";
}

void TestManPages::pageMatchesHelp() {
    QFETCH(QString, program);
    QFETCH(QString, page);

    QProcess help;
    help.start(program, {QStringLiteral("--help")});
    QVERIFY2(help.waitForFinished(30000), qPrintable(program + " --help did not end"));
    // kora-ctl prints its usage on stderr, the others on stdout.
    const QString helpText =
        QString::fromLocal8Bit(help.readAllStandardOutput() + help.readAllStandardError());
    QVERIFY2(helpText.contains(u"--"), qPrintable(helpText));

    QFile file(page);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(page));
    const QByteArray roff = file.readAll();
    const QString pageText = plainPage(roff);

    const QSet<QString> inHelp = optionsIn(helpText);
    const QSet<QString> missing = inHelp - optionsIn(pageText);
    QVERIFY2(missing.isEmpty(), qPrintable("not in " + page + ": " + sorted(missing).join(u' ')));
    // Every program takes -h and --help, whether its usage says so or not.
    const QSet<QString> unknown = optionsNamed(pageText) - inHelp -
                                  QSet<QString>{QStringLiteral("-h"), QStringLiteral("--help")};
    QVERIFY2(unknown.isEmpty(), qPrintable(page + " describes options --help does not name: " +
                                           sorted(unknown).join(u' ')));

    const QString groff = QStandardPaths::findExecutable(QStringLiteral("groff"));
    if (groff.isEmpty()) QSKIP("groff is not installed: the page's syntax is not checked");
    QProcess check;
    check.start(groff, {"-man", "-ww", "-z", "-Tutf8", page});
    QVERIFY(check.waitForFinished(30000));
    const QString warnings = QString::fromLocal8Bit(check.readAllStandardError());
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
    QCOMPARE(check.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestManPages)
#include "tst_man_pages.moc"
