/*
 * Builds the texts of the connection side of the window: the scanning label that alternates
 * between three and two dots, the window caption, the advice after a failed serial open, and the
 * entries of the port list. Every visible text goes through QCoreApplication::translate under the
 * "ConnectionTexts" context, so it follows the window's language. BuildPortList uses
 * SerialPortItemText for each system port and SerialLink for the path shown in its tooltip.
 */
#include "app/pages/ConnectionTexts.h"

#include "link/SerialLink.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

QString NextScanningText(const QString& current) {
    // The label holds what this function gave last time, in the language of the window.
    const QString three = QCoreApplication::translate("ConnectionTexts", "scanning...");
    // The comparison is made with the translated text, so any other label (the two-dot text, or a
    // label such as a connect caption) turns into three dots, and repeated calls alternate.
    return current == three ? QCoreApplication::translate("ConnectionTexts", "scanning..") : three;
}

QString MainWindowCaption(const QString& version) {
    // QStringList::value gives an empty string for a missing component, so "2" gives "(v2.)"
    // instead of failing.
    const QStringList parts = version.split(u'.');
    const QString major = parts.value(0);
    const QString minor = parts.value(1);
    return QCoreApplication::translate("ConnectionTexts", "Kora / KoraS Programming Tool (v%1.%2)")
        .arg(major, minor);
}

QString SerialOpenFailureText(TSerialOpenFailure failure, const QString& device,
                              const QStringList& users) {
    switch (failure) {
    case TSerialOpenFailure::PermissionDenied:
        return QCoreApplication::translate("ConnectionTexts",
                                           "You may not open %1. Add yourself to the group dialout "
                                           "(sudo usermod -aG dialout $USER) and log in again.")
            .arg(device);
    case TSerialOpenFailure::InUse:
        // Without a known holder the text names only the device.
        if (users.isEmpty())
            return QCoreApplication::translate("ConnectionTexts",
                                               "%1 is in use by another program.")
                .arg(device);
        return QCoreApplication::translate("ConnectionTexts",
                                           "%1 is in use by another program: %2.")
            .arg(device, users.join(QStringLiteral(", ")));
    // None and Other leave the switch and get the general advice below, whose "\r\r" breaks it
    // into two paragraphs.
    case TSerialOpenFailure::None:
    case TSerialOpenFailure::Other:
        break;
    }
    return QCoreApplication::translate("ConnectionTexts",
                                       "Connection not available.\r\rPlease connect to the correct "
                                       "port!");
}

QString SerialPortItemText(const TSerialPortEntry& port) {
    QStringList about;
    // Example: maker "FTDI" and product "FT230X Basic UART" give "FTDI FT230X Basic UART"; a
    // product "FTDI FT230X" already starting with the maker stands alone; an empty maker leaves
    // just the product.
    QString adapter = port.manufacturer;
    // Many adapters repeat the maker in the product text.
    if (!port.product.isEmpty() && !port.product.startsWith(port.manufacturer, Qt::CaseInsensitive))
        adapter = adapter.isEmpty() ? port.product : adapter + u' ' + port.product;
    else if (!port.product.isEmpty())
        adapter = port.product;
    if (!adapter.isEmpty()) about << adapter;
    if (!port.serialNumber.isEmpty())
        about << QCoreApplication::translate("ConnectionTexts", "serial %1").arg(port.serialNumber);
    QString text = port.stableName.isEmpty() ? port.portName : port.stableName;
    if (!about.isEmpty()) text += QStringLiteral(" \u2014 ") + about.join(QStringLiteral(", "));
    // The system's short name is added in parentheses only when a stable name took the front, so
    // it is never shown twice.
    if (!port.stableName.isEmpty()) text += QStringLiteral(" (") + port.portName + u')';
    return text;
}

TPortList BuildPortList(const QStringList& askedFor, const QList<TSerialPortEntry>& system,
                        const QString& lastPort) {
    TPortList list;
    // Holds the device paths in the same order as list.items, so an index into it is an index into
    // the list.
    QStringList devices;
    for (const QString& port : askedFor) {
        if (devices.contains(port)) continue;
        // A port asked for uses its path as text, device and tooltip alike; duplicates in askedFor
        // are dropped.
        list.items.append({port, port, port});
        devices.append(port);
    }
    for (const TSerialPortEntry& entry : system) {
        // A system port is skipped when either its device path or its short name was already
        // listed, so a typed path that names a system port appears once.
        if (devices.contains(entry.device) || devices.contains(entry.portName)) continue;
        const QString systemPath = SerialLink::DeviceNameForPort(entry.portName);
        // The tooltip shows the device path, and the system path on a second line only when the
        // two differ.
        const QString tip =
            entry.device == systemPath ? systemPath : entry.device + u'\n' + systemPath;
        list.items.append({SerialPortItemText(entry), entry.device, tip});
        devices.append(entry.device);
    }
    if (askedFor.isEmpty() && !lastPort.isEmpty())
        list.chosen = std::max(0, int(devices.indexOf(lastPort)));
    return list;
}
