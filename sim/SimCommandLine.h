#pragma once

#include "SimOptions.h"

#include <QString>
#include <QStringList>

/// The command line of kora-sim:
/// kora-sim [--model PARTNO] (--serial | --tcp PORT | --udp [--bind ADDR]) [fault flags] [--seed N]
struct SimCommandLine {
    enum class Link { None, Serial, Tcp, Udp };

    SimOptions options;
    Link link = Link::None;
    bool help = false;
    QString error;    ///< empty when the line was understood
    QString helpText; ///< the --help text, every flag documented

    /// `arguments` includes the program name, as QCoreApplication::arguments() gives it.
    static SimCommandLine parse(const QStringList& arguments);
};
