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

    /// Writes the transponder's configuration to `path`. Returns what to tell the user and
    /// whether it worked.
    bool SaveTo(const QString& path, QString& message);
    /// Reads `path` and compares it with the transponder; false with `error` for a file that
    /// cannot be used.
    bool Load(const QString& path, QString& error);
    /// Compares again, with the MMSI the user typed.
    void Replan(const QString& typedMmsi);
    /// Programs the chosen groups of the plan. False when nothing started: none chosen, no
    /// transponder, a refused MMSI, or a restore already running.
    bool Program(const QList<TConfigGroup>& chosen);
    /// Stops a running restore now (the dialog closes while it programs).
    void Cancel();
    /// Why the last restore ended early and what it did not program; empty when it ran whole.
    QString Interruption() const;
    /// A transponder is connected: a restore can be programmed.
    bool Connected() const;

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

private:
    TKoraController& m_controller;
    TConfigRestore* m_restore = nullptr;
    TConfigFile m_file;
    TRestorePlan m_plan;
    QString m_path;
};
