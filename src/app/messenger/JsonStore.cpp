/*
 * Loads and saves the messenger's small JSON files, each marked by a "format" string. Load sorts a
 * file into missing, loaded or damaged, and moves a damaged file aside with KeepAside, so a later
 * Save starts a fresh file without destroying the old one. Save stamps the format key and writes
 * through QSaveFile.
 */
#include "app/messenger/JsonStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSaveFile>

namespace JsonStore {

namespace {

// Names the copy after the current UTC second. If that name is taken, "-2", "-3" and so on are
// appended, e.g. "<path>.damaged-<stamp>-2". Returns an empty string when the rename fails.
QString KeepAside(const QString& path) {
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    return QFile::rename(path, aside) ? aside : QString();
}

} // namespace

TLoadResult Load(const QString& path, const QString& format) {
    TLoadResult r;
    QFile file(path);
    // A missing file keeps the default state Missing, with an empty document and no error.
    if (!file.exists()) return r;
    if (!file.open(QIODevice::ReadOnly)) {
        // Unreadable is not damaged: leave it where it is, the next save may still fail loudly.
        r.state = TLoad::Damaged;
        r.error = file.errorString();
        return r;
    }
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parse);
    file.close();
    if (parse.error != QJsonParseError::NoError)
        r.error = parse.errorString();
    else if (!doc.isObject())
        r.error = QCoreApplication::translate("JsonStore", "not a JSON object");
    else if (doc.object().value(QStringLiteral("format")).toString() != format)
        r.error = QCoreApplication::translate("JsonStore", "not a %1 file").arg(format);
    if (r.error.isEmpty()) {
        r.state = TLoad::Loaded;
        r.doc = doc;
        return r;
    }
    r.state = TLoad::Damaged;
    r.keptAs = KeepAside(path);
    return r;
}

bool Save(const QString& path, const QString& format, QJsonObject doc, QString* error) {
    // Inserted before writing, so any "format" key already in doc is overwritten with `format`.
    doc.insert(QStringLiteral("format"), format);
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QCoreApplication::translate("JsonStore", "cannot create the folder %1")
                         .arg(info.absolutePath());
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(doc).toJson(QJsonDocument::Indented)) < 0 || !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace JsonStore
