#pragma once

#include <QString>

class QWidget;

/// The named styles of the pages ("editstyle", "editstyle_Error", "numberboxstyle",
/// "numberboxstyle_Error", "tabitemstyle", "tabitemstyle_Active"): a dynamic property that the
/// window's style sheet selects on. Setting it re-polishes the control.
void SetStyleName(QWidget* widget, const QString& name);
QString StyleName(const QWidget* widget);

/// Any other property the style sheet selects on (tone, active), with the re-polish.
void SetStyleProperty(QWidget* widget, const char* name, const QVariant& value);

/// The short sideways shake of a field whose input was refused (0.2 s). A second call while it
/// runs restarts it; `StopShake` ends it and puts the field back.
void Shake(QWidget* widget);
void StopShake(QWidget* widget);
