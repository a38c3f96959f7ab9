#pragma once

#include <span>
#include <string_view>

/// Hardware switch input whose state a read-back reports after the stored values.
enum class SimSwitch { None, Cpa, Anchor, Silent };

/// One setting the unit stores: `$PQMR,SET,<id>,values` writes it, `$PQMR,GET,<id>` answers
/// `$PQMR,RES,<id>,values` (plus the switch input where there is one).
struct SimItem {
    std::string_view id;
    int valueCount;            ///< values a setting must carry
    std::string_view defaults; ///< factory values, comma-separated
    SimSwitch hwSwitch = SimSwitch::None;
};

/// The stored settings with their factory values.
std::span<const SimItem> simItems();

/// The entry of `id`, or nullptr.
const SimItem* findSimItem(std::string_view id);
