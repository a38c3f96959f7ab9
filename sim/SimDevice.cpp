/*
 * Simulates the transponder's command side and its once-a-second output, without any I/O.
 * handleLine checks a line's framing and checksum. GET and query sentences then go through answer
 * and answerBody, and SET-style sentences through applySetting and applyAction; all of them read
 * and write the current State. tick advances the own ship and emits GNSS sentences, the minute's
 * alarm and text, any enabled diagnostic streams and own-ship AIS reports, as the port's routing
 * settings select. m_saved holds the copy taken at SAVE or factory reset, and restart leaves
 * m_state untouched.
 */
#include "SimDevice.h"

#include "SimGnss.h"
#include "SimItems.h"
#include "SimOwnReports.h"
#include "SimWire.h"

#include "codec/NmeaFields.h"

#include <array>

namespace {

// Networks a Wi-Fi scan can find: name, field strength in dBm, authentication.
struct Network {
    const char* ssid;
    int strength;
    const char* auth;
};
// wifiScan reports a prefix of this list in this order, so the options' network count decides how
// many of these appear.
constexpr std::array<Network, 6> Networks{{
    {"HarbourNet", -48, "WPA2"},
    {"Marina-Guest", -67, "OPEN"},
    {"Boat_42", -80, "WPA2"},
    {"Fjord Cafe", -71, "WPA2"},
    {"AndroidAP", -55, "WPA"},
    {"Pier 7", -88, "OPEN"},
}};

// Positions of the setting's value list that the streams read.
constexpr int GpsConfUsb = 3, GpsConfWiFi = 5;
// Together with the GPSCONF indices above, these follow the field order of the factory defaults:
// USB is fourth in both lists, and Wi-Fi is fifth for AIS and sixth for GNSS.
constexpr int AisConfUsb = 3, AisConfWiFi = 4;

// Copies the view's bytes into a QByteArray, the key and value type of the settings map.
QByteArray bytes(std::string_view v) {
    return QByteArray(v.data(), qsizetype(v.size()));
}

// Used to recognise query addresses by their last three characters.
bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

/// Values after the identifier split at commas outside double quotes, quotes removed:
/// `,"my, net","pw"` gives "", "my, net", "pw".
QByteArrayList splitQuoted(std::string_view text) {
    QByteArrayList out;
    QByteArray current;
    bool quoted = false;
    // Each quote only toggles the state and is dropped. An unbalanced quote keeps every later
    // comma inside the current value, and the result always has at least one element, so empty
    // text gives a single empty value.
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted) {
            out << current;
            current.clear();
        } else
            current += c;
    }
    out << current;
    return out;
}

QByteArray quoted(const QByteArray& text) {
    return '"' + text + '"';
}

/// The number formed by the serial number from its fourth character on, leading zeros dropped.
QByteArray serialTail(const QByteArray& serial) {
    // Example: "KOR000123" gives "123". A serial of three characters or fewer, or one with only
    // zeros after them, gives an empty tail.
    QByteArray tail = serial.mid(3);
    while (tail.startsWith('0'))
        tail.remove(0, 1);
    return tail;
}

} // namespace

SimDevice::SimDevice(const SimOptions& options)
    : m_options(options), m_model(SimModel::fromPartNumber(options.partNumber)) {
    m_state = factoryState();
    // The saved copy starts equal to the factory state, so savedValues matches values until a
    // setting changes.
    m_saved = m_state;
}

SimDevice::State SimDevice::factoryState() const {
    State s;
    // Each table default is split at commas, so empty fields survive: the VSD default gives nine
    // values, eight of them empty.
    for (const SimItem& item : simItems())
        s.values[bytes(item.id)] = bytes(item.defaults).split(',');
    // Example: serial "KOR000123" names the access point "Kora_123".
    s.apSsid = "Kora_" + serialTail(m_options.serialNumber);
    if (m_options.stationIp != "0.0.0.0") { // a unit that has a station link knows its network
        s.stationSsid = "HarbourNet";
        s.stationPassword = "harbour2024";
    }
    s.apPassword = "12345678";
    return s;
}

// A setting missing from the map gives an empty list, which callers using QByteArrayList::value
// read as empty or zero.
QByteArrayList SimDevice::values(std::string_view id) const {
    const auto it = m_state.values.find(bytes(id));
    return it == m_state.values.end() ? QByteArrayList() : it->second;
}

QByteArrayList SimDevice::savedValues(std::string_view id) const {
    const auto it = m_saved.values.find(bytes(id));
    return it == m_saved.values.end() ? QByteArrayList() : it->second;
}

// Names never enabled count as off; DEBUG sets entries and restart clears them all.
bool SimDevice::debugStream(std::string_view name) const {
    const auto it = m_debug.find(bytes(name));
    return it != m_debug.end() && it->second;
}

// True only when the value at index exists and is exactly "1", so a missing setting or a short
// list reads as false.
bool SimDevice::flag(std::string_view id, int index) const {
    const QByteArrayList v = values(id);
    return index < v.size() && v[index] == "1";
}

bool SimDevice::transmitting() const {
    // USB power, the silent switch, or SM set to 1 each stop transmission; ledBody and tick both
    // rely on this.
    return !m_options.usbPowerOnly && !m_options.switchSilent && !flag("SM", 0);
}

bool SimDevice::aisRouted(SimPort port) const {
    return flag("AIS_CONF", port == SimPort::Usb ? AisConfUsb : AisConfWiFi);
}

int SimDevice::gnssCode(SimPort port) const {
    const QByteArrayList v = values("GPSCONF");
    const int at = port == SimPort::Usb ? GpsConfUsb : GpsConfWiFi;
    // A missing or short GPSCONF gives code 0, which tick treats as no GNSS output.
    return at < v.size() ? v[at].toInt() : 0;
}

QByteArrayList SimDevice::handleLine(std::string_view line) {
    ++m_counters.linesIn;
    // Trailing CR, LF and spaces are stripped first, so the '*' must then sit exactly three
    // characters from the end.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
        line.remove_suffix(1);
    // A line not starting with '$' or '!', lacking the '*' before two final characters, or failing
    // the checksum is counted and gets no answer.
    if (line.size() < 4 || (line[0] != '$' && line[0] != '!') || line[line.size() - 3] != '*' ||
        !NMEA_ChecksumOK(line)) {
        ++m_counters.badChecksum;
        return {};
    }
    NmeaFields f;
    NMEA_SplitFields(line, f);
    // Field 0 is the address including its start character, such as "$PQMR".
    const std::string_view address = f[0];

    if (address == "$PQMR") {
        const std::string_view verb = f[1];
        const QByteArray id = bytes(f[2]);
        if (verb == "GET") return answer(id);
        if (verb == "SET") {
            // Values begin at the fourth field's offset within line. With no fourth field, the
            // offset of the '*' is used, which applySetting turns into a single empty value.
            const std::size_t valuesAt =
                f.has(3) ? std::size_t(f[3].data() - line.data()) : line.size() - 3;
            applySetting(id, line, valuesAt);
            return {};
        }
        // DEBUG and TEST with an empty identifier fall through and count as unknown; DEBUG turns a
        // stream on only for the value "1".
        if (verb == "DEBUG" && !id.isEmpty()) {
            m_debug[id] = f[3] == "1";
            ++m_counters.commands[QString::fromLatin1("DEBUG," + id)];
            return {};
        }
        if (verb == "TEST" && !id.isEmpty()) {
            ++m_counters.commands[QString::fromLatin1("TEST," + id)];
            return {};
        }
    } else if (address.size() == 6 && address[0] == '$' && endsWith(address, "AIQ")) {
        return answer(bytes(f[1]));
    } else if (address == "$AISSD" || address == "$AIVSD") {
        const std::size_t valuesAt = f.has(1) ? std::size_t(f[1].data() - line.data()) : 0;
        applySetting(bytes(address.substr(3)), line, valuesAt);
        return {};
    }
    // PQMR verbs other than those handled above also end up counted here.
    ++m_counters.unknown;
    return {};
}

QByteArrayList SimDevice::answer(const QByteArray& id) {
    // Requests are counted before the silencing check, so withheld and unknown identifiers still
    // appear in requests.
    ++m_counters.requests[QString::fromLatin1(id)];
    if (m_options.faults.neverAnswer.contains(id)) {
        ++m_counters.silenced;
        return {};
    }
    // The scan is tested after the silencing check, so neverAnswer can withhold it too; it is the
    // only answer that can span several lines.
    if (id == "WIFI-SCAN") return wifiScan();
    const QByteArray body = answerBody(id);
    // An empty body means answerBody knows no such identifier.
    if (body.isEmpty()) {
        ++m_counters.unknown;
        return {};
    }
    return {simFrame(body)};
}

QByteArray SimDevice::answerBody(const QByteArray& id) const {
    // Table settings report their stored values joined at commas. SSD and VSD come back as AISSD
    // and AIVSD sentences, without a switch field.
    if (const SimItem* item = findSimItem(simView(id))) {
        QByteArray body = values(item->id).join(',');
        if (id == "SSD" || id == "VSD") return "AI" + id + ',' + body;
        // Example: CPA with factory values and the CPA switch off gives "PQMR,RES,CPA,50,10,1,0".
        switch (item->hwSwitch) {
        case SimSwitch::Cpa:
            body += m_options.switchCpa ? ",1" : ",0";
            break;
        case SimSwitch::Anchor:
            body += m_options.switchAnchor ? ",1" : ",0";
            break;
        case SimSwitch::Silent:
            body += m_options.switchSilent ? ",1" : ",0";
            break;
        case SimSwitch::None:
            break;
        }
        return "PQMR,RES," + id + ',' + body;
    }
    if (id == "VER") // IEC 61162-1 VER: vendor, unique id, serial, model code, SW and HW revision
        return "AIVER,1,1,AI,KOR," + m_options.serialNumber + ',' + m_options.serialNumber + ',' +
               m_options.partNumber + ',' + m_options.softwareVersion + ',' +
               m_options.hardwareVersion + ',';
    if (id == "PRODDATE") return "PQMR,RES,PRODDATE," + m_options.productionDate;
    if (id == "HOOK") return "PQMR,RES,HOOK,0";
    if (id == "VSWR") return "PQMR,RES,VSWR,1.2";
    if (id == "LED") return ledBody();
    if (id == "ADC") return adcBody();
    if (id == "VER-M") return "PQMR,RES,VER-M,D4:CA:6E:12:34:56,1.4.2,B,3.0.1";
    if (id == "UBX_MON_HW") return SimGnss::ubxMonHwBody();
    if (id == "NINA-ST") {
        // The station address is what the options say: the unit does not really join a network.
        const QByteArray ip = m_options.stationIp;
        // The MQTT marker is added only when MIOT is 1 and a station address is set; otherwise the
        // last field stays empty.
        const bool mqtt = flag("MIOT", 0) && ip != "0.0.0.0";
        return "PQMR,RES,NINA-ST," + ip + ',' + quoted(m_state.stationSsid) + ',' +
               quoted(m_state.stationPassword) + ',' + (mqtt ? "MQTT" : "");
    }
    if (id == "NINA-AP")
        return "PQMR,RES,NINA-AP,192.168.2.1," + quoted(m_state.apSsid) + ',' +
               quoted(m_state.apPassword);
    return {};
}

QByteArrayList SimDevice::wifiScan() const {
    // One answer per network: total, index from 1, SSID, strength, authentication.
    const int total = std::clamp(m_options.wifiNetworks, 0, int(Networks.size()));
    // The option is clamped to the table size, and zero networks still gives one answer with total
    // 0 and empty fields. Example: two networks give "...,2,1,HarbourNet,-48,WPA2" and
    // "...,2,2,Marina-Guest,-67,OPEN".
    if (total == 0) return {simFrame("PQMR,RES,WIFI-SCAN,0,0,,,")};
    QByteArrayList lines;
    for (int i = 0; i < total; ++i) {
        const Network& n = Networks[std::size_t(i)];
        lines << simFrame("PQMR,RES,WIFI-SCAN," + QByteArray::number(total) + ',' +
                          QByteArray::number(i + 1) + ',' + n.ssid + ',' +
                          QByteArray::number(n.strength) + ',' + n.auth);
    }
    return lines;
}

QByteArray SimDevice::ledBody() const {
    // Bits: 0 warning, 1 power OK, 2 error, 3 SRM, 4 silent, 5 receive, 6 transmit, 7 CPA alert.
    int led = 1 << 1;
    // Power OK is always set, so the lowest possible reading is "02".
    if (m_alarmActive) led |= 1 << 0;
    if (!transmitting()) led |= 1 << 4;
    // Receive is lit only when the radio receives and the options provide AIS traffic.
    if (receiving() && m_options.aisTraffic) led |= 1 << 5;
    // Reflects the previous tick: tick clears it before reporting, and ownReports sets it when a
    // report went out.
    if (m_transmittedLastTick) led |= 1 << 6;
    if (m_options.switchCpa) led |= 1 << 7;
    // Prints as two upper-case hex digits. Example: silent with nothing else set gives 0x12,
    // printed "12".
    return "PQMR,RES,LED," + QByteArray::number(led, 16).toUpper().rightJustified(2, '0');
}

QByteArray SimDevice::adcBody() const {
    // Forward and reverse power, idle and transmit supply (hexadecimal, 0.16 V per step), seven
    // values the tool does not read, temperature in degrees Celsius.
    const bool usb = m_options.usbPowerOnly;
    // On USB power, the forward and reverse power and both supply readings are zero, while the
    // temperature stays fixed.
    const int forward = usb ? 0 : 0x3C, reverse = usb ? 0 : 0x06;
    const int idle = usb ? 0 : 78, tx = usb ? 0 : 75;
    auto hex = [](int v) { return QByteArray::number(v, 16).toUpper(); };
    // Values print as upper-case hex without padding; for example, 0x3C prints as "3C" and 78 as
    // "4E".
    return "PQMR,RES,ADC," + hex(forward) + ',' + hex(reverse) + ',' + hex(idle) + ',' + hex(tx) +
           ",0,0,0,0,0,0,0,31";
}

void SimDevice::applySetting(const QByteArray& id, std::string_view line, std::size_t valuesAt) {
    // The text between the identifier and the '*'.
    const std::size_t end = line.size() - 3;
    const std::string_view text =
        valuesAt <= end ? line.substr(valuesAt, end - valuesAt) : std::string_view();
    // A start past the '*' gives no values at all, while empty text at or before it gives one
    // empty value.
    const QByteArrayList vals =
        text.empty() && valuesAt > end ? QByteArrayList() : bytes(text).split(',');

    // Actions are tried first, so refuseSetting never blocks SAVE, REBOOT or the other actions.
    if (applyAction(id, vals)) return;
    if (m_options.faults.refuseSetting.contains(id)) {
        ++m_counters.refused;
        return;
    }
    if (id == "NINA-ST" || id == "NINA-AP") {
        // ",<ssid>,<pw>" for the station (address empty), ",,<pw>" for the access point.
        const QByteArrayList q = splitQuoted(text);
        // splitQuoted puts the empty part before the first comma in q[0], so fewer than three
        // parts means the SSID or password is missing. For the access point, only the password is
        // taken and q[1] is ignored.
        if (q.size() < 3) {
            ++m_counters.malformed;
            return;
        }
        if (id == "NINA-ST") {
            m_state.stationSsid = q[1];
            m_state.stationPassword = q[2];
        } else {
            m_state.apPassword = q[2];
        }
        ++m_counters.settings[QString::fromLatin1(id)];
        return;
    }
    const SimItem* item = findSimItem(simView(id));
    if (!item) {
        ++m_counters.unknown;
        return;
    }
    // Extra values are dropped, and too few leave the setting unchanged. Example: CPA takes three
    // values, so "60,5,1,9" stores "60,5,1" while "60,5" counts as malformed.
    if (vals.size() < item->valueCount) {
        ++m_counters.malformed;
        return;
    }
    // Only the current state changes; savedValues keeps the old values until SAVE.
    m_state.values[id] = vals.mid(0, item->valueCount);
    ++m_counters.settings[QString::fromLatin1(id)];
}

bool SimDevice::applyAction(const QByteArray& id, const QByteArrayList& vals) {
    // An empty array when there are no values. SD is an action only for FORMAT; any other SD line
    // falls through to the SD setting.
    const QByteArray first = vals.value(0);
    QByteArray key;
    if (id == "SAVE") {
        // SAVE copies the whole state, station and access-point credentials included.
        m_saved = m_state;
        key = id;
    } else if (id == "REBOOT" || id == "RESET") {
        // REBOOT and RESET keep the current settings rather than going back to the saved ones.
        restart();
        key = id;
    } else if (id == "FACTORY") {
        // FACTORY also overwrites the saved copy, so nothing set earlier survives.
        m_state = factoryState();
        m_saved = m_state;
        restart();
        key = id;
    } else if (id == "MQTT-CONFIG" || id == "RESTART") {
        key = id;
    } else if (id == "KORAS-PATH" || id == "KORAS-CONF") {
        // The first value becomes part of the counter key, for example "KORAS-CONF,1".
        key = id + ',' + first;
    } else if (id == "SD" && first == "FORMAT") {
        key = "SD,FORMAT";
    } else if (id == "WIFI_NMEA") {
        // Any first value other than "0", an empty one included, turns Wi-Fi NMEA on.
        m_wifiNmea = first != "0";
        key = id;
    } else if (id == "WIFI_CMD") {
        // Each command is recorded with its values rejoined, for wifiCommands to report.
        m_wifiCommands << vals.join(',');
        key = id;
    } else {
        return false;
    }
    ++m_counters.commands[QString::fromLatin1(key)];
    return true;
}

void SimDevice::restart() {
    // Settings take effect and stay when they are set; a restart ends the diagnostic streams.
    m_debug.clear();
    // Switching Wi-Fi NMEA back on undoes an earlier WIFI_NMEA of 0.
    m_wifiNmea = true;
}

QByteArrayList SimDevice::tick(const QDateTime& utc, SimPort port) {
    // Time and the ship advance on every call, even when Wi-Fi output is off. The counter starts
    // at 1, so second 0 first comes on the sixtieth call.
    ++m_seconds;
    m_ship.advance(1.0);
    const int second = m_seconds % 60;
    QByteArrayList out;
    // With Wi-Fi NMEA off, the Wi-Fi port gets nothing this second, not even AIS reports, and the
    // transmit flag keeps its previous value.
    if (port == SimPort::WiFi && !m_wifiNmea) return out;

    // Code 1 gives RMC and code 2 adds GGA and GLL. Code 3 gives the full set plus a UBX monitor
    // line every ten seconds, and any other code sends no GNSS.
    switch (gnssCode(port)) {
    case 1:
        out << SimGnss::rmc(utc, m_ship);
        break;
    case 2:
        out << SimGnss::rmc(utc, m_ship) << SimGnss::gga(utc, m_ship) << SimGnss::gll(utc, m_ship);
        break;
    case 3:
        out << SimGnss::rmc(utc, m_ship) << SimGnss::gga(utc, m_ship) << SimGnss::gsa()
            << SimGnss::gsv() << SimGnss::gll(utc, m_ship);
        if (second % 10 == 0) out << SimGnss::ubxMonHw();
        break;
    default:
        break;
    }

    // An alarm raised and cleared once a minute, a text every half minute.
    const QTime t = utc.time();
    const QByteArray hhmmss = QByteArray::number(t.hour()).rightJustified(2, '0') +
                              QByteArray::number(t.minute()).rightJustified(2, '0') +
                              QByteArray::number(t.second()).rightJustified(2, '0') + ".00";
    // The alarm is raised with status A at second 15 and cleared with V at 45; ledBody's warning
    // bit follows it. The text goes out at seconds 5 and 35.
    if (second == 15 || second == 45) {
        m_alarmActive = second == 15;
        out << simFrame("AIALR," + hhmmss + ",035," + (m_alarmActive ? "A" : "V") +
                        ",V,AIS: no valid ROT information");
    }
    if (second % 30 == 5) out << simFrame("AITXT,1,1,1,025,AIS: internal GNSS in use");

    // Streams enabled by DEBUG repeat their read-back answer every second.
    if (debugStream("ADC")) out << simFrame(adcBody());
    if (debugStream("LED")) out << simFrame(ledBody());
    if (debugStream("SD")) out << simFrame("PQMR,RES,SD," + values("SD").value(0));

    // Cleared before the reports, so the next LED reading shows only whether this tick sent
    // something.
    m_transmittedLastTick = false;
    if (transmitting() && aisRouted(port)) out << ownReports(second);
    return out;
}

QByteArrayList SimDevice::ownReports(int second) {
    SimOwnStatic own;
    // Static data come from the stored MMSI, SSD and VSD settings; missing or non-numeric fields
    // read as 0 or empty.
    own.mmsi = values("MMSI").value(0).toUInt();
    const QByteArrayList ssd = values("SSD");
    own.callSign = ssd.value(0);
    own.name = ssd.value(1);
    own.dimA = ssd.value(2).toInt();
    own.dimB = ssd.value(3).toInt();
    own.dimC = ssd.value(4).toInt();
    own.dimD = ssd.value(5).toInt();
    own.shipType = values("VSD").value(0).toInt();

    QByteArrayList out;
    const char ch = m_nextChannel;
    // Position goes out every ten seconds, static parts A and B at seconds 3 and 4 of each half
    // minute, and message 27 at second 7 only when SAIS is 1. All reports of one tick share a
    // channel.
    if (second % 10 == 0) out << SimOwnReports::msg18(own, m_ship, ch);
    if (second % 30 == 3) out << SimOwnReports::msg24A(own, ch);
    if (second % 30 == 4) out << SimOwnReports::msg24B(own, ch);
    if (second == 7 && flag("SAIS", 0)) out << SimOwnReports::msg27(own, m_ship, ch);
    // The channel alternates between A and B only on ticks that sent something.
    if (!out.isEmpty()) {
        m_transmittedLastTick = true;
        m_nextChannel = ch == 'A' ? 'B' : 'A';
    }
    return out;
}
