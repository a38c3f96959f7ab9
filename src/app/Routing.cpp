/*
 * Picks the handler for a received line from small constant tables. While connected, the quick
 * type is tried first, then the main page and its tab. While not connected, the read-out step
 * number decides. Each lookup takes the first matching entry and gives None when nothing matches.
 */
#include "app/Routing.h"

#include <array>

namespace {

struct QuickRoute {
    TNMEA_Typ typ;
    THandler handler;
};
constexpr QuickRoute kQuickRoutes[] = {
    {nmVDM_S, THandler::ReceivedSingle},
    {nmVDM_M, THandler::ReceivedMulti},
    {nmVDO, THandler::Sent},
    {nmRMC, THandler::GPS},
    {nmALR, THandler::Diag},
    {nmTXT, THandler::Diag},
    {nmADC, THandler::Diag},
    {nmLED, THandler::Diag},
};

struct SetupRoute {
    TSetupTab tab;
    THandler handler;
};
constexpr SetupRoute kSetupRoutes[] = {
    {TSetupTab::Interfaces, THandler::Interf}, {TSetupTab::AisTransmitter, THandler::Interf},
    {TSetupTab::Cpa, THandler::CPA},           {TSetupTab::Anchor, THandler::Anchor},
    {TSetupTab::Flash, THandler::Flash},       {TSetupTab::WiFiG1, THandler::Diag},
    {TSetupTab::WiFiG2, THandler::WiFi2G},     {TSetupTab::Cloud, THandler::MIOT},
    {TSetupTab::Admin, THandler::None},
};

struct DiagRoute {
    TDiagTab tab;
    THandler handler;
};
constexpr DiagRoute kDiagRoutes[] = {
    {TDiagTab::SentData, THandler::Sent}, {TDiagTab::ReceivedData, THandler::Interf},
    {TDiagTab::Status, THandler::Diag},   {TDiagTab::Gnss, THandler::Diag},
    {TDiagTab::Radar, THandler::Diag},
};

struct MainRoute {
    TMainPage page;
    THandler handler;
};
constexpr MainRoute kMainRoutes[] = {
    {TMainPage::Start, THandler::Idle},
    {TMainPage::Connection, THandler::Conn},
    {TMainPage::StaticData, THandler::Static},
};

// The index is the tabQueue value. Any value past 4, such as the 5 set by a scan reset, routes to
// None.
constexpr THandler kTabQueueRoutes[] = {
    THandler::None,         // 0: before the first connection
    THandler::Conn,         // 1: general configuration
    THandler::Static,       // 2: static data
    THandler::Interf,       // 3: interface settings
    THandler::WiFiSettings, // 4: Wi-Fi settings
};

} // namespace

std::string_view enumName(THandler handler) {
    // The names follow the enum's order, one per enumerator. A new enumerator needs a name here,
    // or its index falls past the array.
    static constexpr std::array<std::string_view, 16> names = {
        "None",   "Idle",  "Conn",           "Static",       "Interf", "CPA",
        "Anchor", "Flash", "WiFiSettings",   "WiFi2G",       "MIOT",   "Diag",
        "GPS",    "Sent",  "ReceivedSingle", "ReceivedMulti"};
    return names[std::size_t(handler)];
}

THandler RouteByQuickType(TNMEA_Typ quickType) {
    // Quick types that are not listed give None, which leaves the line to the page route.
    for (const QuickRoute& route : kQuickRoutes)
        if (route.typ == quickType) return route.handler;
    return THandler::None;
}

THandler RouteByPage(const TPageShown& page) {
    // Setup and Diagnostics are routed by their tab. Other pages are looked up in kMainRoutes,
    // where Messenger is absent and so gives None.
    switch (page.main) {
    case TMainPage::Setup:
        for (const SetupRoute& route : kSetupRoutes)
            if (route.tab == page.setup) return route.handler;
        return THandler::None;
    case TMainPage::Diagnostics:
        for (const DiagRoute& route : kDiagRoutes)
            if (route.tab == page.diag) return route.handler;
        return THandler::None;
    default:
        for (const MainRoute& route : kMainRoutes)
            if (route.page == page.main) return route.handler;
        return THandler::None;
    }
}

THandler RouteByTabQueue(int tabQueue) {
    // Negative or too large values give None instead of reading past the table.
    if (tabQueue < 0 || tabQueue >= int(std::size(kTabQueueRoutes))) return THandler::None;
    return kTabQueueRoutes[tabQueue];
}
