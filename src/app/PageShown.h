#pragma once

#include <string_view>

/// Main pages of the window, in tab order.
enum class TMainPage { Start, Connection, StaticData, Setup, Diagnostics, Messenger };
/// Tabs of the Setup page.
enum class TSetupTab {
    Interfaces,
    AisTransmitter,
    Cpa,
    Anchor,
    Flash,
    WiFiG1,
    WiFiG2,
    Cloud,
    Admin,
};
/// Tabs of the Diagnostics page.
enum class TDiagTab { Status, Gnss, SentData, ReceivedData, Radar };

/// The page the window shows: the controller routes lines by it and reads the page's data on
/// entry, without knowing the widgets.
struct TPageShown {
    TMainPage main = TMainPage::Start;
    TSetupTab setup = TSetupTab::Interfaces;
    TDiagTab diag = TDiagTab::Status;

    bool operator==(const TPageShown&) const = default;
};
