/*
 * Starts the in-process simulated transponder behind a pseudo-terminal that the window opens like
 * a serial port. TDemoTransponder first gets the platform's channel, then builds the simulator
 * with the caller's options and lets the channel start it. PortPath yields a path only after both
 * exist.
 */
#include "Demo.h"

#include "KoraSim.h"

namespace {

/// The pseudo-terminal: the window opens its path like a serial port.
class TPtyDemoChannel : public TDemoChannel {
public:
    // Starts the simulator's serial side; on failure the simulator's own error text is copied when
    // the caller gave somewhere to put it.
    bool Start(KoraSim& sim, QString* error) override {
        if (sim.startSerial()) return true;
        if (error) *error = sim.errorString();
        return false;
    }
    QString PortPath(const KoraSim& sim) const override { return sim.ptyPath(); }
};

} // namespace

std::unique_ptr<TDemoChannel> MakeDemoChannel(QString* error) {
#ifdef Q_OS_UNIX
    Q_UNUSED(error)
    return std::make_unique<TPtyDemoChannel>();
#else
    if (error) *error = QStringLiteral("this platform has no pseudo-terminal for the demo");
    return nullptr;
#endif
}

TDemoTransponder::TDemoTransponder() = default;
TDemoTransponder::~TDemoTransponder() = default;

bool TDemoTransponder::Start(const QByteArray& partNumber, QString* error,
                             const QString& replayFile, double replaySpeed) {
    // On a platform without a channel this fails before any simulator is built, with the reason
    // already in `error`.
    m_channel = MakeDemoChannel(error);
    if (!m_channel) return false;
    SimOptions options;
    options.partNumber = partNumber;
    options.replayFile = replayFile;
    options.replaySpeed = replaySpeed;
    // The demo shows a unit at sea: its streams run, nothing of it reaches the network.
    options.hlkPort = -1;
    m_sim = std::make_unique<KoraSim>(options);
    // On failure both members are released, so PortPath then returns an empty string and sim()
    // returns null.
    if (!m_channel->Start(*m_sim, error)) {
        m_sim.reset();
        m_channel.reset();
        return false;
    }
    return true;
}

QString TDemoTransponder::PortPath() const {
    return m_sim && m_channel ? m_channel->PortPath(*m_sim) : QString();
}
