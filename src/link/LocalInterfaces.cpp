/*
 * Turns IPv4 addresses and netmasks into the interface list that discovery broadcasts on, pairing
 * each usable address with its directed broadcast address. SystemIPv4Addresses gathers the raw
 * pairs from interfaces that are up, and ListLocalInterfaces filters and converts them.
 */
#include "link/LocalInterfaces.h"

#include <QNetworkInterface>
#include <QStringList>

#include <array>
#include <charconv>
#include <optional>

namespace {

std::optional<std::array<int, 4>> octets(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4) return std::nullopt;
    std::array<int, 4> values{};
    for (int i = 0; i < 4; ++i) {
        const QByteArray part = parts[i].toLatin1();
        const char* end = part.constData() + part.size();
        const auto [ptr, ec] = std::from_chars(part.constData(), end, values[i]);
        // Rejects empty parts, non-digits and trailing text, e.g. "10.0.x.1"; values above 255
        // pass and are masked below.
        if (part.isEmpty() || ec != std::errc() || ptr != end) return std::nullopt;
    }
    return values;
}

} // namespace

QString BroadcastAddress(const QString& address, const QString& mask) {
    const auto a = octets(address);
    const auto m = octets(mask);
    if (!a || !m) return {};
    QString result;
    for (int i = 0; i < 4; ++i) {
        const int octet = ((255 - (*m)[i]) | (*a)[i]) & 0xFF;
        if (i > 0) result += QLatin1Char('.');
        result += QString::number(octet);
    }
    return result;
}

QList<TLocalInterface> ListLocalInterfaces(const QList<TLocalAddress>& addresses) {
    QList<TLocalInterface> interfaces;
    for (const TLocalAddress& entry : addresses) {
        // Loopback and entries without a netmask are skipped, as are pairs that do not parse.
        if (entry.address == QLatin1String("127.0.0.1") || entry.netmask.isEmpty()) continue;
        const QString broadcast = BroadcastAddress(entry.address, entry.netmask);
        if (!broadcast.isEmpty()) interfaces.append({entry.address, broadcast});
    }
    return interfaces;
}

QList<TLocalAddress> SystemIPv4Addresses() {
    QList<TLocalAddress> addresses;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : interfaces) {
        if (!iface.flags().testFlag(QNetworkInterface::IsUp)) continue;
        const auto entries = iface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol) continue;
            const QHostAddress mask = entry.netmask();
            // A null netmask becomes an empty text, which ListLocalInterfaces then skips.
            addresses.append({entry.ip().toString(), mask.isNull() ? QString() : mask.toString()});
        }
    }
    return addresses;
}
