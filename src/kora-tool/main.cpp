// kora-tool: the window that configures and monitors a Kora or KoraS transponder.

#include "Demo.h"
#include "Screenshots.h"
#include "app/Controller.h"
#include "app/Language.h"
#include "app/messenger/Messenger.h"
#include "share/SharingControl.h"
#include "views/ConnectionPage.h"
#include "views/MainForm.h"
#include "views/Styles.h"
#include "views/VerInfoPopup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <string_view>

namespace {

/// On a desktop without a display server, say so instead of letting the platform plugin abort.
/// The screenshots and the help need no display: they run off-screen.
bool prepareDisplay(int argc, char** argv) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Any of these variables means a display or an explicit platform choice, so Qt starts as
    // usual.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    // The platform has to be set before QApplication is built, since the plugin is chosen then; so
    // argv is scanned by hand, and the first matching argument switches to offscreen.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--screenshots" || arg.starts_with("--screenshots=") || arg == "--help" ||
            arg == "-h" || arg == "--version" || arg == "-v") {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return true;
        }
    }
    std::fputs("kora-tool: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so the "
               "window cannot open here.\nkora-ctl reads out and programs a transponder without "
               "a window; kora-tool --screenshots DIR draws every page into PNG files.\n",
               stderr);
    // No display and nothing that can run without one: main exits with 1 before QApplication
    // exists.
    return false;
#else
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    return true;
#endif
}

} // namespace

int main(int argc, char** argv) {
    if (!prepareDisplay(argc, argv)) return 1;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kora-tool"));
    // KORA_TOOL_VERSION is a macro the build has to define; it is what --version prints.
    QApplication::setApplicationVersion(QStringLiteral(KORA_TOOL_VERSION));
    // Together with the application name, this decides where QSettings keeps the stored language
    // and where AppConfigLocation lies.
    QApplication::setOrganizationName(QStringLiteral("Kora"));
    QApplication::setDesktopFileName(QStringLiteral("kora-tool"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Configures and monitors Kora and KoraS Class B AIS transponders."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Preselect this serial port or device path."),
                                  QStringLiteral("PATH"));
    const QCommandLineOption demo(
        QStringLiteral("demo"),
        QStringLiteral("Start a simulated transponder inside the tool and select it."));
    const QCommandLineOption model(QStringLiteral("model"),
                                   QStringLiteral("Part number of the simulated transponder "
                                                  "(M51330 Kora, M51340 KoraS first generation, "
                                                  "M51345 KoraS second generation)."),
                                   QStringLiteral("PARTNO"), QStringLiteral("M51345"));
    const QCommandLineOption screenshots(
        QStringLiteral("screenshots"),
        QStringLiteral("Connect to a simulated transponder, walk every page and pop-up, write "
                       "one PNG each into DIR, and quit."),
        QStringLiteral("DIR"));
    const QCommandLineOption windowSize(
        QStringLiteral("size"),
        QStringLiteral("With --screenshots: the window's size, e.g. 640x480 (default 1040x720)."),
        QStringLiteral("WxH"), QStringLiteral("1040x720"));
    const QCommandLineOption noDiscovery(
        QStringLiteral("no-discovery"),
        QStringLiteral("Do not look for Wi-Fi modules on the local networks at start."));
    const QCommandLineOption replay(
        QStringLiteral("replay"),
        QStringLiteral("With --demo: the simulated transponder plays this recorded NMEA log as "
                       "its received traffic, at the log's own pace (e.g. "
                       "data/harbour-approach.nmea)."),
        QStringLiteral("FILE"));
    const QCommandLineOption language(
        QStringLiteral("lang"),
        QStringLiteral("The window's language for this run: system, en or de (default: the "
                       "choice kept from the Info/Update pop-up; with --screenshots: en)."),
        QStringLiteral("LANG"));
    const QCommandLineOption speed(QStringLiteral("speed"),
                                   QStringLiteral("Playback speed of --replay (default 1)."),
                                   QStringLiteral("N"), QStringLiteral("1"));
    parser.addOptions(
        {port, demo, model, screenshots, windowSize, noDiscovery, replay, speed, language});
    // process ends the program on its own for --help, --version or an unknown option.
    parser.process(app);
    ApplyWindowLook(app);

    // The language first: every text the window builds from here on is in it.
    TLanguage windowLanguage;
    // English is the default: a run with --screenshots and no --lang keeps it, so its pictures are
    // in English, while other runs take the stored choice.
    TLanguage::Choice choice = TLanguage::Choice::English;
    if (parser.isSet(language)) {
        // An unknown key ends the run with exit code 2, the code used here for every bad argument.
        if (!TLanguage::FromKey(parser.value(language), &choice)) {
            std::fprintf(stderr, "kora-tool: --lang: expected system, en or de\n");
            return 2;
        }
    } else if (!parser.isSet(screenshots)) {
        QSettings settings;
        choice = TLanguage::Stored(settings);
    }
    windowLanguage.Apply(choice);

    // --replay on its own is refused; with --screenshots it is accepted, since that also starts
    // the simulated unit.
    if (parser.isSet(replay) && !parser.isSet(demo) && !parser.isSet(screenshots)) {
        std::fprintf(stderr, "kora-tool: --replay plays its log through the simulated "
                             "transponder: use it with --demo\n");
        return 2;
    }
    const bool simulated = parser.isSet(demo) || parser.isSet(screenshots);
    TDemoTransponder transponder;
    if (simulated) {
        QString error;
        bool speedOk = false;
        const double replaySpeed = parser.value(speed).toDouble(&speedOk);
        // The speed is checked only when a simulated unit starts: "0", "2000" or "fast" each end
        // the run with 2, while "0.5" plays at half pace.
        if (!speedOk || replaySpeed < 0.01 || replaySpeed > 1000.0) {
            std::fprintf(stderr, "kora-tool: --speed: expected 0.01 to 1000\n");
            return 2;
        }
        // The part number goes in as Latin-1 bytes; without --replay the value is empty and the
        // unit plays no log.
        if (!transponder.Start(parser.value(model).toLatin1(), &error, parser.value(replay),
                               replaySpeed)) {
            std::fprintf(stderr, "kora-tool: the simulated transponder did not start: %s\n",
                         qPrintable(error));
            return 1;
        }
    }

    TControllerOptions options;
    // Discovery broadcasts on every local network; the simulated transponder needs none of it.
    options.discovery = !simulated && !parser.isSet(noDiscovery);
    // The port of a real transponder is offered again next time; the simulated one's is not.
    options.rememberPort = !simulated;
    TKoraController controller(options);
    TMainForm window(controller);
    window.verInfoPopup().SetLanguage(&windowLanguage);

    QStringList extraPorts;
    // The --port path is put first, so with both options the list is the given path, then the
    // pseudo-terminal's path.
    if (simulated) extraPorts << transponder.PortPath();
    if (parser.isSet(port)) extraPorts.prepend(parser.value(port));
    window.connectionPage().SetExtraPorts(extraPorts);

    // Buddies, safety history and notification settings: the user's own, a demo's own beside
    // them (with two of the simulated boats as buddies), the screenshots' in a folder of their own.
    const QString configDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // The temporary folder lasts until main returns and is then removed, so screenshot runs leave
    // no messenger files behind.
    QTemporaryDir shotsConfig;
    if (parser.isSet(screenshots))
        window.OpenMessenger(shotsConfig.path());
    else
        window.OpenMessenger(simulated ? configDir + QStringLiteral("/demo") : configDir);
    // The two buddies are added only to an empty list, so later changes in a demo's own folder
    // survive between runs, while the fresh screenshot folder gets them every time.
    if (simulated && window.messenger().Buddies().Buddies().isEmpty()) {
        window.messenger().AddBuddy(211234567, QStringLiteral("SEESTERN"));
        window.messenger().AddBuddy(257123450, QStringLiteral("FREYA"));
    }

    if (parser.isSet(screenshots)) {
        // "640x480" splits into two parts and gives 640 by 480; "640" alone, "640x480x1", or a
        // zero or non-numeric part (toInt gives 0) is refused with 2.
        const QStringList wh = parser.value(windowSize).split(u'x');
        const QSize size(wh.value(0).toInt(), wh.value(1).toInt());
        if (wh.size() != 2 || size.width() <= 0 || size.height() <= 0) {
            std::fprintf(stderr, "kora-tool: --size: expected WIDTHxHEIGHT, e.g. 640x480\n");
            return 2;
        }
        // Screenshots replace the normal run, with Run driving the event loop itself: exit code 0
        // only when every picture was written, else 1, and app.exec is never entered.
        return TScreenshots::Run(window, parser.value(screenshots), size) ? 0 : 1;
    }

    // Sharing starts again as the user left it (it is off until switched on once).
    window.sharing().Restore();
    // The interactive window starts at the same size as the screenshots' default.
    window.resize(1040, 720);
    window.show();
    return app.exec();
}
