#include "app/DeviceGroup.h"

std::string_view enumName(TDeviceGroup group) {
    switch (group) {
    case dgKORAS_2G:
        return "dgKORAS_2G";
    case dgKORAS_1G:
        return "dgKORAS_1G";
    case dgKORA:
        return "dgKORA";
    }
    return "?";
}

TDeviceKind DeviceKindFromPartNo(const QString& partNo) {
    TDeviceKind kind;
    kind.lan = LANPartNumbers.contains(partNo);
    if (G1PartNumbers.contains(partNo)) {
        kind.group = dgKORAS_1G;
        return kind;
    }
    // A part number whose digits cannot be read counts as the newest generation, like one at or
    // above the threshold.
    bool ok = false;
    const int number = partNo.mid(1).toInt(&ok);
    const int threshold = G1PartNumbers.first().mid(1).toInt();
    kind.group = ok && number < threshold ? dgKORA : dgKORAS_2G;
    return kind;
}
