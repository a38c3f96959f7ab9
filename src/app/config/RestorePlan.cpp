#include "app/config/RestorePlan.h"

#include "app/pages/StaticDataRules.h"

namespace {

const QString kUnset = QStringLiteral("000000000");

} // namespace

TRestorePlan MakeRestorePlan(const TConfigFile& file, const TConfigSource& unit,
                             const TKORA_Setting& unitSetting, TDeviceGroup group, bool lan,
                             const QString& typedMmsi) {
    TRestorePlan plan;
    plan.target = SettingFromReport(unit, unitSetting);
    for (const TConfigField& f : ConfigFields()) {
        TRestoreRow row;
        row.field = &f;
        const QJsonValue unitValue = f.read(unit);
        const QJsonValue fileValue = file.value(f);
        row.unitText = ConfigValueText(unitValue);
        row.fileText = fileValue.isUndefined() ? QStringLiteral("-") : ConfigValueText(fileValue);

        if (!ConfigItemAvailable(f.item, group, lan)) {
            row.note = fileValue.isUndefined() ? QStringLiteral("not in the file")
                                               : QStringLiteral("this transponder has no such setting");
            row.unitText = QStringLiteral("-");
        } else if (!ConfigItemReported(unit, f.item)) {
            // Without the unit's value there is nothing to compare with and nothing to keep
            // apart from the file's: the setting is left alone.
            row.unitText = QStringLiteral("-");
            if (!fileValue.isUndefined())
                row.note = QStringLiteral("the transponder did not report it");
            else
                row.note = QStringLiteral("not in the file");
        } else if (f.item == TScanReq::REQ_MMSI) {
            // The identity of a ship is never copied from another: only what the user types,
            // and only into a unit that has none yet.
            row.fileText = typedMmsi.isEmpty() ? QStringLiteral("(not copied)") : typedMmsi;
            if (typedMmsi.isEmpty()) {
                row.note = QStringLiteral("the MMSI is only programmed when typed in");
            } else if (unitValue.toString() != kUnset) {
                row.note = QStringLiteral("the transponder's MMSI is set and cannot change");
            } else if (const TStaticCheck check = CheckFirstEntryMmsi(typedMmsi); !check.ok()) {
                plan.mmsiError = check.text.trimmed();
                row.note = plan.mmsiError;
            } else {
                row.changes = true;
                row.value = typedMmsi;
                plan.target.MMSI = typedMmsi;
            }
        } else if (fileValue.isUndefined()) {
            row.note = QStringLiteral("not in the file");
        } else if (!ConfigValuesEqual(f, fileValue, unitValue)) {
            row.changes = f.apply(plan.target, fileValue);
            row.value = fileValue;
            // The GNSS routing is the user's only while the tool is away: the transponder gets
            // it with the goodbye, as after every connection.
            if (f.item == TScanReq::REQ_GPS) row.note = QStringLiteral("programmed when the tool disconnects");
        }
        plan.rows.append(row);
    }
    if (!plan.mmsiError.isEmpty()) return plan;

    for (TConfigGroup g : kConfigGroups) {
        TReqSet items;
        for (const TRestoreRow& row : plan.rows)
            if (row.changes && row.field->group == g) items.insert(row.field->item);
        if (!items.empty()) plan.jobs.append({g, items});
    }
    return plan;
}
