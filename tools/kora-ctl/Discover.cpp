/*
 * Listens on a UDP port, probes the two module ports through Discovery, optionally limited to
 * given local addresses, and prints each host found as one JSON line on stdout. The event loop
 * runs until Discovery signals it has finished.
 */
#include "Discover.h"

#include "JsonWriter.h"
#include "link/Discovery.h"
#include "link/UdpLink.h"

#include <QCoreApplication>
#include <cstdio>

int RunDiscover(const TDiscoverOptions& options) {
    UdpLink listener;
    listener.setListenPort(quint16(options.listenPort));
    Discovery discovery(listener);
    discovery.restrictToAddresses(options.interfaces);
    discovery.setPorts({quint16(options.hlkPort), quint16(options.ninaPort)});

    QObject::connect(&discovery, &Discovery::logLine, [](const QString& line) {
        // Log lines go to stderr with carriage returns blanked, so stdout carries only the JSON
        // lines.
        const QByteArray bytes = QString(line).replace('\r', ' ').toUtf8();
        std::fprintf(stderr, "log: %s\n", bytes.constData());
    });
    QObject::connect(&discovery, &Discovery::hostFound,
                     [](const QString& address, TModuleKind kind) {
                         std::string out;
                         JsonWriter json(out);
                         json.beginObject();
                         json.field("address", address);
                         json.key("generation");
                         json.text(enumName(kind));
                         json.endObject();
                         out += '\n';
                         std::fwrite(out.data(), 1, out.size(), stdout);
                         // Flushing per host lets a reader on a pipe see each result as it
                         // arrives.
                         std::fflush(stdout);
                     });
    QObject::connect(&discovery, &Discovery::finished, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    discovery.start();
    // When start leaves discovery not running, no event loop runs; the result is 0 either way.
    if (discovery.isRunning()) QCoreApplication::exec();
    return 0;
}
