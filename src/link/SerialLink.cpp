/*
 * Wraps a QSerialPort as a Link. The constructor routes the port's readyRead and errorOccurred
 * into readWaiting and portError, and m_open guards every other operation. open applies the fixed
 * line settings; when the port will not open, classifyOpenFailure records why, for openFailure,
 * failedDevice and portUsers. The static helpers list the system's ports, and WithStableNames
 * swaps each device path for a /dev/serial/by-id link that resolves to the same file. An error on
 * an open port closes it and emits errorOccurred, then closed.
 */
#include "link/SerialLink.h"

#include "link/PortUsers.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSerialPortInfo>

namespace {

/// Where Linux keeps one stable link per serial adapter, named after its maker, product and
/// serial number; the names survive replugging and the order of plugging.
const QString SerialById = QStringLiteral("/dev/serial/by-id");

} // namespace

SerialLink::SerialLink(QObject* parent) : Link(parent) {
    connect(&m_port, &QSerialPort::readyRead, this, &SerialLink::readWaiting);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialLink::portError);
}

SerialLink::~SerialLink() {
    // Disconnecting first means no signal raised by close() reaches this object's slots while it
    // is being destroyed.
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

QList<TSerialPortEntry> SerialLink::AvailablePortEntries() {
    QList<TSerialPortEntry> entries;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : ports) {
        TSerialPortEntry entry;
        entry.portName = info.portName();
        entry.device = info.systemLocation();
        entry.manufacturer = info.manufacturer().trimmed();
        entry.product = info.description().trimmed();
        entry.serialNumber = info.serialNumber().trimmed();
        entries.append(entry);
    }
    return WithStableNames(entries, SerialById);
}

QList<TSerialPortEntry> SerialLink::WithStableNames(QList<TSerialPortEntry> entries,
                                                    const QString& byIdDir) {
    // The links, keyed by the device each points at; the first by name wins.
    QHash<QString, QFileInfo> stable;
    const QDir byId(byIdDir);
    // Listing by name makes the choice repeatable when two links point at one device: the
    // alphabetically first is kept.
    for (const QFileInfo& link : byId.entryInfoList(QDir::Files | QDir::System, QDir::Name)) {
        // A dangling link resolves to an empty text and is skipped.
        const QString target = link.canonicalFilePath();
        if (!target.isEmpty() && !stable.contains(target)) stable.insert(target, link);
    }
    for (TSerialPortEntry& entry : entries) {
        // Example: an entry with device /dev/ttyUSB0, and a link usb-X-if00-port0 that resolves to
        // /dev/ttyUSB0, gets device /dev/serial/by-id/usb-X-if00-port0 and stableName
        // usb-X-if00-port0.
        const QString canonical = QFileInfo(entry.device).canonicalFilePath();
        if (const auto it = stable.constFind(canonical); it != stable.cend()) {
            entry.device = it->absoluteFilePath();
            entry.stableName = it->fileName();
        }
    }
    return entries;
}

QString SerialLink::DeviceNameForPort(const QString& portName) {
#ifdef Q_OS_WIN
    // A name that already carries the prefix is returned untouched, so applying this twice gives
    // the same result.
    if (portName.startsWith(QLatin1String("\\\\.\\"))) return portName;
    return QLatin1String("\\\\.\\") + portName;
#else
    if (portName.startsWith(QLatin1Char('/'))) return portName;
    return QLatin1String("/dev/") + portName;
#endif
}

bool SerialLink::open(const QString& deviceName) {
    // A second open on an open link fails without touching the port or emitting anything.
    if (m_open) return false;
    // The results of an earlier failed open are cleared, so the accessors describe only this
    // attempt.
    m_openFailure = TSerialOpenFailure::None;
    m_failedDevice.clear();
    m_portUsers.clear();
    m_port.setPortName(deviceName);
    m_port.setBaudRate(QSerialPort::Baud38400);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    if (!m_port.open(QIODevice::ReadWrite)) {
        // The message and error code are read before clearError resets the port's error state.
        // portError ignores this failure because m_open is still false.
        const QString message = m_port.errorString();
        classifyOpenFailure(deviceName, m_port.error());
        m_port.clearError();
        emit errorOccurred(message);
        return false;
    }
    m_open = true;
    m_deviceName = deviceName;
    emit opened();
    return true;
}

void SerialLink::classifyOpenFailure(const QString& deviceName,
                                     QSerialPort::SerialPortError error) {
    const QFileInfo file(deviceName);
    // For an existing path the link is resolved, so the mode check and the process scan look at
    // the real device file. A missing path is kept as given.
    m_failedDevice = file.exists() ? file.canonicalFilePath() : deviceName;
    m_openFailure = TSerialOpenFailure::Other;
    if (error != QSerialPort::PermissionError) return;
    // The port reports one error for both: a device file the user may not read and write, and
    // one that another program holds (its lock file, or an exclusive open). The file's modes
    // tell them apart.
    const QFileInfo device(m_failedDevice);
    // A device file lacking read or write permission for this user means PermissionDenied. A file
    // that is readable and writable but still refused is taken to be held by another program.
    if (device.exists() && (!device.isReadable() || !device.isWritable())) {
        m_openFailure = TSerialOpenFailure::PermissionDenied;
        return;
    }
    m_openFailure = TSerialOpenFailure::InUse;
    // Only the InUse case scans /proc, since that scan walks every process.
    m_portUsers = ProgramsUsingDevice(m_failedDevice);
}

void SerialLink::clearInput() {
    if (m_open) m_port.clear(QSerialPort::Input);
}

bool SerialLink::isOpen() const {
    return m_open;
}

bool SerialLink::writeBytes(const QByteArray& bytes) {
    if (!m_open) return false;
    // True only when the port accepted every byte; a short write, or -1 on error, gives false.
    return m_port.write(bytes) == bytes.size();
}

void SerialLink::close() {
    if (!m_open) return;
    // m_open is cleared before flushing and closing, so portError returns early on any error they
    // raise.
    m_open = false;
    // Flushing pushes buffered writes out before the port closes.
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
    // Clearing m_open first makes any error raised by close() return early, instead of closing the
    // port and emitting twice.
    m_open = false;
    const QString message = m_port.errorString();
    m_port.clearError();
    m_port.close();
    emit errorOccurred(message);
    emit closed();
}
