#pragma once

#include "SimModel.h"
#include "SimOptions.h"
#include "SimOwnShip.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <map>
#include <string_view>

/// The port a line leaves on; it decides which GNSS and AIS routing applies.
enum class SimPort { Usb, WiFi };

/// What the device core saw, for tests to assert on.
struct SimDeviceCounters {
    int linesIn = 0;
    int badChecksum = 0;         ///< lines ignored for a wrong, missing or lower-case checksum
    int unknown = 0;             ///< well-formed lines the unit does not know
    int malformed = 0;           ///< settings with too few values, ignored
    int refused = 0;             ///< settings ignored on purpose (fault option)
    int silenced = 0;            ///< requests left unanswered on purpose (fault option)
    QMap<QString, int> requests; ///< by answer identifier: "MMSI", "SSD", "NINA-ST", ...
    QMap<QString, int> settings; ///< applied settings by identifier
    QMap<QString, int> commands; ///< actions: "SAVE", "FACTORY", "SD,FORMAT", "DEBUG,ADC", ...
};

/// The simulated transponder without any I/O: takes one received line and returns the answer
/// lines; tick() returns what the unit streams in one second. Lines are framed, without line end.
class SimDevice {
public:
    explicit SimDevice(const SimOptions& options);

    QByteArrayList handleLine(std::string_view line);
    QByteArrayList tick(const QDateTime& utc, SimPort port);

    const SimDeviceCounters& counters() const { return m_counters; }
    /// Which answers are withheld and which settings are ignored from now on.
    void setFaults(const SimFaultOptions& faults) { m_options.faults = faults; }
    const SimModel& model() const { return m_model; }
    const SimOwnShip& ownShip() const { return m_ship; }
    /// Puts the own ship somewhere else (a replayed log's scene).
    void setOwnShip(const SimOwnShip& ship) { m_ship = ship; }

    /// Stored values of a setting ("MMSI", "GPSCONF", "SSD", ...), as the read-back reports
    /// them without switch inputs.
    QByteArrayList values(std::string_view id) const;
    /// The values the last SAVE (or the factory) stored; a restart does not fall back to them.
    QByteArrayList savedValues(std::string_view id) const;
    QByteArray stationSsid() const { return m_state.stationSsid; }
    QByteArray stationPassword() const { return m_state.stationPassword; }
    QByteArray accessPointPassword() const { return m_state.apPassword; }
    bool debugStream(std::string_view name) const; ///< "ADC", "LED", "SD", "SWITCH"
    bool wifiNmea() const { return m_wifiNmea; }
    QByteArrayList wifiCommands() const { return m_wifiCommands; }

    /// Whether the radio is transmitting: not silenced by setting or switch, not on USB power.
    bool transmitting() const;
    /// Whether the radio receives at all (off on USB power).
    bool receiving() const { return !m_options.usbPowerOnly; }
    /// Whether the AIS routing sends AIS sentences to the port.
    bool aisRouted(SimPort port) const;

private:
    struct State {
        std::map<QByteArray, QByteArrayList> values;
        QByteArray stationSsid, stationPassword;
        QByteArray apSsid, apPassword;
    };

    QByteArrayList answer(const QByteArray& id);
    QByteArray answerBody(const QByteArray& id) const;
    QByteArrayList wifiScan() const;
    QByteArray ledBody() const;
    QByteArray adcBody() const;
    void applySetting(const QByteArray& id, std::string_view line, std::size_t valuesAt);
    bool applyAction(const QByteArray& id, const QByteArrayList& values);
    void restart();
    State factoryState() const;
    int gnssCode(SimPort port) const;
    bool flag(std::string_view id, int index) const;
    QByteArrayList ownReports(int second);

    SimOptions m_options;
    SimModel m_model;
    SimOwnShip m_ship;
    State m_state;
    State m_saved;
    std::map<QByteArray, bool> m_debug;
    bool m_wifiNmea = true;
    QByteArrayList m_wifiCommands;
    SimDeviceCounters m_counters;
    int m_seconds = 0;
    bool m_alarmActive = false;
    bool m_transmittedLastTick = false;
    char m_nextChannel = 'A';
};
