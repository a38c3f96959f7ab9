#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

/// A network namespace joined to this machine by a veth pair, made for one test run and removed
/// again: the host end gets <net>.1/24, the namespace end <net>.2/24 and <net>.3/24. Nothing is
/// routed anywhere else, so broadcasts on the host end reach only the namespace.
class NetNamespace {
public:
    NetNamespace() = default;
    ~NetNamespace() { remove(); }
    NetNamespace(const NetNamespace&) = delete;
    NetNamespace& operator=(const NetNamespace&) = delete;

    /// Creates everything; on failure says why in reason() and leaves nothing behind.
    bool create();
    void remove();
    bool ok() const { return m_created; }
    QString reason() const { return m_reason; }

    QString name() const { return m_name; }
    QString hostAddress() const { return m_net + QStringLiteral(".1"); }
    QString moduleAddress(int n) const { return m_net + QLatin1Char('.') + QString::number(n + 1); }

    /// Starts `program` inside the namespace; it must print a line starting with "ready" once
    /// it is listening.
    QProcess* startInside(const QString& program, const QStringList& args);
    /// Stops the programs started inside and returns what each printed.
    QStringList stopAll();

private:
    bool run(const QStringList& args, bool inside = false);
    void removeStale();

    bool m_created = false;
    QString m_reason;
    QString m_name;
    QString m_hostVeth;
    QString m_nsVeth;
    QString m_net;
    std::vector<std::unique_ptr<QProcess>> m_programs;
};
