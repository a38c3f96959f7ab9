#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class KoraSim;

/// The road between the window and the simulated unit inside the process. The unit's end is one
/// of the simulator's transports; the window's end is a name that the Connection page offers as
/// a USB port, which the window opens as it opens a real transponder's port.
///
/// On Linux and macOS this is a pseudo-terminal. A platform without one (Windows) puts its own
/// channel here: a local socket (QLocalServer on the unit's side) or an in-memory pipe, with a
/// link on the window's side that opens that name.
class TDemoChannel {
public:
    virtual ~TDemoChannel() = default;
    /// Makes the unit's end and starts the unit on it. False with `error` when it cannot.
    virtual bool Start(KoraSim& sim, QString* error) = 0;
    /// What the window opens to reach the unit.
    virtual QString PortPath(const KoraSim& sim) const = 0;
};

/// The channel of this platform, or none (then `error` says why).
std::unique_ptr<TDemoChannel> MakeDemoChannel(QString* error);

/// The simulated transponder inside the tool's own process, reached like the USB port of a real
/// one, so that a new user is one click from a connected window.
class TDemoTransponder {
public:
    TDemoTransponder();
    ~TDemoTransponder();

    /// Starts a unit of the given part number. False with `error` when its channel cannot be
    /// had (on platforms without one).
    /// `replayFile`, when given, is a recorded NMEA log the unit plays as its received traffic,
    /// at `replaySpeed` times its own pace.
    bool Start(const QByteArray& partNumber, QString* error, const QString& replayFile = {},
               double replaySpeed = 1.0);
    /// The device path to connect to.
    QString PortPath() const;
    KoraSim* sim() const { return m_sim.get(); }

private:
    std::unique_ptr<TDemoChannel> m_channel;
    std::unique_ptr<KoraSim> m_sim;
};
