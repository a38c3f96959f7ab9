#include "app/config/RestorePlan.h"

#include "app/config/ConfigRules.h"
#include "app/pages/StaticDataRules.h"

#include <QCoreApplication>

namespace {

const QString kUnset = QStringLiteral("000000000");

} // namespace

TRestorePlan MakeRestorePlan(const TConfigFile& file, const TConfigSource& unit,
                             const TKORA_Setting& unitSetting, TDeviceGroup group, bool lan,
                             const QString& typedMmsi, const QString* repeatedMmsi) {
    TRestorePlan plan;
    plan.target = SettingFromReport(unit, unitSetting);
    for (const TConfigField& f : ConfigFields()) {
        TRestoreRow row;
        row.field = &f;
        const QJsonValue unitValue = f.read(unit);
        const QJsonValue fileValue = file.value(f);
        row.unitText = ConfigValueShown(f, unitValue);
        row.fileText =
            fileValue.isUndefined() ? QStringLiteral("-") : ConfigValueShown(f, fileValue);

        // The file does not hold the setting: nothing to restore, and nothing worth a row.
        const auto notInFile = [&row] {
            row.notInFile = true;
            row.note = QCoreApplication::translate("RestorePlan", "not in the file");
        };

        if (!ConfigItemAvailable(f.item, group, lan)) {
            if (fileValue.isUndefined())
                notInFile();
            else
                row.note = QCoreApplication::translate("RestorePlan",
                                                       "this transponder has no such setting");
            row.unitText = QStringLiteral("-");
        } else if (!ConfigItemReported(unit, f.item)) {
            // Without the unit's value there is nothing to compare with and nothing to keep
            // apart from the file's: the setting is left alone.
            row.unitText = QStringLiteral("-");
            if (!fileValue.isUndefined())
                row.note =
                    QCoreApplication::translate("RestorePlan", "the transponder did not report it");
            else
                notInFile();
        } else if (f.item == TScanReq::REQ_MMSI) {
            // The identity of a ship is never copied from another: only what the user types,
            // and only into a unit that has none yet.
            // The file's own MMSI is never shown as if it were the one to program: a typed one
            // says where it comes from.
            row.fileText =
                typedMmsi.isEmpty()
                    ? QCoreApplication::translate("RestorePlan", "(not copied)")
                    : QCoreApplication::translate("RestorePlan", "typed in: %1").arg(typedMmsi);
            if (typedMmsi.isEmpty()) {
                row.note = QCoreApplication::translate("RestorePlan",
                                                       "the MMSI is only programmed when typed in");
            } else if (unitValue.toString() != kUnset) {
                row.note = QCoreApplication::translate(
                    "RestorePlan", "the transponder's MMSI is set and cannot change");
            } else if (const TStaticCheck check = CheckFirstEntryMmsi(typedMmsi); !check.ok()) {
                plan.mmsiError = check.text.trimmed();
                row.note = plan.mmsiError;
            } else if (const TStaticCheck repeat =
                           CheckRepeatedMmsi(typedMmsi, repeatedMmsi ? *repeatedMmsi : typedMmsi);
                       !repeat.ok()) {
                // It can be programmed only once: the second entry must agree.
                plan.mmsiError =
                    repeatedMmsi->isEmpty()
                        ? QCoreApplication::translate("RestorePlan", "Please repeat the MMSI.")
                        : repeat.text;
                plan.mmsiRepeatError = true;
                row.note = plan.mmsiError;
            } else {
                row.changes = true;
                row.value = typedMmsi;
                plan.target.MMSI = typedMmsi;
            }
        } else if (fileValue.isUndefined()) {
            notInFile();
        } else if (const QJsonValue fitted =
                       FitConfigValue(f, fileValue, unitValue, group, lan, &row.note);
                   !ConfigValuesEqual(f, fitted, unitValue)) {
            row.changes = f.apply(plan.target, fitted);
            row.value = fitted;
            row.fileText = ConfigValueShown(f, fitted);
            if (row.changes && ConfigNeedsConsent(f, unitValue, fitted)) {
                plan.cloudConsent = true;
                row.note =
                    QCoreApplication::translate("RestorePlan", "needs consent to the cloud terms");
            }
            // The GNSS routing is the user's only while the tool is away: the transponder gets
            // it with the goodbye, as after every connection.
            if (f.item == TScanReq::REQ_GPS && row.note.isEmpty())
                row.note = QCoreApplication::translate("RestorePlan",
                                                       "programmed when the tool disconnects");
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
