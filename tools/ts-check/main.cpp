// kora-ts-check FILE.ts...: fails (exit 1) when a text of the window has no German translation,
// or a translation lost a placeholder. The build runs it on a copy of each translation file that
// lupdate has just brought up to date with the source, so a new text without a translation fails
// the build.
#include "TsCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList files = app.arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: kora-ts-check FILE.ts...\n");
        return 2;
    }
    int failures = 0;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot read\n", qPrintable(path));
            return 2;
        }
        const TTsProblems found = CheckTranslations(file.readAll());
        if (!found.xmlError.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(found.xmlError));
            ++failures;
        }
        for (const QString& problem : found.problems)
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(problem));
        failures += static_cast<int>(found.problems.size());
    }
    if (failures) {
        std::fprintf(stderr, "%d text(s) without a proper German translation: translate them in "
                             "translations/de/*.ts (scripts/lupdate.sh adds new texts there; configure with "
                             "-DKORA_TRANSLATION_CHECK=OFF to build without this check while "
                             "translating)\n",
                     failures);
        return 1;
    }
    return 0;
}
