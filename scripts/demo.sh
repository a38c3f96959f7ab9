#!/usr/bin/env bash
# Builds the tool and runs it against its built-in simulated transponder: the window starts with
# a simulated KoraS on a pseudo-terminal already chosen as its USB port, so one click on the
# connect switch connects it. Without a display, kora-ctl reads the configuration out instead,
# as the window does, and hands the transponder back with its goodbye sentences.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target kora-tool kora-sim kora-ctl kora-nmea

model=${KORA_MODEL:-M51345}
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "Starting kora-tool with a simulated transponder $model: click the switch on the Connection page."
    exec build/src/kora-tool/kora-tool --demo --model "$model"
fi

echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): the window cannot open here."
echo "Running the same read-out with kora-ctl instead."
simout=$(mktemp)
build/sim/kora-sim --serial --model "$model" >"$simout" &
sim=$!
trap 'kill "$sim" 2>/dev/null || true; rm -f "$simout"' EXIT
for _ in $(seq 50); do
    [ -s "$simout" ] && break
    sleep 0.1
done
port=$(head -n 1 "$simout" | awk '$1 == "serial" { print $2 }')
[ -n "$port" ] || { echo "kora-sim did not start" >&2; exit 1; }
echo "Simulated transponder $model on $port"
echo "Connecting over the serial link (connection log and terminal on stderr) ..."
build/tools/kora-ctl/kora-ctl readout --serial "$port" --log
