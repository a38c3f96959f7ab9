// The forms of the Setup and Diagnostics tabs, each bound to its page object: one place, so
// that a new tab is one line here.

#include "views/MainForm.h"
#include "views/PlaceholderPages.h"

void TMainForm::CreateTabs() {
}
