/*
 * Builds the record's fixed choice lists from English item tables, translates stored items for
 * display on demand, and splits comma-separated list text. The constructor fills the three lists
 * once from the tables, and the two range lists get identical copies. Shown looks each item up in
 * the "KoraSetting" translation context, the same context the QT_TRANSLATE_NOOP marks use, so the
 * English text in the record is the key that finds its translation.
 */
#include "device/KoraSetting.h"

#include <QCoreApplication>

namespace {

// The items the record's choice lists are made of. The record keeps them in English (they go
// into configuration files); the window shows them through TKORA_Setting::Shown.
constexpr const char* ShipTypItems[] = {
    QT_TRANSLATE_NOOP("KoraSetting", "30: Fishing Vessel"),
    QT_TRANSLATE_NOOP("KoraSetting", "34: Diving operations"),
    QT_TRANSLATE_NOOP("KoraSetting", "36: Sailing vessel"),
    QT_TRANSLATE_NOOP("KoraSetting", "37: Pleasure craft"),
    QT_TRANSLATE_NOOP("KoraSetting", "40: High Speed Craft"),
    QT_TRANSLATE_NOOP("KoraSetting", "50: Pilot vessel"),
    QT_TRANSLATE_NOOP("KoraSetting", "51: Search and rescue vessels"),
    QT_TRANSLATE_NOOP("KoraSetting", "52: Tugs"),
    QT_TRANSLATE_NOOP("KoraSetting", "53: Port tenders"),
    QT_TRANSLATE_NOOP("KoraSetting", "90: Other type of vessel"),
};
constexpr const char* TargetRangeItems[] = {
    QT_TRANSLATE_NOOP("KoraSetting", "no Filter"), QT_TRANSLATE_NOOP("KoraSetting", "3 nm"),
    QT_TRANSLATE_NOOP("KoraSetting", "6 nm"),      QT_TRANSLATE_NOOP("KoraSetting", "9 nm"),
    QT_TRANSLATE_NOOP("KoraSetting", "12 nm"),     QT_TRANSLATE_NOOP("KoraSetting", "15 nm"),
    QT_TRANSLATE_NOOP("KoraSetting", "99 nm"),
};

// Copies a table of any length into a list in table order, so ten ship types give ten entries and
// seven ranges give seven.
template <std::size_t N> QStringList listOf(const char* const (&items)[N]) {
    QStringList list;
    list.reserve(qsizetype(N));
    for (const char* item : items)
        list.append(QString::fromLatin1(item));
    return list;
}

} // namespace

// Only leading whitespace goes: " 3 nm ,,x" splits into " 3 nm ", "" and "x", which gives "3 nm "
// with its trailing blank kept, then "x"; the empty middle item is dropped.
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
    : m_shipTypList(listOf(ShipTypItems)), m_targetRange1(listOf(TargetRangeItems)),
      m_targetRange2(listOf(TargetRangeItems)) {}

QStringList TKORA_Setting::Shown(const QStringList& items) {
    QStringList shown;
    shown.reserve(items.size());
    for (const QString& item : items)
        shown.append(QCoreApplication::translate("KoraSetting", item.toUtf8().constData()));
    return shown;
}
