#pragma once

#include <QList>
#include <QString>
#include <QStringList>

enum class TSerialOpenFailure;
struct TSerialPortEntry;

/// The connect label while discovery runs: "scanning..." becomes "scanning..", anything else
/// becomes "scanning...", each in the window's language.
QString NextScanningText(const QString& current);

/// The main window's caption from the program version: only its first two components show
/// ("2.3.0" gives "Kora / KoraS Programming Tool (v2.3)").
QString MainWindowCaption(const QString& version);

/// What the window says when the serial port did not open. A port the user may not open says
/// how to get the right; a port another program holds names the program where it is known; any
/// other failure keeps the general advice.
QString SerialOpenFailureText(TSerialOpenFailure failure, const QString& device,
                              const QStringList& users);

/// A port in the list: its stable name where it has one (else the system's name), then the
/// adapter as the system describes it: "usb-FTDI_FT230X_Basic_UART_D30A1B2C-if00-port0 — FTDI
/// FT230X Basic UART, serial D30A1B2C (ttyUSB0)".
QString SerialPortItemText(const TSerialPortEntry& port);

/// One item of the port list: the text shown, the device path behind it, the tooltip.
struct TPortItem {
    QString text;
    QString device;
    QString toolTip;
};

/// The port list of the Connection page: the ports asked for (a typed path, the simulated
/// transponder) first, then the system's ports without repeats. The chosen one is the first
/// port asked for; without one, the port that opened last time when it is listed again; else
/// the first.
struct TPortList {
    QList<TPortItem> items;
    int chosen = 0;
};
TPortList BuildPortList(const QStringList& askedFor, const QList<TSerialPortEntry>& system,
                        const QString& lastPort);
