#pragma once

#include <QString>

/// The connect label while discovery runs: "scanning..." becomes "scanning..", anything else
/// becomes "scanning...".
QString NextScanningText(const QString& current);

/// The main window's caption from the program version: only its first two components show
/// ("2.3.0" gives "Kora / KoraS Programming Tool (v2.3)").
QString MainWindowCaption(const QString& version);
