#pragma once

#include "app/pages/PageEdits.h"
#include "app/pages/StaticDataRules.h"

#include <QObject>

class TKoraController;
class TInformationPopup;

/// A set of the page's fields, one bit per `TStaticField`.
using TStaticFields = unsigned;
constexpr TStaticFields StaticFieldBit(TStaticField field) {
    return 1u << unsigned(field);
}
/// Every field of the page.
inline constexpr TStaticFields kAllStaticFields =
    StaticFieldBit(TStaticField::MMSI) | StaticFieldBit(TStaticField::ShipName) |
    StaticFieldBit(TStaticField::CallSign) | StaticFieldBit(TStaticField::VesselType) |
    StaticFieldBit(TStaticField::A) | StaticFieldBit(TStaticField::B) |
    StaticFieldBit(TStaticField::C) | StaticFieldBit(TStaticField::D);

/// The Basic Setup page without its widgets: what it shows after the transponder's answers,
/// when Save is possible, and what Save and the MMSI repeat do.
class TStaticDataPage : public QObject {
    Q_OBJECT
public:
    TStaticDataPage(TKoraController& controller, TInformationPopup& popup,
                    QObject* parent = nullptr);

    /// The vessel types the list offers.
    const QStringList& VesselTypes() const;
    /// What the page shows now (after the last answers and Save).
    const TStaticDataInput& Shown() const { return m_shown; }
    bool MmsiEditable() const;
    /// "OK" or "Not OK" for the MMSI of the status page.
    QString ValidMmsiText() const;
    bool SaveEnabled() const { return m_saveEnabled; }

    /// The user changed a field (`Edit_BaseInputChange`, and pasted name or call sign).
    void Edited(TStaticField field);
    /// Whether the user changed the field since the page was shown: answers leave it alone.
    bool UserChanged(TStaticField field) const { return m_edits.Held(int(field)); }
    /// A key in the ship name or the call sign (the key handlers). Returns whether the key is
    /// taken; on a refused key the field shows its error and Save is off.
    TKeyCheck TextKey(TStaticField field, int key, QStringView text,
                      Qt::KeyboardModifiers modifiers);
    /// `Button_BaseInput_SaveClick`.
    void Save(const TStaticDataInput& input);
    /// OK of the MMSI repeat pop-up; false keeps it open ("MMSI´s do not match!").
    bool RepeatOk(const QString& repeated, const TStaticDataInput& input);

signals:
    /// New values to show in `fields` (after an answer, or after Save stored name and call
    /// sign). The fields the user changed since the page was shown are never among them.
    void shownChanged(TStaticFields fields);
    void saveEnabledChanged(bool enabled);
    /// A field holds input that was refused; the page marks it and runs its shake.
    void fieldRefused(TStaticField field);
    /// The key went through or the field changed: the field's error look and shake stop.
    void fieldAccepted(TStaticField field);
    /// Open the MMSI repeat pop-up.
    void repeatMmsiRequested();

private:
    void setSaveEnabled(bool on);
    void onAnswer(int typ);
    bool programIfValid(const TStaticDataInput& input);

    TKoraController& m_controller;
    TInformationPopup& m_popup;
    TStaticDataInput m_shown;
    TPageEdits m_edits;
    bool m_saveEnabled = false;
    /// Save started a job; its end clears the fields' error look when it succeeded.
    bool m_programming = false;
};
