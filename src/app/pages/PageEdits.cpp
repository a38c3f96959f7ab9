/*
 * Tracks the fields the user edited on one page or setup tab, and whether a Save is pending. Edits
 * are forgotten on entering or leaving that page and on disconnect. KeepSave sets the controller's
 * edit flag again after the busy lock is released.
 */
#include "app/pages/PageEdits.h"

#include "app/Controller.h"

TPageEdits::TPageEdits(TKoraController& controller, TMainPage main, std::optional<TSetupTab> setup,
                       QObject* parent)
    : QObject(parent), m_controller(controller), m_main(main), m_setup(setup) {
    m_wasShown = isShown(controller.PageShown());
    // The page's read on entry fills every field again; leaving it gives up what was not saved.
    connect(&controller, &TKoraController::pageShownChanged, this, [this](const TPageShown& page) {
        const bool shown = isShown(page);
        // Moving between other pages keeps the edits; only entering or leaving this page clears
        // them.
        if (shown || m_wasShown) Clear();
        m_wasShown = shown;
    });
    connect(&controller, &TKoraController::connectionStateChanged, this, [this](int state) {
        // State 0 is taken as disconnected and forgets every edit.
        if (state == 0) Clear();
    });
}

bool TPageEdits::isShown(const TPageShown& page) const {
    // The setup tab is compared only when one was given.
    return page.main == m_main && (!m_setup || page.setup == *m_setup);
}

void TPageEdits::Mark(int field) {
    m_held.insert(field);
    m_pending = true;
    m_controller.FSettingsEditByUser = true;
}

void TPageEdits::Clear() {
    m_held.clear();
    m_pending = false;
}

bool TPageEdits::KeepSave() {
    if (!m_pending) return false;
    // A Save left pending on a page the user left is dropped rather than kept.
    if (!isShown(m_controller.PageShown())) {
        Clear();
        return false;
    }
    m_controller.FSettingsEditByUser = true;
    return true;
}
