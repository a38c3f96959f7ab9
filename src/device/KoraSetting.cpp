#include "device/KoraSetting.h"

namespace {

// The list texts the record's choice lists are built from.
constexpr QStringView ShipTypText =
    u"30: Fishing Vessel, 34: Diving operations, 36: Sailing vessel, 37: Pleasure craft, "
    u"40: High Speed Craft, 50: Pilot vessel, 51: Search and rescue vessels, 52: Tugs, "
    u"53: Port tenders, 90: Other type of vessel,";
constexpr QStringView TargetRangeText = u"no Filter, 3 nm, 6 nm, 9 nm, 12 nm, 15 nm, 99 nm";

} // namespace

QStringList SplitSettingList(QStringView text) {
    QStringList items;
    for (QStringView item : text.split(u',')) {
        qsizetype start = 0;
        while (start < item.size() && item[start].isSpace())
            ++start;
        item = item.mid(start);
        if (!item.isEmpty()) items.append(item.toString());
    }
    return items;
}

TKORA_Setting::TKORA_Setting()
    : m_shipTypList(SplitSettingList(ShipTypText)),
      m_targetRange1(SplitSettingList(TargetRangeText)),
      m_targetRange2(SplitSettingList(TargetRangeText)) {}
