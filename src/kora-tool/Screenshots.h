#pragma once

#include <QSize>
#include <QString>

class TMainForm;

/// Walks every page, tab and pop-up of the window against the simulated transponder and writes
/// one PNG of each into a folder: pictures for the README and for review without a display.
namespace TScreenshots {
/// Shows the window, connects, walks, writes, closes. Runs the event loop until done; returns
/// whether every picture was written. `size` is the window's size (the smallest window shows
/// what the pages do when squeezed).
bool Run(TMainForm& window, const QString& directory, QSize size = QSize(1040, 720));
} // namespace TScreenshots
