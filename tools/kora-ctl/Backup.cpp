/*
 * Implements the backup and restore commands on top of RunSession, whose work callback receives
 * the connected controller and a `done` callback that takes the exit code. Backup writes the
 * unit's configuration, serialized by WriteConfigFile, through a QSaveFile. Restore parses the
 * file before any connection, then builds a restore plan in the session and prints its rows. It
 * stops early on an MMSI error, no changes, a dry run or missing cloud consent. Otherwise a
 * TConfigRestore programs the plan, and its groupFinished and finished signals print progress and
 * end the session through `done`.
 */
#include "Backup.h"

#include "app/Controller.h"
#include "app/config/ConfigFile.h"
#include "app/config/ConfigRestore.h"
#include "app/config/ConfigRules.h"
#include "app/config/ConfigSource.h"
#include "app/config/RestorePlan.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>
#include <memory>

namespace {

// Writes the text as UTF-8 with a trailing newline; nothing is flushed here.
void print(FILE* to, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fprintf(to, "%s\n", bytes.constData());
}

// Dereferences row.field, so every row passed in must carry a field; the group title and label
// come first, then the file's and the unit's values.
QString rowText(const TRestoreRow& row) {
    return QStringLiteral("%1 / %2: file \"%3\", transponder \"%4\"")
        .arg(ConfigGroupTitle(row.field->group), QString::fromLatin1(row.field->label),
             row.fileText, row.unitText);
}

} // namespace

// The lambda ends the session with 1 on any write failure and with 0 after a committed save.
int RunBackup(const TReadoutTarget& target, const QString& file, bool withPasswords) {
    return RunSession(target, [file, withPasswords](TKoraController& ctl,
                                                    std::function<void(int)> done) {
        const TConfigDevice device = ConfigDeviceOf(ctl);
        // QSaveFile writes to a temporary file and replaces `file` only on commit, so a failed or
        // short write leaves an existing file as it was.
        QSaveFile out(file);
        const QByteArray text = WriteConfigFile(device, ConfigSourceOf(ctl),
                                                QDateTime::currentDateTimeUtc(), withPasswords);
        // The checks short-circuit in order: a failed open skips write and commit, and a write of
        // fewer bytes than text.size() counts as a failure too.
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
            print(stderr,
                  QStringLiteral("kora-ctl: cannot write %1: %2").arg(file, out.errorString()));
            done(1);
            return;
        }
        print(stdout, QStringLiteral("Saved the configuration of %1 to %2.")
                          .arg(ConfigDeviceText(device), file));
        done(0);
    });
}

// Opening and parsing run before RunSession, so an unreadable or invalid file returns 1 without
// any connection being made.
int RunRestore(const TReadoutTarget& target, const QString& file, bool dryRun, const QString& mmsi,
               bool acceptCloudTerms) {
    // A file that cannot be used is refused before anything is sent.
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        print(stderr, QStringLiteral("kora-ctl: cannot read %1: %2").arg(file, in.errorString()));
        return 1;
    }
    TConfigFile config;
    QString error;
    if (!ReadConfigFile(in.readAll(), config, error)) {
        print(stderr, QStringLiteral("kora-ctl: %1: %2 Nothing was sent.").arg(file, error));
        return 1;
    }

    // Owns the TConfigRestore for the session; the lambda copies this shared_ptr, so the runner
    // outlives the callback's return while its signals are still to come.
    auto restore = std::make_shared<std::unique_ptr<TConfigRestore>>();
    return RunSession(target, [=](TKoraController& ctl, std::function<void(int)> done) {
        const TConfigDevice unit = ConfigDeviceOf(ctl);
        print(stdout,
              QStringLiteral("File: %1, saved %2 from %3.")
                  .arg(file, config.saved.toString(Qt::ISODate), ConfigDeviceText(config.device)));
        print(stdout, QStringLiteral("Transponder: %1.").arg(ConfigDeviceText(unit)));
        // Only group and lan are compared; a mismatch is a notice, not an error, and the plan
        // decides which settings apply.
        if (config.device.group != unit.group || config.device.lan != unit.lan)
            print(stdout, QStringLiteral("The file comes from another model: only the settings "
                                         "this transponder has are programmed."));

        const TRestorePlan plan = MakeRestorePlan(config, ConfigSourceOf(ctl), ctl.KORA_Setting,
                                                  ctl.DeviceType, ctl.DeviceLAN, mmsi);
        // An MMSI error aborts with 1 before any row is printed or anything is programmed.
        if (!plan.mmsiError.isEmpty()) {
            print(stderr, QStringLiteral("kora-ctl: --mmsi %1: %2 Nothing was sent.")
                              .arg(mmsi, plan.mmsiError));
            done(1);
            return;
        }
        for (const TRestoreRow& row : plan.rows) {
            // Changing rows always print, labelled "would change" in a dry run; an unchanged row
            // prints only with a note other than "not in the file", so fields absent from the file
            // stay silent.
            if (row.changes)
                print(
                    stdout,
                    (dryRun ? QStringLiteral("would change  ") : QStringLiteral("changes       ")) +
                        rowText(row) +
                        (row.note.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(row.note)));
            else if (!row.note.isEmpty() && row.note != u"not in the file")
                print(stdout, QStringLiteral("left as it is %1 / %2 (%3)")
                                  .arg(ConfigGroupTitle(row.field->group),
                                       QString::fromLatin1(row.field->label), row.note));
        }
        // With nothing to change the exit is 0, and the cloud-consent check below is never
        // reached.
        if (!plan.hasChanges()) {
            print(stdout, QStringLiteral("Nothing to program: the transponder holds the file's "
                                         "settings."));
            done(0);
            return;
        }
        // A dry run exits 0 even when consent is missing; it only prints the hint that a real run
        // would refuse.
        if (dryRun) {
            if (plan.cloudConsent && !acceptCloudTerms)
                print(stdout, QStringLiteral("Switching the cloud service on needs "
                                             "--accept-cloud-terms."));
            print(stdout, QStringLiteral("Dry run: nothing was programmed."));
            done(0);
            return;
        }
        // As in the window: the cloud link goes on only with the consent to the cloud terms.
        if (plan.cloudConsent && !acceptCloudTerms) {
            print(stderr, QStringLiteral("kora-ctl: the file switches the cloud service on, which "
                                         "needs your consent to the cloud terms: add "
                                         "--accept-cloud-terms. Nothing was sent."));
            done(1);
            return;
        }
        *restore = std::make_unique<TConfigRestore>(ctl);
        // The raw pointer captured by the handlers stays valid as long as `*restore` holds the
        // runner.
        TConfigRestore* runner = restore->get();
        QObject::connect(
            runner, &TConfigRestore::groupFinished, [](TConfigGroup group, bool success) {
                // Failure is tested first, so a failed GNSS group reports FAILED; a successful
                // GNSS group is only queued for the disconnect.
                const QString outcome =
                    !success ? QStringLiteral("FAILED: the transponder did not confirm it")
                    : group == TConfigGroup::Gnss
                        ? QStringLiteral("goes to the transponder when the tool disconnects")
                        : QStringLiteral("programmed and read back");
                print(stdout, QStringLiteral("%1: %2").arg(ConfigGroupTitle(group), outcome));
            });
        // Shared between the second groupFinished handler and the finished handler; any successful
        // group that needs a restart sets it, and nothing clears it.
        auto restart = std::make_shared<bool>(false);
        QObject::connect(runner, &TConfigRestore::groupFinished,
                         [restart](TConfigGroup group, bool success) {
                             if (success && ConfigGroupNeedsRestart(group)) *restart = true;
                         });
        QObject::connect(
            runner, &TConfigRestore::finished, [done, runner, restart, &ctl](bool success) {
                // A non-empty interruption means the run stopped early; the groups already
                // programmed are listed, or "none".
                if (!runner->Interruption().isEmpty()) {
                    // Which groups the unit holds and which it does not, in so many words.
                    QStringList programmed;
                    for (TConfigGroup group : runner->Programmed())
                        programmed << ConfigGroupTitle(group);
                    print(stderr, QStringLiteral("kora-ctl: %1").arg(runner->Interruption()));
                    print(stdout, QStringLiteral("Programmed before that: %1.")
                                      .arg(programmed.isEmpty() ? QStringLiteral("none")
                                                                : programmed.join(u", ")));
                }
                print(stdout, success
                                  ? QStringLiteral("Restore complete.")
                                  : QStringLiteral("Restore incomplete: see the groups above."));
                // The restart notice needs both a successful restart group and the controller's
                // pending flag.
                if (*restart && ctl.bWiFiRestartPending)
                    print(stdout,
                          QStringLiteral("The Wi-Fi module restarts as kora-ctl disconnects, "
                                         "to apply the changes."));
                // Any incomplete restore, interrupted or with a failed group, ends with 1.
                done(success ? 0 : 1);
            });
        // Run comes after all connections, so no group or finish signal is emitted before a
        // handler is attached.
        runner->Run(plan);
    });
}
