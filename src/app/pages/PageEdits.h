#pragma once

#include "app/PageShown.h"

#include <QObject>
#include <QSet>
#include <optional>

class TKoraController;

/// What the user changed on one page since the window showed it. A page that reads the unit on
/// entry asks it before it shows an answer: a field the user changed keeps the user's value, so
/// an answer that arrives late (a retried read, a slow link) never puts the old value back.
/// It also keeps Save as the user's edit set it when a read ends, since the end of every
/// sequencer job releases the busy lock, and that clears the window's edit flag.
///
/// Fields are the page's own numbers. Entering or leaving the page, a disconnect and
/// programming the page's values forget every edit.
class TPageEdits : public QObject {
    Q_OBJECT
public:
    TPageEdits(TKoraController& controller, TMainPage main,
               std::optional<TSetupTab> setup = std::nullopt, QObject* parent = nullptr);

    /// The user changed `field`: answers leave it alone, Save waits for it.
    void Mark(int field);
    /// Nothing waits for Save any more (a refused key, a Save click); the fields the user
    /// changed stay the user's.
    void Withdraw() { m_pending = false; }
    /// Programming took the page's values: answers show the unit's values again.
    void Clear();

    bool Held(int field) const { return m_held.contains(field); }
    bool Pending() const { return m_pending; }

    /// The busy lock was released: true when an edit of this page still waits for Save. The
    /// window's edit flag is then set again for it.
    bool KeepSave();

private:
    bool isShown(const TPageShown& page) const;

    TKoraController& m_controller;
    TMainPage m_main;
    std::optional<TSetupTab> m_setup;
    QSet<int> m_held;
    bool m_pending = false;
    bool m_wasShown = false;
};
