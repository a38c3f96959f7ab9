#include "SimPtyTransport.h"

#include <QSocketNotifier>

// The pseudo-terminal is POSIX. Elsewhere the transport exists but never opens, and the serial
// link of the simulator is not offered (the TCP and UDP links are).
#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#ifdef Q_OS_MACOS
#include <util.h>
#else
#include <pty.h>
#endif
#include <termios.h>
#include <unistd.h>
#endif

namespace {
constexpr int ClientPollMs = 20;
}

SimPtyTransport::SimPtyTransport(QObject* parent) : SimTransport(parent) {
    m_poll.setInterval(ClientPollMs);
    connect(&m_poll, &QTimer::timeout, this, &SimPtyTransport::checkClient);
}

SimPtyTransport::~SimPtyTransport() {
    hangUp();
}

#ifdef Q_OS_UNIX

bool SimPtyTransport::open(QString* error) {
    int master = -1, slave = -1;
    char name[256] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        if (error) *error = QStringLiteral("openpty: ") + QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    termios tio{};
    ::tcgetattr(slave, &tio);
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B38400);
    ::cfsetospeed(&tio, B38400);
    tio.c_cflag &= ~tcflag_t(CSTOPB | PARENB | CSIZE);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    ::tcsetattr(slave, TCSANOW, &tio);
    ::close(slave); // the settings stay with the terminal while the master is open
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);

    m_master = master;
    m_path = QString::fromLocal8Bit(name);
    m_notifier = new QSocketNotifier(qintptr(m_master), QSocketNotifier::Read, this);
    m_notifier->setEnabled(false);
    connect(m_notifier, &QSocketNotifier::activated, this, &SimPtyTransport::onReadable);
    m_poll.start();
    return true;
}

void SimPtyTransport::checkClient() {
    if (m_master < 0) return;
    pollfd p{m_master, POLLIN, 0};
    if (::poll(&p, 1, 0) < 0 || (p.revents & POLLHUP)) return; // nobody has the slave open yet
    m_client = true;
    m_framer.reset();
    m_poll.stop();
    m_notifier->setEnabled(true);
    onReadable(); // a request may already be waiting
}

void SimPtyTransport::clientGone() {
    m_client = false;
    m_framer.reset();
    if (m_notifier) m_notifier->setEnabled(false);
    if (m_master >= 0) m_poll.start();
}

void SimPtyTransport::onReadable() {
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n > 0) {
            const QByteArray bytes(buf, qsizetype(n));
            emit bytesReceived(bytes);
            for (const QByteArray& line : m_framer.feed(bytes))
                emit lineReceived(line);
            if (m_master < 0) return; // hung up while handling a line
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
        clientGone(); // EIO: the last client closed the slave
        return;
    }
}

void SimPtyTransport::write(const QByteArray& chunk) {
    if (m_master < 0 || !m_client) return;
    // Non-blocking: what does not fit into the terminal's buffer is lost, as on a real port
    // whose reader stalls.
    const ssize_t n = ::write(m_master, chunk.constData(), std::size_t(chunk.size()));
    Q_UNUSED(n)
}

void SimPtyTransport::hangUp() {
    m_poll.stop();
    if (m_notifier) {
        m_notifier->setEnabled(false);
        m_notifier->deleteLater(); // hangUp() may run inside its own activation
        m_notifier = nullptr;
    }
    if (m_master >= 0) ::close(m_master);
    m_master = -1;
    m_client = false;
}

#else

bool SimPtyTransport::open(QString* error) {
    if (error) *error = QStringLiteral("this platform has no pseudo-terminal");
    return false;
}
void SimPtyTransport::checkClient() {}
void SimPtyTransport::clientGone() {}
void SimPtyTransport::onReadable() {}
void SimPtyTransport::write(const QByteArray&) {}
void SimPtyTransport::hangUp() {}

#endif
