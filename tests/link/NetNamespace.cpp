/*
 * Builds and tears down a private test network by running the ip command as child processes.
 * create() checks for root and for ip, deletes namespaces left by dead runs, picks a free 10.213.x
 * /24, then adds the namespace, a veth pair and its addresses in order, each through run(), which
 * stores the first failure in m_reason. startInside() launches helpers through ip netns exec and
 * keeps them until stopAll() ends them. remove() calls stopAll() and deletes the namespace and
 * host end only while m_created says they exist.
 */
#include "NetNamespace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// Used for the names create() makes and matched by removeStale(), so only namespaces of this shape
// are ever treated as stale; the regex there spells the same text.
const QString Prefix = QStringLiteral("koralink-");

/// Runs ip and ignores what it says (clean-up of things that may already be gone).
void quietIp(const QStringList& args) {
    // Output goes nowhere, so a "not found" from deleting something already gone stays out of the
    // test output; the result is never checked.
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(QStringLiteral("ip"), args);
    p.waitForFinished(10000);
}

} // namespace

// With inside set, the command becomes "ip netns exec <name> ip <args>", so the same arguments act
// on the namespace's own interfaces. A 10 s timeout, a crash or a nonzero exit all count as
// failure, with ip's stderr kept in the reason.
bool NetNamespace::run(const QStringList& args, bool inside) {
    QProcess p;
    QStringList all = args;
    if (inside)
        all = QStringList{QStringLiteral("netns"), QStringLiteral("exec"), m_name,
                          QStringLiteral("ip")} +
              args;
    p.start(QStringLiteral("ip"), all);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_reason = QStringLiteral("'ip %1' failed: %2")
                       .arg(all.join(QLatin1Char(' ')),
                            QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

void NetNamespace::removeStale() {
    // Namespaces of earlier runs that died before cleaning up (their process is gone).
    QProcess p;
    p.start(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("list")});
    if (!p.waitForFinished(10000)) return;
    const QStringList lines = QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n');
    static const QRegularExpression ours(QStringLiteral("^koralink-(\\d+)\\b"));
    for (const QString& line : lines) {
        const auto m = ours.match(line);
        // A name such as koralink-4242 is deleted only when /proc/4242 no longer exists; a
        // namespace whose process still runs, such as a parallel test run, is left alone.
        if (m.hasMatch() && !QFileInfo::exists(QStringLiteral("/proc/") + m.captured(1)))
            quietIp({QStringLiteral("netns"), QStringLiteral("del"), Prefix + m.captured(1)});
    }
}

bool NetNamespace::create() {
    // Checked first, so no ip command is attempted without the privileges every later step needs.
    if (::geteuid() != 0) {
        m_reason = QStringLiteral("creating a network namespace needs root");
        return false;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("ip")).isEmpty() &&
        !QFileInfo::exists(QStringLiteral("/usr/sbin/ip")) &&
        !QFileInfo::exists(QStringLiteral("/sbin/ip"))) {
        m_reason = QStringLiteral("the ip command is not installed");
        return false;
    }
    // Done before listing addresses: deleting a dead run's namespace also removes its veth pair,
    // so that run's /24 is free again.
    removeStale();

    const qint64 pid = QCoreApplication::applicationPid();
    m_name = Prefix + QString::number(pid);
    m_hostVeth = QStringLiteral("kl%1h").arg(pid);
    m_nsVeth = QStringLiteral("kl%1n").arg(pid);

    // A /24 in 10.213.0.0/16 that no interface of this machine uses.
    QProcess list;
    list.start(QStringLiteral("ip"),
               {QStringLiteral("-4"), QStringLiteral("-o"), QStringLiteral("addr")});
    list.waitForFinished(10000);
    const QString used = QString::fromLocal8Bit(list.readAllStandardOutput());
    // Tries up to 250 third octets, starting from the pid. For pid 1000: 1000 % 250 + 1 = 1 gives
    // 10.213.1; if "10.213.1." appears in the ip addr output, 10.213.2 is tried next, wrapping
    // after 250. The trailing dot keeps 10.213.1 from matching 10.213.12.x.
    for (int i = 0; i < 250 && m_net.isEmpty(); ++i) {
        const QString net = QStringLiteral("10.213.%1").arg((pid + i) % 250 + 1);
        if (!used.contains(net + QLatin1Char('.'))) m_net = net;
    }
    if (m_net.isEmpty()) {
        m_reason = QStringLiteral("no free test network in 10.213.0.0/16");
        return false;
    }

    // The name is cleared and m_created stays false, so remove() deletes nothing.
    if (!run({QStringLiteral("netns"), QStringLiteral("add"), m_name})) {
        m_name.clear();
        return false;
    }
    // Set before the remaining steps so that a failure among them still deletes the namespace in
    // remove().
    m_created = true;
    const bool ok = run({"link", "add", m_hostVeth, "type", "veth", "peer", "name", m_nsVeth}) &&
                    run({"link", "set", m_nsVeth, "netns", m_name}) &&
                    run({"addr", "add", hostAddress() + "/24", "dev", m_hostVeth}) &&
                    run({"link", "set", m_hostVeth, "up"}) &&
                    run({"addr", "add", moduleAddress(1) + "/24", "dev", m_nsVeth}, true) &&
                    run({"addr", "add", moduleAddress(2) + "/24", "dev", m_nsVeth}, true) &&
                    run({"link", "set", m_nsVeth, "up"}, true) &&
                    run({"link", "set", "lo", "up"}, true);
    if (!ok) {
        const QString why = m_reason;
        remove();
        m_reason = why;
        return false;
    }
    return true;
}

QProcess* NetNamespace::startInside(const QString& program, const QStringList& args) {
    // Separate channels keep stderr out of the "ready" line read from stdout.
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::SeparateChannels);
    p->start(QStringLiteral("ip"),
             QStringList{QStringLiteral("netns"), QStringLiteral("exec"), m_name, program} + args);
    if (!p->waitForStarted(10000)) return nullptr;
    // Each wait allows 10 s; on any nullptr return the unique_ptr drops the process instead of
    // keeping it in m_programs.
    while (!p->canReadLine()) {
        if (!p->waitForReadyRead(10000)) return nullptr;
    }
    if (!p->readLine().startsWith("ready")) return nullptr;
    // Ownership stays in m_programs; the returned pointer is valid only until stopAll() clears the
    // list.
    m_programs.push_back(std::move(p));
    return m_programs.back().get();
}

QStringList NetNamespace::stopAll() {
    QStringList outputs;
    for (auto& p : m_programs) {
        p->closeWriteChannel(); // the program ends when its input closes
        if (!p->waitForFinished(5000)) {
            p->kill();
            p->waitForFinished(5000);
        }
        // Outputs come in start order, which the tests use to tell the helpers apart.
        outputs.append(QString::fromLocal8Bit(p->readAllStandardOutput()));
    }
    m_programs.clear();
    return outputs;
}

void NetNamespace::remove() {
    stopAll();
    if (m_created) {
        // Deleting the namespace also deletes both ends of the veth pair.
        quietIp({QStringLiteral("netns"), QStringLiteral("del"), m_name});
        // Covers a pair still wholly on the host; deleting one veth end also removes its peer.
        quietIp({QStringLiteral("link"), QStringLiteral("del"), m_hostVeth});
        m_created = false;
    }
}
