#pragma once

#include <QString>
#include <functional>

class QApplication;
class QWidget;

/// The window's look for the whole application: the Fusion style, a light palette of the
/// style sheet's own colours (a dark desktop palette would otherwise show through wherever the
/// sheet leaves a colour to the palette) and the style sheet.
void ApplyWindowLook(QApplication& app);

/// The named styles of the pages ("editstyle", "editstyle_Error", "numberboxstyle",
/// "numberboxstyle_Error", "tabitemstyle", "tabitemstyle_Active"): a dynamic property that the
/// window's style sheet selects on. Setting it re-polishes the control.
void SetStyleName(QWidget* widget, const QString& name);
QString StyleName(const QWidget* widget);

/// Any other property the style sheet selects on (tone, active), with the re-polish.
void SetStyleProperty(QWidget* widget, const char* name, const QVariant& value);

/// The short sideways shake of a field whose input was refused (0.2 s). A second call while it
/// runs restarts it; `StopShake` ends it and puts the field back. The refusal is also said in
/// words, as the field's accessible description (`reason`, or that the input is not allowed),
/// until `StopShake` takes it back.
void Shake(QWidget* widget, const QString& reason = {});
void StopShake(QWidget* widget);

/// Runs a form's retranslation (`ui->retranslateUi`) under `root`. A form sets every text it
/// declares, the empty ones too: a label or button the view fills from code (a value, a state)
/// would come out blank, so whatever the retranslation blanks gets its text back. The view puts
/// its own words in again afterwards.
void RetranslateForm(QWidget* root, const std::function<void()>& retranslate);
