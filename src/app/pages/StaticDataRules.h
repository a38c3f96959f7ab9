#pragma once

// The rules of the Basic Setup page without any widget: what a key or a text may be, and how the
// page's input becomes the settings record.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <Qt>

struct TKORA_Setting;

/// True when the text is decimal digits only, or two groups of digits joined by exactly one "."
/// or "," (either group may be empty). Digits are all characters of the Unicode number
/// categories. An empty text is false.
bool IsNumberText(QStringView text);

/// The look an edit gets after a key.
enum class TEditStyle { Unchanged, Normal, Error };

struct TKeyCheck {
    bool accepted = true;
    TEditStyle style = TEditStyle::Unchanged;

    bool operator==(const TKeyCheck&) const = default;
};

/// The key filter of the ship name and the call sign. `key` is the Qt key code, `text` what the
/// key types (empty for keys that type nothing). A character is accepted only when the sentence
/// that carries the field can carry it, so nothing typed here is refused later at Save.
TKeyCheck CheckTextKey(int key, QStringView text, Qt::KeyboardModifiers modifiers);

/// The fields of the page whose input can be wrong.
enum class TStaticField { None, MMSI, ShipName, CallSign, VesselType, A, B, C, D };

/// What the page shows, as text.
struct TStaticDataInput {
    QString mmsi;
    QString shipName;
    QString callSign;
    int vesselIndex = -1; ///< index in the vessel type list, -1 for no selection
    QString a, b, c, d;
};

/// The outcome of a check: empty `text` when the input is good.
struct TStaticCheck {
    QString title; ///< "Error!"
    QString text;
    TStaticField field = TStaticField::None;

    bool ok() const { return text.isEmpty(); }
};

/// The MMSI typed into an unset transponder: "MMSI must consist of 9 numbers!" and/or a line
/// break and "Invalid MMSI, please enter valid MMSI!".
TStaticCheck CheckFirstEntryMmsi(const QString& mmsi);

/// The ship name or call sign as Save stores it: at most 20 or 7 characters, and only characters
/// its sentence can carry. Empty when `value` is one; otherwise why not.
QString CheckShipText(TStaticField field, const QString& value);

/// The repeated MMSI of a first entry: "MMSI´s do not match!" when it differs.
TStaticCheck CheckRepeatedMmsi(const QString& mmsi, const QString& repeated);

/// Checks the page and copies it into the settings record under the settings lock. Name and
/// call sign are stored upper-cased and cut to 20 and 7 characters even when a later check
/// fails; `stored` receives them so the page can show what was stored.
TStaticCheck ValidateStaticData(const TStaticDataInput& input, const QStringList& vesselTypes,
                                TKORA_Setting& setting, TStaticDataInput* stored = nullptr);

/// The vessel type entry whose first two characters are the ship type number, or -1.
int VesselTypeIndex(const QStringList& vesselTypes, int shipType);
