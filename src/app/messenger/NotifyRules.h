#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QTime>
#include <cstdint>
#include <optional>

/// Which events notify, how, and when not.
struct TNotifySettings {
    bool BuddyInRange = true;  ///< a buddy comes into range after being away
    bool SafetyMessage = true; ///< any safety text (broadcast or to the own ship)
    bool SartMob = true;       ///< an active SART, MOB or EPIRB
    bool CpaAlarm = false;     ///< a target enters the CPA alarm limits
    bool ViaDesktop = true;    ///< a desktop notification where the desktop has a tray
    bool ViaSound = true;
    bool ViaBanner = true; ///< a banner in the window
    bool QuietHours = false;
    QTime QuietFrom{22, 0};
    QTime QuietTo{7, 0};
    int AwayMinutes = 15; ///< how long a buddy must be gone before its return notifies

    bool operator==(const TNotifySettings&) const = default;
};

enum class TNotifyEvent { BuddyInRange, SafetyMessage, SartMob, CpaAlarm };

/// How one notification is given.
struct TNotifyWays {
    bool Desktop = false, Sound = false, Banner = false;
    bool Any() const { return Desktop || Sound || Banner; }
};

/// The ways an event notifies at local time `now`, or none when the event is switched off.
/// Quiet hours (from..to, also across midnight) silence sound and desktop notifications; an
/// active SART, MOB or EPIRB is never silenced.
TNotifyWays NotifyWays(const TNotifySettings& s, TNotifyEvent event, const QTime& now);
bool InQuietHours(const TNotifySettings& s, const QTime& now);

/// Seconds without a report after which a buddy is no longer in range.
inline constexpr int kBuddyInRangeAge = 180;

/// Follows whether each buddy is in range and tells when one comes back after the away time.
class TBuddyWatch {
public:
    /// The buddy's newest report was `age` seconds before `now` (no value: the store does not
    /// hold it). True when this makes it come into range after being away at least `away`
    /// seconds (or after never having been seen since the watch started), once per return.
    bool Update(std::int32_t mmsi, const QDateTime& now, std::optional<int> age, int away);
    bool InRange(std::int32_t mmsi) const { return m_state.value(mmsi).inRange; }
    /// Forgets a buddy (removed).
    void Forget(std::int32_t mmsi) { m_state.remove(mmsi); }
    /// Seeds the last report from the saved list, so a restart does not count as a return.
    void Seed(std::int32_t mmsi, const QDateTime& lastSeen);

private:
    struct TState {
        bool inRange = false;
        QDateTime lastSeen;
    };
    QHash<std::int32_t, TState> m_state;
};

/// Distance text in nautical miles ("2.1 nm", in German "2,1 sm") of 1/10 nm.
QString NmText(std::int32_t tenths);
/// "Buddy SEESTERN is in range: 2.1 nm, bearing 045°" (the distance part left out when unknown).
QString BuddyInRangeText(const QString& name, std::int32_t distance, std::int32_t bearing);
