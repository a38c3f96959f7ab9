#include "link/SerialLink.h"

#include <QSerialPortInfo>

SerialLink::SerialLink(QObject* parent) : Link(parent) {
    connect(&m_port, &QSerialPort::readyRead, this, &SerialLink::readWaiting);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialLink::portError);
}

SerialLink::~SerialLink() {
    m_port.disconnect(this);
    m_port.close();
}

QStringList SerialLink::AvailablePorts() {
    QStringList names;
    const auto ports = QSerialPortInfo::availablePorts();
    names.reserve(ports.size());
    for (const QSerialPortInfo& info : ports)
        names.append(info.portName());
    return names;
}

QString SerialLink::DeviceNameForPort(const QString& portName) {
#ifdef Q_OS_WIN
    if (portName.startsWith(QLatin1String("\\\\.\\"))) return portName;
    return QLatin1String("\\\\.\\") + portName;
#else
    if (portName.startsWith(QLatin1Char('/'))) return portName;
    return QLatin1String("/dev/") + portName;
#endif
}

bool SerialLink::open(const QString& deviceName) {
    if (m_open) return false;
    m_port.setPortName(deviceName);
    m_port.setBaudRate(QSerialPort::Baud38400);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    if (!m_port.open(QIODevice::ReadWrite)) {
        const QString message = m_port.errorString();
        m_port.clearError();
        emit errorOccurred(message);
        return false;
    }
    m_open = true;
    m_deviceName = deviceName;
    emit opened();
    return true;
}

void SerialLink::clearInput() {
    if (m_open) m_port.clear(QSerialPort::Input);
}

bool SerialLink::isOpen() const {
    return m_open;
}

bool SerialLink::writeBytes(const QByteArray& bytes) {
    if (!m_open) return false;
    return m_port.write(bytes) == bytes.size();
}

void SerialLink::close() {
    if (!m_open) return;
    m_open = false;
    m_port.flush();
    m_port.close();
    emit closed();
}

void SerialLink::readWaiting() {
    const QByteArray bytes = m_port.readAll();
    if (!bytes.isEmpty()) emit bytesReceived(bytes);
}

void SerialLink::portError(QSerialPort::SerialPortError error) {
    // Errors of a failing open are reported by open() itself; a time-out is no failure.
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError || !m_open) return;
    m_open = false;
    const QString message = m_port.errorString();
    m_port.clearError();
    m_port.close();
    emit errorOccurred(message);
    emit closed();
}
