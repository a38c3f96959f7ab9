/*
 * Turns a connected unit's reported settings into an indented JSON document, and reads such a
 * document back with every value checked before any of it is accepted. WriteConfigFile walks the
 * field table and keeps only the items that the unit's group and LAN flag allow and that the unit
 * reported. It nests them as settings[group key][field key], strips the passwords unless asked,
 * and wraps the result with a format marker, the UTC save time and the device identity.
 * ReadConfigFile checks in order: JSON syntax, marker, version, device, settings object, then each
 * held value through TConfigFile::value. The first failure stops the read with a translated
 * message.
 */
#include "app/config/ConfigFile.h"

#include "app/config/ConfigRules.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

// The marker does two jobs: its presence identifies the file, and its integer value is the format
// version.
const QString kFormatKey = QStringLiteral("kora-tool configuration");
constexpr int kFormatVersion = 1;

struct TGroupText {
    TDeviceGroup group;
    const char* text;
};
// Used only to write the readable "model" text; the reader takes the group from the part number
// instead.
constexpr TGroupText kDeviceGroups[] = {
    {dgKORA, "Kora"}, {dgKORAS_1G, "KoraS first generation"}, {dgKORAS_2G, "KoraS second generation"}};

// A group missing from the table gives an empty string, which is written as an empty "model".
QString groupText(TDeviceGroup group) {
    for (const TGroupText& g : kDeviceGroups)
        if (g.group == group) return QString::fromLatin1(g.text);
    return {};
}

} // namespace

// Gives Undefined both when the group is missing or not an object and when the key is absent, so
// callers can tell "not held" from an explicit null.
QJsonValue TConfigFile::value(const TConfigField& field) const {
    const QJsonValue group = settings.value(ConfigGroupKey(field.group));
    if (!group.isObject()) return QJsonValue(QJsonValue::Undefined);
    return group.toObject().value(QLatin1String(field.key));
}

QByteArray WriteConfigFile(const TConfigDevice& device, const TConfigSource& source,
                           const QDateTime& saved, bool withPasswords) {
    QJsonObject settings;
    for (const TConfigField& f : ConfigFields()) {
        if (!ConfigItemAvailable(f.item, device.group, device.lan)) continue;
        // An item the unit never answered has no value of this unit: no default stands in.
        if (!ConfigItemReported(source, f.item)) continue;
        const QString groupKey = ConfigGroupKey(f.group);
        // QJsonObject::value returns a copy, so the group is taken out, extended and put back;
        // without the reinsert the new key would be lost.
        QJsonObject group = settings.value(groupKey).toObject();
        group.insert(QLatin1String(f.key), f.read(source));
        settings.insert(groupKey, group);
    }
    // Runs after every field is gathered, so RemovePasswords sees the whole "wifi" group.
    if (!withPasswords) RemovePasswords(settings);
    const QJsonObject deviceObject{
        {"partNumber", device.partNumber}, {"serialNumber", device.serialNumber},
        {"firmware", device.firmware},     {"hardware", device.hardware},
        {"model", groupText(device.group)}, {"lan", device.lan}};
    const QJsonObject root{{kFormatKey, kFormatVersion},
                           {"saved", saved.toUTC().toString(Qt::ISODate)},
                           {"device", deviceObject},
                           {"settings", settings}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool ReadConfigFile(const QByteArray& text, TConfigFile& file, QString& error) {
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &parse);
    if (parse.error != QJsonParseError::NoError) {
        error =
            QCoreApplication::translate("ConfigFile", "The file is damaged: %1 at character %2.")
                .arg(parse.errorString())
                .arg(parse.offset);
        return false;
    }
    const QJsonObject root = doc.object();
    // doc.object() on an array document is empty, so the marker check fails as well; the isObject
    // test states the rule outright.
    if (!doc.isObject() || !root.contains(kFormatKey)) {
        error =
            QCoreApplication::translate("ConfigFile", "The file is not a kora-tool configuration.");
        return false;
    }
    // toInt gives 0 for a non-number, so a marker written as the string "1" is refused as another
    // version; the message still shows "1" through toVariant.
    if (root.value(kFormatKey).toInt() != kFormatVersion) {
        error = QCoreApplication::translate("ConfigFile",
                                            "The file was written by another version of kora-tool "
                                            "(format %1) and cannot be read by this one.")
                    .arg(root.value(kFormatKey).toVariant().toString());
        return false;
    }
    const QJsonObject device = root.value("device").toObject();
    file.device.partNumber = device.value("partNumber").toString();
    file.device.serialNumber = device.value("serialNumber").toString();
    file.device.firmware = device.value("firmware").toString();
    file.device.hardware = device.value("hardware").toString();
    // The group and LAN flag come from the part number, never from the stored "model" or "lan"
    // entries.
    const TDeviceKind kind = DeviceKindFromPartNo(file.device.partNumber);
    file.device.group = kind.group;
    file.device.lan = kind.lan;
    file.saved = QDateTime::fromString(root.value("saved").toString(), Qt::ISODate);
    // The device fields and save time are already written into `file` when this or a later check
    // fails, so a false result can leave `file` partly filled.
    if (!root.value("settings").isObject()) {
        error = QCoreApplication::translate("ConfigFile", "The file holds no settings.");
        return false;
    }
    file.settings = root.value("settings").toObject();

    // Every value must be one a transponder can take; otherwise nothing of the file is used.
    for (const TConfigField& f : ConfigFields()) {
        const QJsonValue v = file.value(f);
        // Only values the file holds are checked; keys that no field describes are never checked
        // and stay in `settings`.
        if (v.isUndefined()) continue;
        // A fresh record for each field keeps one field's value from affecting the check of
        // another.
        TKORA_Setting probe;
        if (!f.apply(probe, v)) {
            error = QCoreApplication::translate(
                        "ConfigFile", "The file is damaged: the value of \"%1\" (%2) is not valid.")
                        .arg(ConfigFieldLabel(f), ConfigValueText(v));
            return false;
        }
        if (const QString refusal = ConfigValueRefusal(f, v); !refusal.isEmpty()) {
            error = QCoreApplication::translate("ConfigFile", "The file cannot be programmed: %1")
                        .arg(refusal);
            return false;
        }
    }
    return true;
}
