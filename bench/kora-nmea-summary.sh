#!/usr/bin/env bash
# Times kora-nmea --summary on a log of one million received AIS lines: checksum, classify,
# reassemble and decode every line. Prints the summary, CPU seconds, lines per second and the
# peak memory. Usage: bench/kora-nmea-summary.sh [BUILD_DIR] [LINES]
set -euo pipefail
build=${1:-build}
lines=${2:-1000000}
log=$(mktemp --suffix=.nmea)
trap 'rm -f "$log"' EXIT
"$build/bench/gen_ais_log" "$lines" >"$log"
echo "log: $(wc -l <"$log") lines, $(du -m "$log" | cut -f1) MB"
/usr/bin/time -f "%U %S %M" -o "$log.time" "$build/tools/kora-nmea/kora-nmea" --summary "$log"
read -r user sys peak <"$log.time"
rm -f "$log.time"
awk -v u="$user" -v s="$sys" -v m="$peak" -v n="$lines" \
    'BEGIN { cpu = u + s; printf "cpu %.2f s (user %.2f, sys %.2f), %.2f M lines/s, peak %.1f MB\n", cpu, u, s, n / cpu / 1e6, m / 1024 }'
