#pragma once

#include "SimLineFramer.h"
#include "SimTransport.h"

#include <QTimer>

class QSocketNotifier;

/// The USB serial link: a pseudo-terminal in raw mode at 38400 8N1. Clients open the slave
/// path. While no client has it open, output is dropped and the master is polled until one does.
class SimPtyTransport : public SimTransport {
    Q_OBJECT
public:
    explicit SimPtyTransport(QObject* parent = nullptr);
    ~SimPtyTransport() override;

    /// Opens a new pseudo-terminal (again after hangUp(): a new path).
    bool open(QString* error);
    QString path() const { return m_path; }
    bool isOpen() const { return m_master >= 0; }

    void write(const QByteArray& chunk) override;
    void hangUp() override;
    bool hasClient() const override { return m_client; }
    SimPort port() const override { return SimPort::Usb; }
    QString describe() const override { return QStringLiteral("serial ") + m_path; }

private:
    void onReadable();
    void checkClient();
    void clientGone();

    int m_master = -1;
    QString m_path;
    QSocketNotifier* m_notifier = nullptr;
    QTimer m_poll;
    bool m_client = false;
    SimLineFramer m_framer;
};
