#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class KoraSim;

/// The simulated transponder inside the tool's own process, on a pseudo-terminal like the USB
/// port of a real one, so that a new user is one click from a connected window.
class TDemoTransponder {
public:
    TDemoTransponder();
    ~TDemoTransponder();

    /// Starts a unit of the given part number. False with `error` when the pseudo-terminal
    /// cannot be had (on platforms without one).
    /// `replayFile`, when given, is a recorded NMEA log the unit plays as its received traffic,
    /// at `replaySpeed` times its own pace.
    bool Start(const QByteArray& partNumber, QString* error, const QString& replayFile = {},
               double replaySpeed = 1.0);
    /// The device path to connect to.
    QString PortPath() const;
    KoraSim* sim() const { return m_sim.get(); }

private:
    std::unique_ptr<KoraSim> m_sim;
};
