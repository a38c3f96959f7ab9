#pragma once

#include "app/PageShown.h"
#include "codec/NmeaTyp.h"

#include <string_view>

/// The handlers a received line can be given to.
enum class THandler {
    None, ///< dropped (or, for the administrator tab, a handler that does nothing)
    Idle,
    Conn,
    Static,
    Interf,
    CPA,
    Anchor,
    Flash,
    WiFiSettings,
    WiFi2G,
    MIOT,
    Diag,
    GPS,
    Sent,
    ReceivedSingle,
    ReceivedMulti,
};

std::string_view enumName(THandler handler);

/// While connected: the handler of a line the quick classifier recognised, whatever page is
/// shown; None when the quick type has no fixed handler.
THandler RouteByQuickType(TNMEA_Typ quickType);
/// While connected: the handler of any other line, by the page shown.
THandler RouteByPage(const TPageShown& page);
/// While not connected and the Connection page is shown: the handler of the read-out step.
THandler RouteByTabQueue(int tabQueue);
