#pragma once

#include "codec/ScanReq.h"

#include <QString>
#include <span>

/// One sentence of a paced sequence (the goodbye of a link, the restart commands) and the pause
/// that follows it. A step sends either the setting of a sequencer item or a fixed body.
struct TPacedStep {
    TScanReq item = TScanReq::NONE; ///< the item whose setting goes out, or NONE
    QString (*body)() = nullptr;    ///< the fixed body when item is NONE
    int pauseAfterMs = 0;
};
using TPacedSequence = std::span<const TPacedStep>;

/// The sequences the links send on their way out; the pauses pace the transponder.
namespace Paced {

/// Disconnect over USB: the user's GNSS routing back and saved, every diagnostic stream off.
extern const TPacedSequence SerialDisconnect;
/// Disconnect over TCP.
extern const TPacedSequence TcpDisconnect;
/// Disconnect over UDP: the routing twice and no save.
extern const TPacedSequence UdpDisconnect;
/// Program close over USB or TCP.
extern const TPacedSequence SerialTcpClose;
/// Program close over UDP.
extern const TPacedSequence UdpClose;
/// A pending Wi-Fi restart, over USB or TCP.
extern const TPacedSequence RebootTwice;
/// A pending Wi-Fi restart over UDP: the reset request, twice.
extern const TPacedSequence ResetTwice;
/// After a cloud configuration over UDP.
extern const TPacedSequence MqttRestartTwice;
/// Over UDP: the module's path end marker, twice.
extern const TPacedSequence PathEndTwice;

} // namespace Paced
