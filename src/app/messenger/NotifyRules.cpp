/*
 * Decides whether and how an event notifies, follows buddies coming back into range, and builds
 * the distance and buddy texts. NotifyWays applies InQuietHours to the ways chosen in the
 * settings. TBuddyWatch keeps a per-MMSI state between store passes.
 */
#include "app/messenger/NotifyRules.h"

#include <QCoreApplication>
#include <QLocale>

bool InQuietHours(const TNotifySettings& s, const QTime& now) {
    // Equal from and to means there is no quiet window at all.
    if (!s.QuietHours || s.QuietFrom == s.QuietTo) return false;
    if (s.QuietFrom < s.QuietTo) return now >= s.QuietFrom && now < s.QuietTo;
    // For 22:00 to 07:00, both 23:30 and 06:59 are quiet but 07:00 is not; the end is exclusive in
    // both branches.
    return now >= s.QuietFrom || now < s.QuietTo; // across midnight
}

TNotifyWays NotifyWays(const TNotifySettings& s, TNotifyEvent event, const QTime& now) {
    bool on = false;
    switch (event) {
    case TNotifyEvent::BuddyInRange:
        on = s.BuddyInRange;
        break;
    case TNotifyEvent::SafetyMessage:
        on = s.SafetyMessage;
        break;
    case TNotifyEvent::SartMob:
        on = s.SartMob;
        break;
    case TNotifyEvent::CpaAlarm:
        on = s.CpaAlarm;
        break;
    }
    // A switched-off event returns all ways false, so Any() is false.
    if (!on) return {};
    TNotifyWays w{s.ViaDesktop, s.ViaSound, s.ViaBanner};
    // Quiet hours turn off only desktop and sound; the banner stays. SartMob events pass
    // unchanged.
    if (event != TNotifyEvent::SartMob && InQuietHours(s, now)) w.Desktop = w.Sound = false;
    return w;
}

bool TBuddyWatch::Update(std::int32_t mmsi, const QDateTime& now, std::optional<int> age,
                         int away) {
    // operator[] creates a default state (not in range, never seen) for a new MMSI.
    TState& st = m_state[mmsi];
    // A buddy is in range only when its newest report is at most 180 s old; no age means out of
    // range.
    const bool inRange = age && *age <= kBuddyInRangeAge;
    bool back = false;
    if (age) {
        // A negative age clamps to 0, so the report time is never later than now.
        const QDateTime seen = now.addSecs(-std::max(0, *age));
        if (inRange && !st.inRange)
            back = !st.lastSeen.isValid() || st.lastSeen.secsTo(seen) >= away;
        // lastSeen only moves forward.
        if (!st.lastSeen.isValid() || seen > st.lastSeen) st.lastSeen = seen;
    }
    // Set even without an age, so a report the store dropped puts the buddy out of range.
    st.inRange = inRange;
    return back;
}

void TBuddyWatch::Seed(std::int32_t mmsi, const QDateTime& lastSeen) {
    TState& st = m_state[mmsi];
    // Seeding never replaces a newer time already watched.
    if (lastSeen.isValid() && (!st.lastSeen.isValid() || lastSeen > st.lastSeen))
        st.lastSeen = lastSeen;
}

QString NmText(std::int32_t tenths) {
    // The user's decimal sign, without thousands separators (as the figures always read).
    QLocale locale;
    // With no group separator, 12345 tenths gives "1234.5 nm" and 21 gives "2.1 nm".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return QCoreApplication::translate("NotifyRules", "%1 nm")
        .arg(locale.toString(tenths / 10.0, 'f', 1));
}

QString BuddyInRangeText(const QString& name, std::int32_t distance, std::int32_t bearing) {
    // If either value is unknown, the distance and bearing part is left out.
    if (distance < 0 || bearing < 0)
        return QCoreApplication::translate("NotifyRules", "Buddy %1 is in range").arg(name);
    return QCoreApplication::translate("NotifyRules", "Buddy %1 is in range: %2, bearing %3°")
        .arg(name, NmText(distance),
             QStringLiteral("%1").arg(bearing % 360, 3, 10, QLatin1Char('0')));
}
