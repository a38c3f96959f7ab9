#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <cstdint>

/// What the simulated transponder is and how it misbehaves. Every field has a command-line flag
/// (see SimCommandLine); tests fill the struct directly.
struct SimFaultOptions {
    double dropAnswers = 0.0;      ///< fraction of answers that are never sent
    double corruptChecksums = 0.0; ///< fraction of lines sent with a wrong checksum
    double garbage = 0.0;          ///< fraction of lines preceded by a line of random bytes
    double noLineEnd = 0.0;        ///< fraction of lines sent without CR LF
    int delayMs = 0;               ///< every answer leaves this much later
    bool splitWrites = false;      ///< every line is written in two or three pieces
    int hangupAfter = 0;           ///< hang up after this many lines sent (0 = never)
    QByteArrayList neverAnswer;    ///< answer identifiers ("MMSI", "SSD") that get no answer
    QByteArrayList refuseSetting;  ///< setting identifiers that are ignored
    /// After a hang-up of the serial link, plug it back in this much later (0 = stays unplugged).
    int replugAfterMs = 0;

    bool operator==(const SimFaultOptions&) const = default;
};

struct SimOptions {
    QByteArray partNumber = "M51345"; ///< decides the generation, see SimModel
    QByteArray serialNumber = "123456789";
    QByteArray softwareVersion = "2.3.1";
    QByteArray hardwareVersion = "1.2";
    QByteArray productionDate = "2023-06-15T10:20:30"; ///< ISO 8601, UTC
    QByteArray stationIp = "0.0.0.0"; ///< station address the Wi-Fi module reports; 0.0.0.0 = none
    bool switchSilent = false;        ///< hardware switch input: transmitter off
    bool switchCpa = false;           ///< hardware switch input: CPA alarm forced on
    bool switchAnchor = false;        ///< hardware switch input: anchor watch forced on
    bool usbPowerOnly = false;        ///< runs on USB power: radio off, idle supply reads 0 V
    int wifiNetworks = 3;             ///< networks a Wi-Fi scan finds (at most 6)
    std::uint32_t seed = 1;
    double aisRate = 0.0;   ///< received AIS lines per second; 0 = the scenario's own schedule
    bool aisTraffic = true; ///< received AIS traffic from the scenario
    bool streams = true;    ///< periodic output at all (GNSS, reports, AIS); off = answers only
    /// A recorded NMEA log played as the received traffic instead of the scenario (see SimReplay).
    QString replayFile;
    double replaySpeed = 1.0;

    QString bindAddress = QStringLiteral("127.0.0.1");
    int tcpPort = 8080;        ///< 0 = pick a free one
    int hlkPort = 988;         ///< HLK discovery answer (first generation); -1 = off, 0 = free port
    int udpListenPort = 10111; ///< 0 = pick a free one
    int udpReplyPort = 10110;
    /// A symbolic link kept pointing at the serial link's pseudo-terminal, so the device keeps one
    /// name across unplug and re-plug as a USB adapter does (empty = none).
    QString serialLink;

    SimFaultOptions faults;
};
