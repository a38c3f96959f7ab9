#!/usr/bin/env bash
# Times kora-nmea's full JSON output (every line with its record and AIS object) on a log of one
# million received AIS lines, beside gpsd's decoder writing its own JSON for the same lines
# (gpsdecode, Debian package gpsd-tools), and prints the CPU of each and their ratio.
# Usage: bench/kora-nmea-json.sh [BUILD_DIR] [LINES] [RUNS]
set -euo pipefail
build=${1:-build}
lines=${2:-1000000}
runs=${3:-5}
command -v gpsdecode >/dev/null || { echo "gpsdecode not found: apt-get install gpsd-tools" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/gen_ais_log" "$lines" >"$work/log.nmea"
echo "log: $(wc -l <"$work/log.nmea") lines, $(du -m "$work/log.nmea" | cut -f1) MB"

# CPU seconds (user + system) of one run; the output goes through a pipe into wc, which counts it.
cpu() {
    /usr/bin/time -f "%U %S" -o "$work/time" "$@" <"$work/log.nmea" | wc -c >"$work/bytes"
    awk '{ printf "%.3f", $1 + $2 }' "$work/time"
}

kora=() gpsd=()
for ((i = 0; i < runs; ++i)); do # alternated, so drift of the machine hits both alike
    kora+=("$(cpu "$build/tools/kora-nmea/kora-nmea")")
    koraBytes=$(cat "$work/bytes")
    gpsd+=("$(cpu gpsdecode -j)")
    gpsdBytes=$(cat "$work/bytes")
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
k=$(median "${kora[@]}")
g=$(median "${gpsd[@]}")
echo "kora-nmea  cpu median ${k} s of ${kora[*]}; $((koraBytes / 1000000)) MB of JSON"
echo "gpsdecode  cpu median ${g} s of ${gpsd[*]}; $((gpsdBytes / 1000000)) MB of JSON"
awk -v k="$k" -v g="$g" 'BEGIN { printf "kora-nmea / gpsdecode: %.2f\n", k / g }'
