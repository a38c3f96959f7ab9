/*
 * Finds the separate firmware updater program and starts it detached, so it runs on its own beside
 * the tool. The lookup tries every name beside the given directory before trying any name on the
 * PATH. The start function turns each failure into a translated message for the user and returns
 * empty text on success.
 */
#include "app/pages/FirmwareUpdater.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Both passes try these names in this order, and the first one found wins.
const QStringList kNames = {QStringLiteral("KORA_Update"), QStringLiteral("kora-update")};

} // namespace

QString FindFirmwareUpdater(const QString& applicationDir) {
    for (const QString& name : kNames) {
        const QString beside =
            QStandardPaths::findExecutable(name, {QDir(applicationDir).absolutePath()});
        if (!beside.isEmpty()) return beside;
    }
    for (const QString& name : kNames) {
        const QString onPath = QStandardPaths::findExecutable(name);
        if (!onPath.isEmpty()) return onPath;
    }
    return {};
}

QString StartFirmwareUpdater(const QString& applicationDir) {
    const QString program = FindFirmwareUpdater(applicationDir);
    if (program.isEmpty())
        return QCoreApplication::translate("FirmwareUpdater",
                                           "The firmware updater KORA_Update is not installed: it "
                                           "was found neither beside the Kora Tool nor on the "
                                           "PATH.");
    // The updater's own directory becomes its working directory. startDetached returns false when
    // the process cannot be launched.
    if (!QProcess::startDetached(program, {}, QFileInfo(program).absolutePath()))
        return QCoreApplication::translate("FirmwareUpdater",
                                           "The firmware updater %1 could not be started.")
            .arg(program);
    return {};
}
