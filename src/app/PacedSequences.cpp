/*
 * Holds the step tables behind the Paced spans. Each step either names a sequencer item whose
 * setting goes out, or points to a function that builds a fixed command body. Each step then gives
 * the pause in milliseconds before the next one. The arrays stay in an anonymous namespace, so
 * other code sees them only as spans.
 */
#include "app/PacedSequences.h"

#include "codec/CommandSet.h"

namespace {

using enum TScanReq;

// Plain functions fit the step's function-pointer field, so the tables below can stay constexpr.
QString adcOff() {
    return KoraCmd::DebugAdc(false);
}
QString ledOff() {
    return KoraCmd::DebugLed(false);
}
QString sdOff() {
    return KoraCmd::DebugSd(false);
}
QString switchOff() {
    return KoraCmd::DebugSwitchOff();
}
QString reset() {
    return KoraCmd::Reset();
}

constexpr TPacedStep kSerialDisconnect[] = {
    {REQ_GPS, nullptr, 300}, {REQ_SAVE, nullptr, 100}, {NONE, adcOff, 100},
    {NONE, ledOff, 100},     {NONE, sdOff, 200},       {NONE, switchOff, 200},
};
constexpr TPacedStep kTcpDisconnect[] = {
    {REQ_GPS, nullptr, 300}, {REQ_SAVE, nullptr, 100}, {NONE, adcOff, 100},
    {NONE, ledOff, 100},     {NONE, sdOff, 200},       {NONE, switchOff, 200},
};
// UDP sends the GNSS routing twice instead of saving, with a longer first pause (1000 ms), and
// pauses 200 ms after each diagnostic switch.
constexpr TPacedStep kUdpDisconnect[] = {
    {REQ_GPS, nullptr, 1000}, {REQ_GPS, nullptr, 200}, {NONE, adcOff, 200},
    {NONE, ledOff, 200},      {NONE, sdOff, 200},      {NONE, switchOff, 200},
};
// This is the same as the serial disconnect except for no pause after the save.
constexpr TPacedStep kSerialTcpClose[] = {
    {REQ_GPS, nullptr, 300}, {REQ_SAVE, nullptr, 0}, {NONE, adcOff, 100},
    {NONE, ledOff, 100},     {NONE, sdOff, 200},     {NONE, switchOff, 200},
};
// These are the UDP close steps: the routing twice, a save, every diagnostic stream off, and then
// the path end marker twice, which makes 9 steps.
constexpr TPacedStep kUdpClose[] = {
    {REQ_GPS, nullptr, 300},
    {REQ_GPS, nullptr, 300},
    {REQ_SAVE, nullptr, 0},
    {NONE, adcOff, 100},
    {NONE, ledOff, 100},
    {NONE, sdOff, 200},
    {NONE, switchOff, 200},
    {REQ_KORASPATH_END, nullptr, 200},
    {REQ_KORASPATH_END, nullptr, 200},
};
constexpr TPacedStep kRebootTwice[] = {{REQ_REBOOT, nullptr, 200}, {REQ_REBOOT, nullptr, 200}};
constexpr TPacedStep kResetTwice[] = {{NONE, reset, 500}, {NONE, reset, 500}};
constexpr TPacedStep kMqttRestartTwice[] = {{REQ_MQTTRESTART, nullptr, 500},
                                            {REQ_MQTTRESTART, nullptr, 500}};
constexpr TPacedStep kPathEndTwice[] = {{REQ_KORASPATH_END, nullptr, 500},
                                        {REQ_KORASPATH_END, nullptr, 200}};

} // namespace

namespace Paced {
// Each span covers its whole array, so its size is the step count, for example 6 here.
const TPacedSequence SerialDisconnect = kSerialDisconnect;
const TPacedSequence TcpDisconnect = kTcpDisconnect;
const TPacedSequence UdpDisconnect = kUdpDisconnect;
const TPacedSequence SerialTcpClose = kSerialTcpClose;
const TPacedSequence UdpClose = kUdpClose;
const TPacedSequence RebootTwice = kRebootTwice;
const TPacedSequence ResetTwice = kResetTwice;
const TPacedSequence MqttRestartTwice = kMqttRestartTwice;
const TPacedSequence PathEndTwice = kPathEndTwice;
} // namespace Paced
