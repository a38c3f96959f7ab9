#pragma once

#include "SimDevice.h"

#include <QByteArray>
#include <QObject>
#include <QString>

/// One way into the simulated unit: moves bytes and cuts received bytes into lines, nothing more.
class SimTransport : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Writes one chunk; dropped silently when nobody listens.
    virtual void write(const QByteArray& chunk) = 0;
    /// Ends the current connection as a pulled cable would.
    virtual void hangUp() = 0;
    /// Whether someone is there to read what the unit sends.
    virtual bool hasClient() const = 0;
    /// The port of the unit this link stands for.
    virtual SimPort port() const = 0;
    /// The first line kora-sim prints: where to connect.
    virtual QString describe() const = 0;

signals:
    /// The bytes as they came, before they are cut into lines (one datagram per signal on UDP).
    void bytesReceived(const QByteArray& bytes);
    void lineReceived(const QByteArray& line);
};
