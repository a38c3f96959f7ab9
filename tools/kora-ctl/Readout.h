#pragma once

#include <QString>

/// Where `kora-ctl readout` connects.
struct TReadoutTarget {
    enum class Kind { Serial, Tcp, Udp } kind = Kind::Serial;
    QString address; ///< device path, or host
    int port = 0;    ///< TCP port; UDP send port
    int udpListenPort = 10110;
    bool log = false; ///< print the connection log and the terminal as they happen
    int timeoutSeconds = 120;
    /// `kora-ctl report`: after the read-out, gather this long of live reports and write the
    /// commissioning report to `reportPath` instead of printing the JSON.
    QString reportPath;
    int gatherSeconds = 6;
};

/// Runs the connection read-out exactly as the window would, prints the result as one JSON
/// object on stdout, disconnects with the goodbye sentences and returns the exit code: 0 on
/// success, 1 when the read-out failed (the message on stderr), 2 on a time-out.
int RunReadout(const TReadoutTarget& target);
