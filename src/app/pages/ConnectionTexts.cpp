#include "app/pages/ConnectionTexts.h"

#include <QStringList>

QString NextScanningText(const QString& current) {
    return current == u"scanning..." ? QStringLiteral("scanning..") : QStringLiteral("scanning...");
}

QString MainWindowCaption(const QString& version) {
    const QStringList parts = version.split(u'.');
    const QString major = parts.value(0);
    const QString minor = parts.value(1);
    return QStringLiteral("Kora / KoraS Programming Tool (v%1.%2)").arg(major, minor);
}
