#pragma once

#include <QString>
#include <QStringList>

/// The programs that hold a device file open, as "name (process id)", where the system tells:
/// on Linux from /proc (only the processes this user may look into); elsewhere nothing.
QStringList ProgramsUsingDevice(const QString& devicePath);
