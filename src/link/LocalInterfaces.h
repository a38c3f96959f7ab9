#pragma once

#include <QList>
#include <QString>

/// One local IPv4 address as the system lists it, with its netmask (empty when it has none).
struct TLocalAddress {
    QString address;
    QString netmask;

    bool operator==(const TLocalAddress&) const = default;
};

/// One local interface discovery probes on: its address and its broadcast address.
struct TLocalInterface {
    QString address;
    QString broadcast;

    bool operator==(const TLocalInterface&) const = default;
};

/// The broadcast address of `address` in the network of `mask`, both dotted texts: each octet is
/// (255 - mask octet) | address octet, taken as a value 0 to 255, written "%d.%d.%d.%d". Empty
/// unless both texts have exactly four parts, or when a part is not a number.
QString BroadcastAddress(const QString& address, const QString& mask);

/// The interfaces to probe: every address except "127.0.0.1" that has a mask and whose
/// broadcast address can be formed, in the order given.
QList<TLocalInterface> ListLocalInterfaces(const QList<TLocalAddress>& addresses);

/// The IPv4 addresses of the interfaces that are up, with their netmasks.
QList<TLocalAddress> SystemIPv4Addresses();
