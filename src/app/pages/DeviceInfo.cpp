#include "app/pages/DeviceInfo.h"

#include <QCoreApplication>

namespace {

bool noSerial(const QString& serNo) {
    return serNo.isEmpty() || serNo == u"000000000";
}

QString noSerialText() {
    return QCoreApplication::translate("DeviceInfo", "no SN!");
}

// The factory password: the first group is the unit number plus an offset, the second its
// distance from a reference value, each at least five digits.
constexpr long long kPasswordOffset = 4817;
constexpr long long kPasswordReference = 613;

struct TLayoutRow {
    TDeviceGroup group;
    TDeviceLayout layout;
};

// One row per group; the LAN variant of the second generation adds the first-generation tab.
constexpr TLayoutRow kLayouts[] = {
    //            KoraS  flash  G1     G2     cloud  lan    panels captions
    {dgKORAS_1G, {false, false, true, false, true, false, false, false}},
    {dgKORA, {false, true, true, false, false, false, false, false}},
    {dgKORAS_2G, {true, false, false, true, true, false, true, true}},
};

} // namespace

QString SerialNumberText(const QString& serNo) {
    return noSerial(serNo) ? noSerialText() : serNo;
}

TFactoryAccessPoint FactoryAccessPoint(const QString& serNo) {
    if (noSerial(serNo)) return {noSerialText(), noSerialText()};
    QString digits = serNo.mid(3);
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    bool ok = false;
    const long long n = digits.toLongLong(&ok);
    if (!ok || n <= 0) return {noSerialText(), noSerialText()};
    const long long first = n + kPasswordOffset;
    const long long second =
        n <= kPasswordReference ? kPasswordReference - n : n - kPasswordReference;
    return {QStringLiteral("Kora_") + digits,
            QStringLiteral("%1%2").arg(first, 5, 10, QChar(u'0')).arg(second, 5, 10, QChar(u'0'))};
}

QString ManufacturingDateText(const QDateTime& date) {
    if (!date.isValid()) return {};
    return date.toString(QStringLiteral("MM-yyyy"));
}

TDeviceLayout DeviceLayoutFor(TDeviceGroup group, bool lan) {
    TDeviceLayout layout;
    for (const TLayoutRow& row : kLayouts)
        if (row.group == group) layout = row.layout;
    if (group == dgKORAS_2G && lan) {
        layout.tabWiFiG1 = true;
        layout.moduleLan = true;
    }
    return layout;
}

TModuleCaptions ModuleCaptionsFor(TDeviceGroup group) {
    if (group != dgKORAS_2G) return {};
    return {QCoreApplication::translate("DeviceInfo", "SABLO Firmware Version:"),
            QCoreApplication::translate("DeviceInfo", "WiFi Module Firmware Version:"),
            QCoreApplication::translate("DeviceInfo", "MAC Address:")};
}
