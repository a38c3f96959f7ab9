/*
 * Implements the Basic Setup page's input rules without widgets: a key filter for ship name and
 * call sign, MMSI checks for a first entry and its repeat, and the validation that turns the
 * page's text into the settings record. The key filter and the Save check of name and call sign
 * use the same per-character sentence test, so a typed character is judged as Save would judge it.
 * ValidateStaticData writes MMSI, name and call sign before checking anything. It writes
 * dimensions and ship type only after every check passes, each time under the settings lock.
 */
#include "app/pages/StaticDataRules.h"

#include "codec/CommandSet.h"
#include "device/KoraSetting.h"
#include "device/SettingsLock.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <array>
#include <mutex>

namespace {

// Counts every Unicode number category as a digit, not only ASCII 0 to 9.
bool isDigitChar(QChar c) {
    switch (c.category()) {
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

// Keys that edit or move without typing: accepted and the edit's look stays as it is.
constexpr std::array kNeutralKeys = {
    Qt::Key_Backspace, Qt::Key_Tab,     Qt::Key_Backtab,  Qt::Key_Return,  Qt::Key_Enter,
    Qt::Key_Control,   Qt::Key_Alt,     Qt::Key_CapsLock, Qt::Key_Escape,  Qt::Key_Delete,
    Qt::Key_Meta,      Qt::Key_Super_L, Qt::Key_Super_R,  Qt::Key_NumLock, Qt::Key_AltGr,
};

// Punctuation a ship name or call sign may hold besides letters and digits.
constexpr QStringView kPunctuation = u"\"#%&'()+-./:;<=>?@[]_";

constexpr int kShipNameMax = 20;
constexpr int kCallSignMax = 7;

const QString kErrorTitle = QStringLiteral("Error!");

// Runs the single character through the plain-text field check; an empty reason means the sentence
// can carry it.
bool fitsSentence(QChar c) {
    return CheckFieldText(u"text", QStringView(&c, 1), TFieldKind::Plain).isEmpty();
}

} // namespace

bool IsNumberText(QStringView text) {
    if (text.isEmpty()) return false;
    int separators = 0;
    for (QChar c : text) {
        if (c == u'.' || c == u',') {
            if (++separators > 1) return false;
        } else if (!isDigitChar(c)) {
            return false;
        }
    }
    // Separators alone are no number: "." or "," gives false, while "12.5" and ",5" pass, and
    // "1,2,3" fails at its second separator.
    return text.size() > separators;
}

TKeyCheck CheckTextKey(int key, QStringView text, Qt::KeyboardModifiers modifiers) {
    // Listed editing and modifier keys are accepted without changing the look.
    if (std::find(kNeutralKeys.begin(), kNeutralKeys.end(), key) != kNeutralKeys.end())
        return {true, TEditStyle::Unchanged};
    // Shortcuts (copy, paste, select all) are the edit's business, not typing.
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) return {true, TEditStyle::Unchanged};

    const bool shift = modifiers & Qt::ShiftModifier;
    // Shift alone, typing nothing, turns the look back to normal; other silent keys leave it.
    if (text.isEmpty() || !text.front().isPrint()) {
        // A key that types nothing: Shift itself, arrows, Home, End.
        return {true, shift ? TEditStyle::Normal : TEditStyle::Unchanged};
    }
    const QChar c = text.front();
    const bool inSet = c.isLetter() || isDigitChar(c) || kPunctuation.contains(c);
    // The space separates the words of a name, whether or not Shift is still held.
    const bool allowed = (inSet || c == u' ' || !shift) && fitsSentence(c);
    return allowed ? TKeyCheck{true, TEditStyle::Normal} : TKeyCheck{false, TEditStyle::Error};
}

TStaticCheck CheckFirstEntryMmsi(const QString& mmsi) {
    QString error;
    bool ok = false;
    // toInt runs only on number text. "12.3" passes IsNumberText but fails the conversion and
    // gives the first message; nine digits always fit in an int.
    if (IsNumberText(mmsi)) mmsi.toInt(&ok);
    // A text with letters in it is no number either: it must not reach the transponder.
    if (!ok)
        error += QCoreApplication::translate("StaticDataRules", "MMSI must consist of 9 numbers!");
    // Both messages can join: "abc" gives the first, then a line break and the second, since its
    // length is not 9.
    if (mmsi == u"000000000" || mmsi.size() != 9)
        error += QStringLiteral("\r\n") +
                 QCoreApplication::translate("StaticDataRules",
                                             "Invalid MMSI, please enter valid MMSI!");
    // The field is MMSI only when some message was added.
    return {kErrorTitle, error, error.isEmpty() ? TStaticField::None : TStaticField::MMSI};
}

QString CheckShipText(TStaticField field, const QString& value) {
    const bool name = field == TStaticField::ShipName;
    const QString label = name ? QCoreApplication::translate("StaticDataRules", "ship name")
                               : QCoreApplication::translate("StaticDataRules", "call sign");
    // Length is checked before content, so an over-long value reports only its length.
    if (name && value.size() > kShipNameMax)
        return QCoreApplication::translate("StaticDataRules",
                                           "The ship name must not be longer than %1 characters.")
            .arg(kShipNameMax);
    if (!name && value.size() > kCallSignMax)
        return QCoreApplication::translate("StaticDataRules",
                                           "The call sign must not be longer than %1 characters.")
            .arg(kCallSignMax);
    return CheckFieldText(label, value, TFieldKind::Plain);
}

TStaticCheck CheckRepeatedMmsi(const QString& mmsi, const QString& repeated) {
    // Equal texts give the default check, whose empty text counts as ok.
    if (repeated == mmsi) return {};
    return {kErrorTitle,
            QCoreApplication::translate("StaticDataRules", "MMSI\u00B4s do not match!"),
            TStaticField::MMSI};
}

TStaticCheck ValidateStaticData(const TStaticDataInput& input, const QStringList& vesselTypes,
                                TKORA_Setting& setting, TStaticDataInput* stored) {
    const QLocale locale = QLocale::system();
    // Upper-cases with the system locale and then cuts, so a 25-character name keeps its first 20
    // characters.
    const QString name = locale.toUpper(input.shipName).left(kShipNameMax);
    const QString callSign = locale.toUpper(input.callSign).left(kCallSignMax);
    {
        // These three are written before any check, so a refused Save still leaves them in the
        // settings record.
        const std::lock_guard lock(SettingsLock());
        setting.MMSI = input.mmsi;
        setting.ShipsName = name;
        setting.CallSign = callSign;
    }
    if (stored) {
        *stored = input;
        stored->shipName = name;
        stored->callSign = callSign;
    }

    // Pasted text passes no key filter: refuse what the sentence cannot carry here, at the field.
    for (const auto& [value, field] :
         {std::pair{&name, TStaticField::ShipName}, std::pair{&callSign, TStaticField::CallSign}}) {
        const QString reason = CheckShipText(field, *value);
        if (!reason.isEmpty()) return {kErrorTitle, reason, field};
    }

    struct TDimension {
        const QString& text;
        int max;
        TStaticField field;
    };
    const TDimension dims[] = {{input.a, 511, TStaticField::A},
                               {input.b, 511, TStaticField::B},
                               {input.c, 63, TStaticField::C},
                               {input.d, 63, TStaticField::D}};
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        // Text that is no number leaves the value at 0; number text that toInt cannot read, such
        // as "5.5", is refused as not figures.
        if (!IsNumberText(dims[i].text)) continue; // an empty or odd text counts as 0
        bool ok = false;
        values[i] = dims[i].text.toInt(&ok);
        if (!ok)
            return {kErrorTitle,
                    QCoreApplication::translate("StaticDataRules", "Dimensions must be figures!"),
                    dims[i].field};
    }
    for (int i = 0; i < 4; ++i) {
        // A and B may be 0 to 511, C and D 0 to 63; the first dimension out of range, in A, B, C,
        // D order, is reported.
        if (values[i] < 0 || values[i] > dims[i].max)
            return {kErrorTitle,
                    QCoreApplication::translate("StaticDataRules",
                                                "Dimensions must be in the right range!"),
                    dims[i].field};
    }

    // A transponder may report a type the list does not offer; saving then needs a choice.
    if (input.vesselIndex < 0 || input.vesselIndex >= vesselTypes.size())
        return {kErrorTitle,
                QCoreApplication::translate("StaticDataRules", "Please choose a vessel type!"),
                TStaticField::VesselType};
    bool typeOk = false;
    // The type number comes from the first two characters, trimmed, so an entry starting "30"
    // gives 30. An entry whose start is no number is refused like no selection.
    const int shipType = vesselTypes.at(input.vesselIndex).left(2).trimmed().toInt(&typeOk);
    if (!typeOk)
        return {kErrorTitle,
                QCoreApplication::translate("StaticDataRules", "Please choose a vessel type!"),
                TStaticField::VesselType};

    // Dimensions and ship type reach the settings record only when every check has passed.
    const std::lock_guard lock(SettingsLock());
    setting.Dimension.A = QString::number(values[0]);
    setting.Dimension.B = QString::number(values[1]);
    setting.Dimension.C = QString::number(values[2]);
    setting.Dimension.D = QString::number(values[3]);
    setting.ShipTypItem = shipType;
    return {};
}

int VesselTypeIndex(const QStringList& vesselTypes, int shipType) {
    const QString number = QString::number(shipType);
    for (int i = 0; i < vesselTypes.size(); ++i)
        if (vesselTypes.at(i).left(2) == number) return i;
    return -1;
}
