/*
 * Turns kora-sim's arguments into a SimCommandLine: the chosen link, a SimOptions with device
 * identity, stream switches and faults, plus a help flag, the help text and an error message.
 * parse registers every entry of Flags with QCommandLineParser, then checks in turn positional
 * arguments, that exactly one link is chosen, and each numeric value against its range. The first
 * failing check writes error and returns at once, so options after it keep their defaults. The
 * caller tells the outcomes apart by help and by whether error is empty.
 */
#include "SimCommandLine.h"

#include <QCommandLineParser>
#include <QHostAddress>

namespace {

// One command-line option: its name without dashes, the value placeholder shown in --help, and its
// help text.
struct Flag {
    const char* name;
    const char* value; ///< nullptr for a switch
    const char* help;
};

// Every flag of kora-sim, in the order --help lists them.
constexpr Flag Flags[] = {
    {"serial", nullptr, "USB serial link: a pseudo-terminal at 38400 8N1; prints its path."},
    {"tcp", "PORT", "First-generation Wi-Fi link: TCP server on PORT (0 = a free port)."},
    {"udp", nullptr, "Second-generation Wi-Fi link: UDP (see --udp-listen-port)."},
    {"bind", "ADDR",
     "Address the TCP and UDP sockets bind to (default 127.0.0.1; 0.0.0.0 "
     "also hears broadcast probes)."},
    {"hlk-port", "PORT",
     "HLK discovery answer port with --tcp (default 988, 0 = a free port, "
     "-1 = off)."},
    {"udp-listen-port", "PORT", "UDP port the unit listens on (default 10111, 0 = a free port)."},
    {"udp-reply-port", "PORT",
     "UDP port the unit sends to at the client's address (default "
     "10110)."},
    {"model", "PARTNO",
     "Part number: M51330 base model, M51340..M51342 first generation, "
     "M51344/M51347 second generation with LAN, others second generation. "
     "Default M51340 with --tcp, M51345 otherwise."},
    {"serial-number", "N", "Serial number (default 123456789)."},
    {"sw-version", "TEXT", "Firmware version (default 2.3.1)."},
    {"hw-version", "TEXT", "Hardware version (default 1.2)."},
    {"prod-date", "ISO", "Production date, ISO 8601 (default 2023-06-15T10:20:30)."},
    {"station-ip", "ADDR",
     "Station address the Wi-Fi module reports, as if it had joined a router (default "
     "0.0.0.0: no station link)."},
    {"switch-silent", nullptr, "Hardware switch input: transmitter off."},
    {"switch-cpa", nullptr, "Hardware switch input: CPA alarm on."},
    {"switch-anchor", nullptr, "Hardware switch input: anchor watch on."},
    {"usb-power", nullptr, "Powered by USB only: radio off, idle supply reads 0 V."},
    {"wifi-networks", "N", "Networks a Wi-Fi scan finds, 0 to 6 (default 3)."},
    {"seed", "N", "Seed of every random choice (default 1)."},
    {"ais-rate", "LINES",
     "Received AIS lines per second for load tests (default: the "
     "scenario's own schedule)."},
    {"no-ais", nullptr, "No received AIS traffic."},
    {"replay", "FILE",
     "Play a recorded NMEA log as the received traffic, paced by its own time stamps (tag "
     "blocks or RMC times), else at 10 lines per second; it starts again at its end."},
    {"speed", "N", "Playback speed of --replay, 0.01 to 1000 (default 1)."},
    {"quiet", nullptr, "No periodic output at all: answers only."},
    {"drop-answers", "FRACTION", "Drop this fraction of answers (0..1)."},
    {"corrupt-checksums", "FRACTION", "Send this fraction of lines with a wrong checksum."},
    {"garbage", "FRACTION", "Put a line of random bytes before this fraction of lines."},
    {"no-line-end", "FRACTION", "Send this fraction of lines without CR LF."},
    {"delay-ms", "MS", "Send every answer this many milliseconds late."},
    {"split-writes", nullptr, "Write every line in two or three pieces."},
    {"hangup-after", "N", "Hang up after N lines sent."},
    {"replug-ms", "MS", "Plug the serial link back in this many milliseconds after a hang-up."},
    {"serial-link", "PATH",
     "Keep a symbolic link at PATH pointing at the serial link, so the device keeps its name "
     "when the link is plugged back in."},
    {"never-answer", "ID", "Never answer this item (MMSI, SSD, NINA-ST, ...); repeatable."},
    {"refuse-setting", "ID",
     "Ignore settings of this item, so its read-back keeps the old "
     "value; repeatable."},
};

// An absent flag leaves out untouched and succeeds. The range is inclusive and toInt rejects text
// such as "12x" or numbers beyond int; for example --hlk-port -1 passes, while -2 yields
// "--hlk-port: expected a number from -1 to 65535".
bool readInt(const QCommandLineParser& p, const char* name, int min, int max, int& out,
             QString& error) {
    if (!p.isSet(QLatin1String(name))) return true;
    bool ok = false;
    const int v = p.value(QLatin1String(name)).toInt(&ok);
    if (!ok || v < min || v > max) {
        error = QStringLiteral("--%1: expected a number from %2 to %3").arg(name).arg(min).arg(max);
        return false;
    }
    out = v;
    return true;
}

// An absent flag leaves out untouched; both 0 and 1 are accepted.
bool readFraction(const QCommandLineParser& p, const char* name, double& out, QString& error) {
    if (!p.isSet(QLatin1String(name))) return true;
    bool ok = false;
    const double v = p.value(QLatin1String(name)).toDouble(&ok); // C locale, "." only
    if (!ok || v < 0.0 || v > 1.0) {
        error = QStringLiteral("--%1: expected a fraction from 0 to 1").arg(name);
        return false;
    }
    out = v;
    return true;
}

// One entry per occurrence of a repeatable flag, in command-line order; characters outside Latin-1
// become "?".
QByteArrayList ids(const QStringList& values) {
    QByteArrayList out;
    for (const QString& v : values)
        out << v.toLatin1();
    return out;
}

} // namespace

// Flag-specific defaults are applied before explicit values so that the user's values win, and
// each check returns at the first problem.
SimCommandLine SimCommandLine::parse(const QStringList& arguments) {
    SimCommandLine r;
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Simulated Kora / KoraS AIS transponder for tests and demos.\n"
        "The first line on stdout says where it listens: \"serial /dev/pts/N\", "
        "\"tcp ADDR:PORT hlk PORT\" or \"udp ADDR:PORT\". Stops on SIGINT or SIGTERM."));
    const QCommandLineOption helpOption = p.addHelpOption();
    for (const Flag& f : Flags) {
        if (f.value)
            p.addOption({QLatin1String(f.name), QLatin1String(f.help), QLatin1String(f.value)});
        else
            p.addOption({QLatin1String(f.name), QLatin1String(f.help)});
    }
    // Taken before parsing, so callers can print it alongside an error.
    r.helpText = p.helpText();
    // parse, unlike process, neither prints nor exits, so the caller decides what to do with
    // errors and help.
    if (!p.parse(arguments)) {
        r.error = p.errorText();
        return r;
    }
    if (p.isSet(helpOption)) {
        r.help = true;
        return r;
    }
    if (!p.positionalArguments().isEmpty()) {
        r.error = QStringLiteral("unexpected argument: ") + p.positionalArguments().first();
        return r;
    }

    // Counts the link flags: none or several are both rejected.
    const int links = int(p.isSet("serial")) + int(p.isSet("tcp")) + int(p.isSet("udp"));
    if (links != 1) {
        r.error = QStringLiteral("choose exactly one of --serial, --tcp PORT, --udp");
        return r;
    }
    r.link = p.isSet("serial") ? Link::Serial : p.isSet("tcp") ? Link::Tcp : Link::Udp;

    SimOptions& o = r.options;
    // Set before --model is read so an explicit model overrides it; serial and UDP keep the
    // SimOptions default.
    if (r.link == Link::Tcp) o.partNumber = "M51340";
    if (p.isSet("model")) o.partNumber = p.value("model").toLatin1();
    if (p.isSet("serial-number")) o.serialNumber = p.value("serial-number").toLatin1();
    if (p.isSet("sw-version")) o.softwareVersion = p.value("sw-version").toLatin1();
    if (p.isSet("hw-version")) o.hardwareVersion = p.value("hw-version").toLatin1();
    if (p.isSet("prod-date")) o.productionDate = p.value("prod-date").toLatin1();
    if (p.isSet("station-ip")) o.stationIp = p.value("station-ip").toLatin1();
    if (p.isSet("bind")) o.bindAddress = p.value("bind");
    if (p.isSet("serial-link")) o.serialLink = p.value("serial-link");
    // Switches are assigned unconditionally, so absence sets them false (or true for the negated
    // ones) whatever SimOptions defaults to.
    o.switchSilent = p.isSet("switch-silent");
    o.switchCpa = p.isSet("switch-cpa");
    o.switchAnchor = p.isSet("switch-anchor");
    o.usbPowerOnly = p.isSet("usb-power");
    o.aisTraffic = !p.isSet("no-ais");
    o.streams = !p.isSet("quiet");
    o.faults.splitWrites = p.isSet("split-writes");
    o.faults.neverAnswer = ids(p.values("never-answer"));
    o.faults.refuseSetting = ids(p.values("refuse-setting"));

    // readInt works on int, so the seed goes through one; the range 0..0x7fffffff makes the later
    // cast to uint32 exact, e.g. --seed 7 gives seed 7.
    int seed = int(o.seed);
    QString& e = r.error;
    // The && chain stops at the first bad value, so only that one is reported; values read before
    // it are already stored in the options.
    const bool ok = readInt(p, "tcp", 0, 65535, o.tcpPort, e) &&
                    readInt(p, "hlk-port", -1, 65535, o.hlkPort, e) &&
                    readInt(p, "udp-listen-port", 0, 65535, o.udpListenPort, e) &&
                    readInt(p, "udp-reply-port", 1, 65535, o.udpReplyPort, e) &&
                    readInt(p, "wifi-networks", 0, 6, o.wifiNetworks, e) &&
                    readInt(p, "seed", 0, 0x7fffffff, seed, e) &&
                    readInt(p, "delay-ms", 0, 600000, o.faults.delayMs, e) &&
                    readInt(p, "hangup-after", 0, 0x7fffffff, o.faults.hangupAfter, e) &&
                    readInt(p, "replug-ms", 0, 600000, o.faults.replugAfterMs, e) &&
                    readFraction(p, "drop-answers", o.faults.dropAnswers, e) &&
                    readFraction(p, "corrupt-checksums", o.faults.corruptChecksums, e) &&
                    readFraction(p, "garbage", o.faults.garbage, e) &&
                    readFraction(p, "no-line-end", o.faults.noLineEnd, e);
    if (!ok) return r;
    o.seed = std::uint32_t(seed);
    // 0 passes; KoraSim adds safety texts to the traffic only when the rate is at most 0.
    if (p.isSet("ais-rate")) {
        bool rateOk = false;
        o.aisRate = p.value("ais-rate").toDouble(&rateOk);
        if (!rateOk || o.aisRate < 0.0 || o.aisRate > 100000.0) {
            e = QStringLiteral("--ais-rate: expected lines per second from 0 to 100000");
            return r;
        }
    }
    // Read before --speed, since a speed is only accepted together with a replay file.
    if (p.isSet("replay")) o.replayFile = p.value("replay");
    if (p.isSet("speed")) {
        bool speedOk = false;
        o.replaySpeed = p.value("speed").toDouble(&speedOk);
        if (!speedOk || o.replaySpeed < 0.01 || o.replaySpeed > 1000.0 || o.replayFile.isEmpty()) {
            e = QStringLiteral("--speed: expected 0.01 to 1000, with --replay");
            return r;
        }
    }
    // Checked on the default address too; a host name such as "localhost" does not parse as an
    // address and is rejected.
    if (QHostAddress(o.bindAddress).isNull()) {
        e = QStringLiteral("--bind: not an IP address: ") + o.bindAddress;
        return r;
    }
    // Success is an empty error with help false.
    return r;
}
