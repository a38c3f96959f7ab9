#pragma once

#include "link/Link.h"

#include <QList>
#include <QSerialPort>
#include <QStringList>

/// One serial port the system offers, with what the system says about its adapter.
struct TSerialPortEntry {
    QString device;       ///< what to open: the stable /dev/serial/by-id link where there is one
    QString portName;     ///< the system's name (ttyUSB0, COM7)
    QString stableName;   ///< the by-id name (usb-FTDI_FT230X_..._D30A1B2C-if00-port0), or empty
    QString manufacturer; ///< as the system reports them; each may be empty
    QString product;
    QString serialNumber;
};

/// Why a port did not open.
enum class TSerialOpenFailure {
    None,
    PermissionDenied, ///< the user may not open the device file
    InUse,            ///< another program holds it
    Other,            ///< no such device, or anything else (the message says)
};

/// The USB serial link: the transponder's virtual serial port at 38400 baud, 8 data bits, no
/// parity, 1 stop bit; other settings keep the port's defaults. Whatever arrives is passed on at
/// once. Any port error on an open port closes it silently and reports the error.
class SerialLink : public Link {
    Q_OBJECT
public:
    explicit SerialLink(QObject* parent = nullptr);
    ~SerialLink() override;

    /// Names of the serial ports the operating system knows, in the order it reports them.
    static QStringList AvailablePorts();
    /// The same ports with their stable names and adapter descriptions.
    static QList<TSerialPortEntry> AvailablePortEntries();
    /// Points each entry whose device has a link in `byIdDir` at that link (device and
    /// stableName); the others stay as they are.
    static QList<TSerialPortEntry> WithStableNames(QList<TSerialPortEntry> entries,
                                                   const QString& byIdDir);
    /// The device name for a port of that list ("\\.\COM7" on Windows, "/dev/ttyACM0"
    /// elsewhere). A full path is kept as it is, so a pseudo-terminal path works too.
    static QString DeviceNameForPort(const QString& portName);

    /// Opens the device with the fixed line settings. On success emits opened() before it returns
    /// true; on failure emits errorOccurred(message) and returns false.
    bool open(const QString& deviceName);
    /// Why the last open() failed, and the device file it concerned (a link resolved).
    TSerialOpenFailure openFailure() const { return m_openFailure; }
    QString failedDevice() const { return m_failedDevice; }
    /// With InUse: the programs that hold the port where the system tells ("minicom (4711)").
    QStringList portUsers() const { return m_portUsers; }

    /// The device name of the port that opened last (empty before the first successful open).
    QString deviceName() const { return m_deviceName; }
    /// Drops whatever waits in the input buffer.
    void clearInput();

    TLinkKind kind() const override { return TLinkKind::Serial; }
    bool isOpen() const override;
    bool writeBytes(const QByteArray& bytes) override;
    void close() override;

private:
    void readWaiting();
    void portError(QSerialPort::SerialPortError error);
    void classifyOpenFailure(const QString& deviceName, QSerialPort::SerialPortError error);

    QSerialPort m_port;
    QString m_deviceName;
    TSerialOpenFailure m_openFailure = TSerialOpenFailure::None;
    QString m_failedDevice;
    QStringList m_portUsers;
    bool m_open = false;
};
