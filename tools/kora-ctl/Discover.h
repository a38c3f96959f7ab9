#pragma once

#include <QStringList>

struct TDiscoverOptions {
    QStringList interfaces; ///< local addresses to probe from; empty: every local interface
    int hlkPort = 988;
    int ninaPort = 10111;
    int listenPort = 10110;
};

/// Runs both module discoveries and prints one JSON object per host found:
/// {"address": "...", "generation": "FirstGeneration" | "SecondGeneration"}. Returns 0.
int RunDiscover(const TDiscoverOptions& options);
