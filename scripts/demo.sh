#!/usr/bin/env bash
# Builds the tool and shows it at work on the bundled sample log of a transponder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target kora-nmea
build/tools/kora-nmea/kora-nmea data/sample.nmea
