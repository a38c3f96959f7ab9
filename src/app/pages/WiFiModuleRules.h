#pragma once

// The first-generation Wi-Fi (or LAN) module without widgets: its reset script, the connection
// type its address tells, and the addresses of its web pages.

#include <QList>
#include <QString>

/// One sentence body of the module reset and the pause that follows it.
struct TModuleStep {
    QString body;
    int pauseAfterMs = 0;

    bool operator==(const TModuleStep&) const = default;
};

/// Which field a refused module command comes from.
enum class TModuleField { None, SSID, Password };

/// The reset script, or why it cannot be sent.
struct TModuleScript {
    QList<TModuleStep> steps;
    QString error;
    TModuleField field = TModuleField::None;

    bool ok() const { return error.isEmpty(); }
};

/// Pauses of the reset around the script: after closing the port, and after opening it again.
inline constexpr int ModuleReopenPauseMs = 2000;
inline constexpr int ModuleScriptStartPauseMs = 2000;
/// Clock ticks the reset shows its progress for.
inline constexpr int ModuleResetTicks = 75;

/// The module's factory configuration as module commands. The Wi-Fi module gets its access point
/// with `ssid` and `password`; the LAN module gets DHCP.
TModuleScript ModuleResetScript(bool lan, const QString& ssid, const QString& password);

/// What the module's address says about how the transponder is connected.
enum class TModuleConnection { NotConnected, ToPC, ToHotspot };
TModuleConnection ModuleConnectionFor(const QString& ip);

/// The module's Wi-Fi list page for the router setup, with its login.
QString RouterSetupAddress(const QString& ip);
/// The module's web interface, with its login.
QString WebInterfaceAddress(const QString& ip);
/// A web address as the browser gets it: "http://" in front unless it has a scheme already.
QString WebAddress(const QString& text);

/// "Wi-Fi" or "LAN".
QString ModuleWord(bool lan);
