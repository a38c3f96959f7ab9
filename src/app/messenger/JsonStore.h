#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

/// The small JSON files the messenger keeps in the user's configuration folder. Writes are
/// atomic (a new file replaces the old one only once it is complete); a file that cannot be read
/// as JSON is renamed aside, never overwritten, and the caller is told where it went.
namespace JsonStore {

enum class TLoad { Loaded, Missing, Damaged };

struct TLoadResult {
    TLoad state = TLoad::Missing;
    QJsonDocument doc;
    /// For a damaged file: where it was moved ("" when even the move failed) and why.
    QString keptAs;
    QString error;
};

/// Reads `path`. A file that is not a JSON object, or whose "format" is not `format`, counts as
/// damaged and is moved to "<path>.damaged-<UTC time>" (or left in place when that fails).
TLoadResult Load(const QString& path, const QString& format);

/// Writes `doc` (an object to which "format" is added) atomically. False with `error` set when
/// the folder cannot be made or the file not written; the old file then stays as it was.
bool Save(const QString& path, const QString& format, QJsonObject doc, QString* error);

} // namespace JsonStore
