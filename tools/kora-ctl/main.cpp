// kora-ctl: the headless way to use a transponder, for scripts, installers and tests.

#include "Backup.h"
#include "Discover.h"
#include "Record.h"
#include "Report.h"
#include "Serve.h"
#include "Session.h"
#include "share/SharingControl.h"

#include <QCoreApplication>
#include <QLocale>
#ifdef KORA_CTL_REPORT
#include <QGuiApplication>
#endif
#include <QStringList>
#include <cstdio>
#include <memory>
#include <string_view>

namespace {

// Printed on stderr for bad usage, and on stdout for --help or -h.
const char* const kUsage =
    "usage: kora-ctl readout (--serial PATH | --tcp HOST[:PORT] | --udp HOST) [options]\n"
    "       kora-ctl backup FILE (--serial PATH | --tcp HOST[:PORT] | --udp HOST)\n"
    "                [--include-passwords] [options]\n"
    "       kora-ctl restore FILE (--serial PATH | --tcp HOST[:PORT] | --udp HOST) [--dry-run]\n"
    "                [--mmsi N] [--accept-cloud-terms] [options]\n"
    "       kora-ctl report FILE.pdf (--serial PATH | --tcp HOST[:PORT] | --udp HOST) [options]\n"
    "       kora-ctl record FILE (--serial PATH | --tcp HOST[:PORT] | --udp HOST)\n"
    "                [--duration SECONDS] [--rotate-size MB] [--rotate-minutes N] [--keep N]\n"
    "                [options]\n"
    "       kora-ctl discover [--interface ADDR]... [options]\n"
    "       kora-ctl serve [--tcp-port N] [--udp HOST:PORT] [--filter ais|gnss|all]\n"
    "                (--serial PATH | --tcp HOST[:PORT] | --udp HOST) [options]\n"
    "\n"
    "readout   connect, read the configuration out as the window does, print it as one JSON\n"
    "          object, and disconnect with the goodbye sentences\n"
    "  --serial PATH        the transponder's serial port (38400 8N1)\n"
    "  --tcp HOST[:PORT]    a first-generation Wi-Fi module (port 8080 unless given)\n"
    "  --udp HOST           a second-generation Wi-Fi module\n"
    "  --udp-send-port N    the module's port (default 10111)\n"
    "  --udp-listen-port N  where the module's datagrams arrive (default 10110)\n"
    "  --log                print the connection log and the terminal lines on stderr\n"
    "  --timeout SECONDS    give up after this long (default 120)\n"
    "\n"
    "backup    read the transponder out and write its configuration to FILE (JSON)\n"
    "  --include-passwords  also write the Wi-Fi passwords (left out unless given)\n"
    "restore   program the settings of FILE that differ from the transponder's, group by group\n"
    "          with read-back, and print the outcome of each group (exit 1 if one failed); a\n"
    "          file for another model programs only what this transponder has\n"
    "  --dry-run            print each setting that would change, and program nothing\n"
    "  --mmsi N             program this MMSI into a transponder that has none yet (the\n"
    "                       file's MMSI is never copied)\n"
    "  --accept-cloud-terms consent to the cloud terms, needed when the file switches the\n"
    "                       cloud service on\n"
    "          values the transponder's pages would refuse make the file refused before\n"
    "          anything is sent; routes the transponder does not have are ignored, its\n"
    "          mandatory routes stay; Wi-Fi and cloud changes restart the Wi-Fi module as\n"
    "          kora-ctl disconnects\n"
    "\n"
    "report    connect and read out as readout does, gather a few seconds of live reports\n"
    "          (alarms, supply, GNSS, own transmissions, targets), write the commissioning\n"
    "          report as a PDF to FILE.pdf, and disconnect\n"
    "  --gather SECONDS     how long to gather live reports (default 6)\n"
    "\n"
    "record    connect and write every line the transponder sends to FILE, each with a tag\n"
    "          block of its receive time (\\c:UNIXTIME*hh\\), until the duration is over, SIGINT\n"
    "          or SIGTERM; print the files written (exit 1 when the disk refused a write)\n"
    "  --duration SECONDS   stop after this long (default: until stopped)\n"
    "  --rotate-size MB     start a new numbered file (FILE-001, FILE-002, ...) at this size\n"
    "  --rotate-minutes N   start a new numbered file after this many minutes\n"
    "  --keep N             with rotation, keep only the newest N files\n"
    "\n"
    "serve     share what the transponder sends with chart programs (NMEA 0183 over TCP, one\n"
    "          sentence per line) until SIGINT or SIGTERM, which hand the transponder back with\n"
    "          the goodbye sentences; connects again whenever the link drops; logs on stderr\n"
    "  --tcp-port N         the port chart programs connect to (default 10110)\n"
    "  --udp HOST:PORT      also send each sentence as a datagram there (a broadcast address\n"
    "                       reaches the whole network); --udp HOST alone is the link\n"
    "  --filter F           all (default), ais (VDM, VDO) or gnss (RMC, GGA, GSA, GSV, VTG, ZDA)\n"
    "  --with-proprietary   also share the unit's own $PQMR answers and reports\n"
    "  --network            listen on every interface, so other computers can read the data\n"
    "                       (default: only programs on this computer)\n"
    "\n"
    "discover  look for Wi-Fi modules of both generations on the local networks and print\n"
    "          one JSON object per module found (broadcasts on every local interface unless\n"
    "          --interface names the local addresses to use)\n"
    "  --interface ADDR     probe only from this local address; repeatable\n"
    "  --hlk-port N         first-generation probe port (default 988)\n"
    "  --nina-port N        second-generation probe port (default 10111)\n"
    "  --listen-port N      where second-generation answers arrive (default 10110)\n"
    "\n"
    "Exit status: 0 success, 1 the read-out failed (the message on stderr), 2 time-out,\n"
    "64 bad usage.\n";

// Returns 64, the exit status kUsage lists for bad usage, so callers can write `return usage();`.
int usage() {
    std::fputs(kUsage, stderr);
    return 64;
}

// Port 1 stands for "no port entered" in the connection settings, so a TCP link never uses it.
constexpr int FirstTcpPort = 2;
// A UDP port may be 1; only TCP links start at FirstTcpPort.
constexpr int FirstUdpPort = 1;
constexpr int LastPort = 65535;

/// Reads a port number for `option`; an unusable one is reported at once (nothing would ever
/// connect to it) and gives -1.
int portArgument(const QString& option, const QString& text, int first) {
    // toInt fails on non-numeric text, and the range check rejects the rest. For example, "--tcp
    // host:1" is refused (first is 2), and so is "70000".
    bool ok = false;
    const int port = text.toInt(&ok);
    if (ok && port >= first && port <= LastPort) return port;
    // For example: kora-ctl: --tcp: port "1" cannot be used (2 to 65535).
    const QByteArray message = QString("kora-ctl: %1: port \"%2\" cannot be used (%3 to %4)\n")
                                   .arg(option, text)
                                   .arg(first)
                                   .arg(LastPort)
                                   .toLocal8Bit();
    std::fputs(message.constData(), stderr);
    return -1;
}

// Every discover option takes a value, so options are read in pairs. An unknown option, or one at
// the end without its value, gives the usage text and 64.
int discover(const QStringList& args) {
    TDiscoverOptions options;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (i + 1 >= args.size()) return usage();
        const QString value = args[++i];
        bool ok = true;
        if (a == "--interface")
            options.interfaces << value;
        else if (a == "--hlk-port")
            options.hlkPort = value.toInt(&ok);
        else if (a == "--nina-port")
            options.ninaPort = value.toInt(&ok);
        else if (a == "--listen-port")
            options.listenPort = value.toInt(&ok);
        else
            return usage();
        // The port values are checked only for being numbers, not for their range.
        if (!ok) return usage();
    }
    return RunDiscover(options);
}

} // namespace

int main(int argc, char** argv) {
    // The report draws text, which needs the font database of a GUI application; it draws no
    // window, so it runs headless.
    std::unique_ptr<QCoreApplication> app;
#ifdef KORA_CTL_REPORT
    // argv is checked before any application object exists, because the application type has to be
    // chosen when it is constructed.
    if (argc > 1 && std::string_view(argv[1]) == "report") {
        // The offscreen platform is set only when the user has not chosen one.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
#endif
    if (!app) app = std::make_unique<QCoreApplication>(argc, argv);
    // The output is read by scripts: numbers and dates as in the files, whatever the locale.
    QLocale::setDefault(QLocale::c());
    // mid(1) drops the program name.
    QStringList args = QCoreApplication::arguments().mid(1);
    // No arguments prints the usage on stderr and exits 64; an explicit --help or -h prints it on
    // stdout and exits 0.
    if (args.isEmpty() || args.first() == "--help" || args.first() == "-h") {
        std::fputs(kUsage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 64 : 0;
    }
    const QString command = args.takeFirst();
    // Discover is parsed on its own: it takes none of the link options.
    if (command == "discover") return discover(args);
    const bool serve = command == "serve";
    if (command != "readout" && command != "backup" && command != "restore" &&
        command != "report" && command != "record" && !serve)
        return usage();
    QString file;
    // The other commands need FILE as the next word. A word starting with '-' counts as a missing
    // FILE, so "backup --serial /dev/x" is refused.
    if (command != "readout" && !serve) {
        if (args.isEmpty() || args.first().startsWith(u'-')) return usage();
        file = args.takeFirst();
    }
    bool dryRun = false;
    bool withPasswords = false;
    bool acceptCloudTerms = false;
    QString mmsi;
    int gatherSeconds = 6;
    int durationSeconds = 0;
    TRecorderOptions recordOptions;

    TReadoutTarget target;
    TShareOptions share;
    bool haveLink = false;
    // Options that belong to one command match only for that command, and value options match only
    // when a value follows; anything else falls to the usage branch. Link options may be repeated,
    // and the last one wins.
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        bool ok = true;
        if (a == "--log") {
            target.log = true;
        } else if (a == "--dry-run" && command == "restore") {
            dryRun = true;
        } else if (a == "--include-passwords" && command == "backup") {
            withPasswords = true;
        } else if (a == "--accept-cloud-terms" && command == "restore") {
            acceptCloudTerms = true;
        } else if (a == "--mmsi" && command == "restore" && hasValue) {
            mmsi = args[++i];
        } else if (a == "--gather" && command == "report" && hasValue) {
            // The value must parse and be positive; otherwise `ok` turns false and the check after
            // the chain prints the usage.
            gatherSeconds = args[++i].toInt(&ok);
            ok = ok && gatherSeconds > 0;
        } else if (a == "--duration" && command == "record" && hasValue) {
            durationSeconds = args[++i].toInt(&ok);
            ok = ok && durationSeconds > 0;
        } else if (a == "--rotate-size" && command == "record" && hasValue) {
            const double mb = args[++i].toDouble(&ok);
            ok = ok && mb > 0;
            // Megabytes to bytes: for example, 1.5 gives 1572864.
            recordOptions.rotateBytes = qint64(mb * 1024 * 1024);
        } else if (a == "--rotate-minutes" && command == "record" && hasValue) {
            // Widened before multiplying, so 30 minutes gives 1800 seconds.
            recordOptions.rotateSeconds = qint64(args[++i].toInt(&ok)) * 60;
            ok = ok && recordOptions.rotateSeconds > 0;
        } else if (a == "--keep" && command == "record" && hasValue) {
            recordOptions.keepParts = args[++i].toInt(&ok);
            ok = ok && recordOptions.keepParts > 0;
        } else if (serve && a == "--tcp-port" && hasValue) {
            // The serve port may be any port from 1, like a UDP port.
            const int port = portArgument(a, args[++i], FirstUdpPort);
            if (port < 0) return 64;
            share.tcpPort = quint16(port);
        } else if (serve &&
                   (a == "--udp-out" || (a == "--udp" && hasValue && args[i + 1].contains(u':'))) &&
                   hasValue) {
            const auto out = ParseUdpTarget(args[++i]);
            // ParseUdpTarget gives nothing for text it cannot split into host and port; that exits
            // with 64.
            if (!out) {
                std::fputs("kora-ctl: --udp: expected HOST:PORT\n", stderr);
                return 64;
            }
            share.udpHost = out->host;
            share.udpPort = out->port;
        } else if (serve && a == "--filter" && hasValue) {
            const auto filter = ShareFilterFromName(args[++i]);
            if (!filter) return usage();
            share.filter = *filter;
        } else if (serve && a == "--with-proprietary") {
            share.withProprietary = true;
        } else if (serve && a == "--network") {
            share.onNetwork = true;
        } else if (a == "--serial" && hasValue) {
            target.kind = TReadoutTarget::Kind::Serial;
            target.address = args[++i];
            haveLink = true;
        } else if (a == "--tcp" && hasValue) {
            target.kind = TReadoutTarget::Kind::Tcp;
            const QString hostPort = args[++i];
            // The host is the text before the first colon; everything after the first colon is the
            // port. With no colon, target.port stays 0 and SelectTarget uses 8080.
            target.address = hostPort.section(':', 0, 0);
            if (hostPort.contains(':')) {
                target.port = portArgument(a, hostPort.section(':', 1), FirstTcpPort);
                if (target.port < 0) return 64;
            }
            haveLink = true;
        } else if (a == "--udp" && hasValue) {
            target.kind = TReadoutTarget::Kind::Udp;
            target.address = args[++i];
            haveLink = true;
        } else if (a == "--udp-send-port" && hasValue) {
            // This shares target.port with the TCP port; RunSession uses it as the UDP send port
            // only for a UDP link.
            target.port = portArgument(a, args[++i], FirstUdpPort);
            if (target.port < 0) return 64;
        } else if (a == "--udp-listen-port" && hasValue) {
            target.udpListenPort = portArgument(a, args[++i], FirstUdpPort);
            if (target.udpListenPort < 0) return 64;
        } else if (a == "--timeout" && hasValue) {
            // Only checked for being a number.
            target.timeoutSeconds = args[++i].toInt(&ok);
        } else {
            return usage();
        }
        if (!ok) return usage();
    }
    // A link is required, and an empty address counts as none: "--tcp :2000" is refused.
    if (!haveLink || target.address.isEmpty()) return usage();
    if (serve) return RunServe(target, share);
    if (command == "backup") return RunBackup(target, file, withPasswords);
    if (command == "restore") return RunRestore(target, file, dryRun, mmsi, acceptCloudTerms);
    if (command == "report") return RunReport(target, file, gatherSeconds);
    if (command == "record") {
        recordOptions.path = file;
        return RunRecord(target, recordOptions, durationSeconds);
    }
    // Readout is what remains once the other commands are ruled out.
    return RunReadout(target);
}
