#pragma once

#include "link/Link.h"

#include <QSerialPort>
#include <QStringList>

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
    /// The device name for a port of that list ("\\.\COM7" on Windows, "/dev/ttyACM0"
    /// elsewhere). A full path is kept as it is, so a pseudo-terminal path works too.
    static QString DeviceNameForPort(const QString& portName);

    /// Opens the device with the fixed line settings. On success emits opened() before it returns
    /// true; on failure emits errorOccurred(message) and returns false.
    bool open(const QString& deviceName);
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

    QSerialPort m_port;
    QString m_deviceName;
    bool m_open = false;
};
