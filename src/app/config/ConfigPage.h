#pragma once

#include "app/config/ConfigFile.h"
#include "app/config/RestorePlan.h"

#include <QObject>

class TKoraController;
class TConfigRestore;

/// Saving and loading a configuration from the window, without widgets: the file goes out of
/// and comes into the connected transponder, and a restore is programmed group by group.
class TConfigPage : public QObject {
    Q_OBJECT
public:
    explicit TConfigPage(TKoraController& controller, QObject* parent = nullptr);

    /// Writes the transponder's configuration to `path`, the Wi-Fi passwords only when
    /// `withPasswords`. Returns what to tell the user and whether it worked.
    bool SaveTo(const QString& path, QString& message, bool withPasswords = false);
    /// Reads `path` and compares it with the transponder; false with `error` for a file that
    /// cannot be used.
    bool Load(const QString& path, QString& error);
    /// Compares again, with the MMSI the user typed and repeated.
    void Replan(const QString& typedMmsi, const QString& repeatedMmsi = {});
    /// Programs the chosen groups of the plan. False when nothing started: none chosen, no
    /// transponder, a refused MMSI, or a restore already running. Switching the cloud link on
    /// asks for the consent first (`consentRequested`); the restore starts when it is given.
    bool Program(const QList<TConfigGroup>& chosen);
    /// The consent window closed: accepted programs the chosen groups; declined programs them
    /// without the cloud group (`groupSkipped`).
    void ConsentGiven(bool accepted);
    /// Stops a running restore now (the dialog closes while it programs).
    void Cancel();
    /// Why the last restore ended early and what it did not program; empty when it ran whole.
    QString Interruption() const;
    /// A transponder is connected: a restore can be programmed.
    bool Connected() const;
    /// A Wi-Fi or cloud group was programmed: the module needs a restart to apply it, now or
    /// with the goodbye.
    bool RestartOffered() const;
    /// The user chose to restart the module now.
    void RestartModule();

    const TConfigFile& File() const { return m_file; }
    const TRestorePlan& Plan() const { return m_plan; }
    QString FilePath() const { return m_path; }
    /// The transponder has no MMSI yet: one may be typed.
    bool MmsiUnset() const;
    bool isProgramming() const;
    TConfigDevice Unit() const;

signals:
    void planChanged();
    void groupStarted(TConfigGroup group);
    void groupFinished(TConfigGroup group, bool success);
    void finished(bool success);
    /// Show the consent window of the cloud terms.
    void consentRequested();
    /// A chosen group is left as it is, and why.
    void groupSkipped(TConfigGroup group, const QString& why);

private:
    void run(const QList<TConfigGroup>& chosen);

    TKoraController& m_controller;
    TConfigRestore* m_restore = nullptr;
    TConfigFile m_file;
    TRestorePlan m_plan;
    QString m_path;
    QList<TConfigGroup> m_awaitingConsent;
    bool m_restartOffered = false;
};
