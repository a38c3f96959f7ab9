#pragma once

// The CPA and Anchor tabs without their widgets.

#include "app/pages/AlarmRules.h"
#include "app/pages/PageEdits.h"
#include "codec/ScanReq.h"

#include <QObject>
#include <QString>

class TKoraController;
class TInformationPopup;

/// The switch, its state label and the status bar mark of an alarm.
struct TAlarmView {
    TAlarmState state = TAlarmState::NotActive;
    bool switchOn = false;
    bool switchEnabled = true;
    bool known = false; ///< the transponder reported the alarm since start-up
    bool operator==(const TAlarmView&) const = default;
};

/// A number box of these tabs.
enum class TAlarmField { None, Cpa, Tcpa, Radius };

/// What the rejected key or the failed check says above the boxes ("Attention:" and the hint).
struct TInputHint {
    bool visible = false;
    QString text;
};

/// Shared by both tabs: the controller, the pop-up, Save's state, the key filter with its hint.
class TAlarmPageBase : public QObject {
    Q_OBJECT
public:
    TAlarmPageBase(TKoraController& controller, TInformationPopup& popup, TSetupTab tab,
                   QObject* parent);

    const TAlarmView& Alarm() const { return m_alarm; }
    bool SaveEnabled() const { return m_saveEnabled; }
    const TInputHint& Hint() const { return m_hint; }

    /// A key in a number box; returns whether the key is taken.
    TKeyCheck NumberKey(TAlarmField field, int key, QStringView text,
                        Qt::KeyboardModifiers modifiers);
    /// The value of a number box changed by the user (typed, stepped or the mouse wheel).
    void Edited(TAlarmField field);
    /// Whether the user changed the box since the tab was shown: answers leave it alone.
    bool UserChanged(TAlarmField field) const { return m_edits.Held(int(field)); }

signals:
    void shownChanged();
    void saveEnabledChanged(bool enabled);
    void hintChanged();
    void fieldRefused(TAlarmField field);
    void fieldAccepted(TAlarmField field);
    /// The alarm is on (by setting or hardware switch) or off: the status bar mark.
    void markChanged(const QString& text, bool on);

protected:
    virtual QString keyHint(TAlarmField field) const = 0;
    void setSaveEnabled(bool on);
    void setHint(bool visible, const QString& text = {});
    void showAlarm(bool swEnabled, bool hwEnabled);
    bool readingOut() const;
    /// Programs the tab's job with the busy lock; the answers then show what the unit took.
    void program(TScanReq item, int firstTickMs);

    TKoraController& m_controller;
    TInformationPopup& m_popup;
    TPageEdits m_edits;
    TAlarmView m_alarm;
    TInputHint m_hint;
    bool m_saveEnabled = false;
    /// The switch was clicked: the next programming also flips the alarm.
    bool m_switchToggled = false;
};

/// What the CPA tab's boxes hold, as text.
struct TCpaInput {
    QString cpaMeters;
    QString tcpaMinutes;
};

class TCpaPage : public TAlarmPageBase {
    Q_OBJECT
public:
    TCpaPage(TKoraController& controller, TInformationPopup& popup, QObject* parent = nullptr);

    /// The boxes as the last answer filled them.
    const TCpaInput& Shown() const { return m_shown; }

    /// `Rectangle_SetupCPA_Activate_SwitchOverlayClick`.
    void SwitchClicked(const TCpaInput& input);
    /// `Button_SetupCPA_SaveClick`.
    void Save(const TCpaInput& input);

protected:
    QString keyHint(TAlarmField field) const override;

private:
    void onAnswer(int typ);
    bool validate(const TCpaInput& input);

    TCpaInput m_shown;
};

class TAnchorPage : public TAlarmPageBase {
    Q_OBJECT
public:
    TAnchorPage(TKoraController& controller, TInformationPopup& popup, QObject* parent = nullptr);

    const QString& RadiusShown() const { return m_radius; }
    /// "( 1640 feet )", empty after a refused radius.
    const QString& FeetText() const { return m_feet; }

    /// `Rectangle_SetupAnchor_Activate_SwitchOverlayClick`.
    void SwitchClicked(const QString& radius);
    /// `Button_SetupAnchor_SaveClick`.
    void Save(const QString& radius);

protected:
    QString keyHint(TAlarmField field) const override;

private:
    void onAnswer(int typ);
    /// Stores a good radius; otherwise says what is wrong and returns false.
    bool storeRadius(const QString& radius, const QString& message);

    QString m_radius;
    QString m_feet;
};
