#!/usr/bin/env bash
# Builds the tool and runs it against its built-in simulated transponder: kora-sim offers a
# pseudo-terminal like the transponder's USB port, and kora-ctl connects to it, reads the
# configuration out as the window does and hands the transponder back with its goodbye sentences.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target kora-sim kora-ctl kora-nmea

model=${KORA_MODEL:-M51345}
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
