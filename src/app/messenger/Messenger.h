#pragma once

#include "app/messenger/BuddyList.h"
#include "app/messenger/NotifyRules.h"
#include "app/messenger/SafetyHistory.h"
#include "codec/VdxMultiList.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <functional>

class TKoraController;

/// One buddy as the Buddies tab shows it.
struct TBuddyRow {
    std::int32_t MMSI = 0;
    QString Name;
    bool InRange = false;
    std::int32_t Distance = -1; ///< 1/10 nm
    std::int32_t Bearing = -1;  ///< degrees
    std::int32_t SOG = 1023;    ///< 1/10 knot
    std::int32_t COG = 3600;    ///< 1/10 degree
    QDateTime LastSeen;         ///< UTC, invalid never
};

/// A notification to give: the event, its text in plain words and the ways to give it.
struct TNotification {
    TNotifyEvent Event = TNotifyEvent::SafetyMessage;
    QString Title;
    QString Text;
    TNotifyWays Ways;
    std::int32_t MMSI = 0;
};

/// The messenger: the user's buddies, the safety texts received, and the notifications. It reads
/// the received lines beside the controller (the target store keeps its own intake and drops the
/// safety texts) and follows the store after every clock pass.
class TMessenger : public QObject {
    Q_OBJECT
public:
    explicit TMessenger(TKoraController& controller, QObject* parent = nullptr);
    ~TMessenger() override;

    /// Keeps buddies, history and settings in `folder` from now on (nothing is written before).
    /// Problems() then lists what could not be read.
    void Open(const QString& folder);
    QStringList Problems() const;

    // Buddies.
    const TBuddyList& Buddies() const { return m_buddies; }
    const QList<TBuddyRow>& BuddyRows() const { return m_rows; }
    bool IsBuddy(std::int32_t mmsi) const { return m_buddySet.contains(mmsi); }
    /// Adds a buddy; a blank name takes the store's name of the target. False when the MMSI is
    /// not valid or already a buddy.
    bool AddBuddy(std::int32_t mmsi, const QString& name = {});
    bool RemoveBuddy(std::int32_t mmsi);
    bool RenameBuddy(std::int32_t mmsi, const QString& name);
    /// The store's name of a target, "" when unknown or unnamed.
    QString StoreName(std::int32_t mmsi) const;

    // History.
    const TSafetyHistory& History() const { return m_history; }
    int UnreadCount() const { return m_history.UnreadCount(); }
    void MarkAllRead();
    bool ExportCsv(const QString& path, QString* error) const;

    // Settings.
    const TNotifySettings& Settings() const { return m_settings; }
    void SetSettings(const TNotifySettings& s);

    /// The own MMSI that addressed texts must carry: the unit's answer by default.
    std::function<std::int32_t()> ownMMSI;
    /// Local time of day for quiet hours; UTC time for receive times and ages (tests set them).
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };

    /// One received line, as the controller's tap gives it.
    void LineReceived(const QByteArray& line);
    /// After a store pass: buddy rows, buddies coming into range, CPA alarms.
    void StoreUpdated();

signals:
    void buddiesChanged();
    void historyChanged();
    void unreadChanged(int count);
    void settingsChanged();
    void notify(const TNotification& n);
    /// A file could not be read or written (the text says which and what happened).
    void problem(const QString& text);

private:
    void takeSafetyText(std::int32_t mmsi, const QString& text, bool addressed);
    void give(TNotifyEvent event, const QString& title, const QString& text, std::int32_t mmsi);
    void rebuildBuddySet();
    void saveSettings();
    /// The history reaches its file a moment after a change, once for a burst of them.
    void historyChanging();
    void saveHistory();

    TKoraController& m_controller;
    TBuddyList m_buddies;
    TSafetyHistory m_history;
    TNotifySettings m_settings;
    QString m_settingsPath;
    QString m_settingsProblem;
    TBuddyWatch m_watch;
    QList<TBuddyRow> m_rows;
    QSet<std::int32_t> m_buddySet;
    QSet<std::int32_t> m_cpaAlarms;
    /// (MMSI, text) -> when it last notified: a SART repeats its text every minute.
    QHash<QString, QDateTime> m_lastTextNotice;
    TNMEA2_VDX_MultiList m_multi;
    QTimer* m_historySave;
    QString m_historyProblemTold;
};
