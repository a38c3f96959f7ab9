#include "Demo.h"

#include "KoraSim.h"

TDemoTransponder::TDemoTransponder() = default;
TDemoTransponder::~TDemoTransponder() = default;

bool TDemoTransponder::Start(const QByteArray& partNumber, QString* error,
                             const QString& replayFile, double replaySpeed) {
    SimOptions options;
    options.partNumber = partNumber;
    options.replayFile = replayFile;
    options.replaySpeed = replaySpeed;
    // The demo shows a unit at sea: its streams run, nothing of it reaches the network.
    options.hlkPort = -1;
    m_sim = std::make_unique<KoraSim>(options);
    if (!m_sim->startSerial()) {
        if (error) *error = m_sim->errorString();
        m_sim.reset();
        return false;
    }
    return true;
}

QString TDemoTransponder::PortPath() const {
    return m_sim ? m_sim->ptyPath() : QString();
}
