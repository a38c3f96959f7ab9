#pragma once

#include <QString>
#include <functional>

class TKoraController;

/// Where `kora-ctl readout` connects.
struct TReadoutTarget {
    enum class Kind { Serial, Tcp, Udp } kind = Kind::Serial;
    QString address; ///< device path, or host
    int port = 0;    ///< TCP port; UDP send port
    int udpListenPort = 10110;
    bool log = false; ///< print the connection log and the terminal as they happen
    int timeoutSeconds = 120;
    /// The time-out covers the command's work too; when false only the connection and read-out.
    bool timeoutCoversWork = true;
};

/// What a command does once the read-out is complete. It calls `done` with its exit code when
/// it has finished; the session then hands the transponder back with the goodbye sentences.
using TSessionWork = std::function<void(TKoraController&, std::function<void(int)> done)>;

/// Connects as the window does, runs the connection read-out, then `work`; disconnects with the
/// goodbye sentences and returns the exit code: `work`'s, 1 when the read-out failed (the
/// message on stderr), 2 on a time-out.
/// `start`, when given, runs once the controller exists, before it connects (to tap every line
/// from the first).
/// Chooses the target's link in the controller, as the Connection page would.
void SelectTarget(TKoraController& ctl, const TReadoutTarget& target);

int RunSession(const TReadoutTarget& target, const TSessionWork& work,
               const std::function<void(TKoraController&)>& start = {});

/// `kora-ctl readout`: prints the read-out as one JSON object on stdout.
int RunReadout(const TReadoutTarget& target);
