#pragma once

#include <QString>

/// The controller's pop-up texts that others recognise (the pop-up's follow-up questions), as the
/// window shows them: in the window's language.
namespace ControllerTexts {

/// The end of a programming job.
QString ProgrammingSucceeded();
QString ProgrammingFailed();

} // namespace ControllerTexts
