/*
 * Finds the processes that hold a device file open. The device path is resolved to its real file,
 * then every numeric entry of /proc is walked on Linux, and each link in its fd directory is
 * compared with that file. A match adds the process's comm name and its id to the list. On other
 * systems the list is always empty.
 */
#include "link/PortUsers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

QStringList ProgramsUsingDevice(const QString& devicePath) {
    QStringList programs;
#ifdef Q_OS_LINUX
    // A link such as one in /dev/serial/by-id is resolved, because fd links name the real device;
    // a path that does not exist gives an empty text, and so an empty result.
    const QString target = QFileInfo(devicePath).canonicalFilePath();
    if (target.isEmpty()) return programs;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Only entries whose whole name parses as a number are processes; other entries are
        // skipped.
        bool numeric = false;
        pid.toLongLong(&numeric);
        if (!numeric) continue;
        // Every open file of the process is a link in fd/; a process we may not look into lists
        // nothing.
        const QDir fds(proc.filePath(pid + QStringLiteral("/fd")));
        const auto links =
            fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        const bool holds = std::any_of(links.begin(), links.end(), [&](const QFileInfo& fd) {
            return fd.symLinkTarget() == target;
        });
        if (!holds) continue;
        QFile comm(proc.filePath(pid + QStringLiteral("/comm")));
        QString name = comm.open(QIODevice::ReadOnly)
                           ? QString::fromLocal8Bit(comm.readAll()).trimmed()
                           : QString();
        // A process whose name cannot be read is still listed, under a generic translated name.
        if (name.isEmpty()) name = QCoreApplication::translate("PortUsers", "a program");
        programs.append(name + QStringLiteral(" (") + pid + u')');
    }
#else
    Q_UNUSED(devicePath)
#endif
    return programs;
}
