#pragma once

#include <QString>
#include <QStringList>

/// The firmware updater is a program of its own. It is looked up beside the tool's executable
/// first, then on the PATH; the result is its full path, or empty when it is not installed.
QString FindFirmwareUpdater(const QString& applicationDir);

/// Starts the updater detached from the tool. Returns an empty text, or what the user is told.
QString StartFirmwareUpdater(const QString& applicationDir);
