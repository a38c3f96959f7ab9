/*
 * Holds one constant table per handler, listing the answer types that handler accepts together
 * with its kick interval, connection-log dots and always-remove flag. AnswerRules picks a
 * handler's table, and FindAnswerRule searches it for one type. Handlers that only send or collect
 * raw lines get an empty table, so every lookup for them yields null and their answers go no
 * further than classification.
 */
#include "app/HandlerTable.h"

namespace {

// A kick restarts the sequencer timer with this interval in milliseconds, so the next request
// follows shortly after the answer.
constexpr int Kick = 50;      // most answers: send the next request at once
constexpr int KickWiFi = 200; // the Wi-Fi module's answers

// In the idle table every field takes its default: no kick, no dots and no forced removal.
constexpr TAnswerRule kIdle[] = {{nmANCHOR}, {nmCPA}, {nmLED}};

// Only the GPS routing answer ends a connection step, so it alone adds the dots to the connection
// log.
constexpr TAnswerRule kConn[] = {{nmGPSCONF, Kick, true}};

constexpr TAnswerRule kStatic[] = {
    {nmSSD, Kick, true},    {nmVSD, Kick, true}, {nmMMSI, Kick, true},
    {nmANCHOR, Kick, true}, {nmVER, Kick, true}, {nmPRODDATE, Kick, true},
    {nmCPA, Kick, true},    {nmADC, Kick, true}, {nmLED, Kick, true},
};

constexpr TAnswerRule kInterf[] = {
    {nmNMEA1, Kick, true},  {nmNMEA2, Kick, true},     {nmMUX, Kick, true},
    {nmUSB, Kick, true},    {nmWIFI_CONF, Kick, true}, {nmAIS_CONF, Kick, true},
    {nmNDFILT, Kick, true}, {nmGPSCONF, Kick, true},   {nmALM, Kick, true},
    {nmSIL, Kick, true},    {nmSAIS, Kick, true},      {nmSD, Kick, true},
    {nmLOG, Kick, true},    {nmWIFISCAN, Kick, true},  {nmWIFIST, Kick, true},
    {nmWIFIAP, Kick, true}, {nmMIOT, Kick, true},      {nmVERM, Kick, true},
};

// Both the CPA and the anchor entries set alwaysRemove, so their item leaves the job even when the
// read-back differs from the settings.
constexpr TAnswerRule kCPA[] = {{nmCPA, Kick, false, true}};
constexpr TAnswerRule kAnchor[] = {{nmANCHOR, Kick, false, true}};
constexpr TAnswerRule kFlash[] = {{nmSD, Kick, true}, {nmLOG, Kick, true}};

// The scan entry leaves the timer as it is (kick 0), while the station, access point and MIOT
// answers restart it at 200 ms.
constexpr TAnswerRule kWiFiSettings[] = {
    {nmWIFISCAN}, {nmWIFIST, KickWiFi}, {nmWIFIAP, KickWiFi}, {nmMIOT, KickWiFi}};
constexpr TAnswerRule kWiFi2G[] = {{nmWIFISCAN}, {nmWIFIST, KickWiFi}, {nmWIFIAP, KickWiFi}};
constexpr TAnswerRule kMIOT[] = {{nmWIFIST, KickWiFi}, {nmMIOT, KickWiFi}};

// Diagnostic answers are only displayed: they neither kick the timer nor remove an item.
constexpr TAnswerRule kDiag[] = {{nmALR}, {nmTXT}, {nmGGA}, {nmGSV},
                                 {nmGSA}, {nmADC}, {nmLED}, {nmUBX_MON_HW}};
constexpr TAnswerRule kGPS[] = {{nmRMC}};

} // namespace

// Each array converts to a span over its full length, so the tables stay the single place that
// defines their size.
std::span<const TAnswerRule> AnswerRules(THandler handler) {
    switch (handler) {
    case THandler::Idle:
        return kIdle;
    case THandler::Conn:
        return kConn;
    case THandler::Static:
        return kStatic;
    case THandler::Interf:
        return kInterf;
    case THandler::CPA:
        return kCPA;
    case THandler::Anchor:
        return kAnchor;
    case THandler::Flash:
        return kFlash;
    case THandler::WiFiSettings:
        return kWiFiSettings;
    case THandler::WiFi2G:
        return kWiFi2G;
    case THandler::MIOT:
        return kMIOT;
    case THandler::Diag:
        return kDiag;
    case THandler::GPS:
        return kGPS;
    case THandler::None:
    case THandler::Sent:
    case THandler::ReceivedSingle:
    case THandler::ReceivedMulti:
        return {};
    }
    // This is reached only by a value outside the listed enumerators, which then gets an empty
    // table.
    return {};
}

// The search is linear and returns the first entry with the matching type. The pointer refers to
// static storage, so it stays valid for the whole run.
const TAnswerRule* FindAnswerRule(THandler handler, TNMEA_Typ typ) {
    for (const TAnswerRule& rule : AnswerRules(handler))
        if (rule.typ == typ) return &rule;
    return nullptr;
}
