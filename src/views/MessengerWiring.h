#pragma once

#include <cstdint>

class TMessenger;
class TMessengerPage;
class TTargetWindows;
class TNotifyBanner;
class QPoint;
class QWidget;

/// Puts the messenger's tabs into the Messenger page and its marks and "Add to buddies" menus
/// into the ship list and the map.
void WireMessenger(TMessenger& messenger, TMessengerPage& page, TTargetWindows& targets);

/// The "Add to buddies" / "Remove from buddies" menu for one target, at a screen position.
void BuddyMenu(TMessenger& messenger, std::int32_t mmsi, const QPoint& globalPos, QWidget* parent);
