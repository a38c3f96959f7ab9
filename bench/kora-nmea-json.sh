#!/usr/bin/env bash
# Times kora-nmea's full JSON output (every line with its record and AIS object) on a log of
# received AIS lines, side by side with the reference decoders that are installed, each writing
# its own full JSON for the same lines:
#   AIS-catcher  -r txt LOG -go CRC_CHECK on -o 5   (found as $AIS_CATCHER or on PATH)
#   gpsdecode -j <LOG                             (found as $GPSDECODE or on PATH; gpsd-clients)
# Runs are alternated so that drift of the machine hits all alike; prints the median CPU (user +
# system) of each, the JSON size, and kora-nmea's CPU as a ratio of each reference's.
# Usage: bench/kora-nmea-json.sh [BUILD_DIR] [LINES] [RUNS]
#   LOG=FILE uses that log instead of one generated with LINES lines (a real recording, say).
#
# Last figures (RelWithDebInfo, gen_ais_log's log; AIS-catcher built from its repository at
# 228ce399 with its defaults, Release, no SDR libraries; 2 shared cores, so instructions first):
#   instructions for 100k lines (valgrind --tool=callgrind, total Ir, same file for both):
#     kora-nmea 1,177M before the per-value work in the JSON writer was cut, 811M after;
#     AIS-catcher -o 5: 890M  ->  kora-nmea / AIS-catcher 0.91 (was 1.32)
#   CPU (user + system) for 1M lines, medians of runs alternated pair by pair, output to /dev/null:
#     kora-nmea 1.03 s, AIS-catcher 1.17 s, ratio 0.93 (7 pairs; busy machine, spread 0.75-1.05)
#     kora-nmea after / before: 0.90 s / 1.24 s = 0.76 (5 pairs)
#     this script (output through a pipe into wc, 3 runs): 1.15 s / 1.52 s = 0.76
set -euo pipefail
build=${1:-build}
lines=${2:-1000000}
runs=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=${LOG:-$work/log.nmea}
[[ -n ${LOG:-} ]] || "$build/bench/gen_ais_log" "$lines" >"$log"
echo "log: $(wc -l <"$log") lines, $(du -m "$log" | cut -f1) MB"

aiscatcher=${AIS_CATCHER:-$(command -v AIS-catcher || true)}
gpsdecode=${GPSDECODE:-$(command -v gpsdecode || true)}
names=(kora-nmea)
commands=("$build/tools/kora-nmea/kora-nmea $log")
if [[ -x $aiscatcher ]]; then
    names+=("AIS-catcher -o 5")
    commands+=("$aiscatcher -r txt $log -go CRC_CHECK on -o 5")
else
    echo "AIS-catcher not found (set AIS_CATCHER=PATH): left out"
fi
if [[ -x $gpsdecode ]]; then
    names+=("gpsdecode -j")
    commands+=("$gpsdecode -j")
else
    echo "gpsdecode not found (set GPSDECODE=PATH): left out"
fi

# CPU seconds (user + system) of one run, input from the log on stdin (gpsdecode reads stdin;
# the others name the file); the output goes through a pipe into wc, which counts it.
cpu() {
    # shellcheck disable=SC2086 # the command line is split into words on purpose
    /usr/bin/time -f "%U %S" -o "$work/time" $1 <"$log" 2>/dev/null | wc -c >"$work/bytes"
    awk '{ printf "%.3f", $1 + $2 }' "$work/time"
}
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A samples bytes
for ((r = 0; r < runs; ++r)); do
    for i in "${!commands[@]}"; do
        samples[$i]+="$(cpu "${commands[$i]}") "
        bytes[$i]=$(cat "$work/bytes")
    done
done
declare -a medians
for i in "${!commands[@]}"; do
    # shellcheck disable=SC2086
    medians[i]=$(median ${samples[$i]})
    printf '%-18s cpu median %s s of %s; %d MB of JSON\n' "${names[$i]}" "${medians[i]}" \
        "${samples[$i]% }" $((bytes[$i] / 1000000))
done
for ((i = 1; i < ${#commands[@]}; ++i)); do
    awk -v k="${medians[0]}" -v o="${medians[i]}" -v n="${names[i]}" \
        'BEGIN { printf "kora-nmea / %s: %.2f\n", n, k / o }'
done
