#!/usr/bin/env bash
# Builds everything and runs every test: a normal build, an AddressSanitizer + UndefinedBehavior-
# Sanitizer build, a ThreadSanitizer build of the concurrent parts, and a bounded fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

jobs=$(nproc)
FUZZ_SECONDS=${FUZZ_SECONDS:-60}

build() { # dir, extra cmake args...
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DKORA_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

echo "== normal build and tests"
build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Debian package, checked by lintian and appstreamcli"
JOBS=$jobs scripts/package.sh build

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build and tests"
build build-asan -DCMAKE_BUILD_TYPE=Debug -DKORA_SANITIZE=address,undefined -DKORA_BENCH=OFF
ctest --test-dir build-asan --output-on-failure -j "$jobs"

if [ -f tests/tsan-tests.txt ]; then
    echo "== ThreadSanitizer build and the concurrency tests"
    # Only the concurrency tests run here: build just them (the window is not among them).
    cmake -S . -B build-tsan -G Ninja -DKORA_WERROR=ON -DCMAKE_BUILD_TYPE=Debug -DKORA_SANITIZE=thread \
        -DKORA_BENCH=OFF -DKORA_GUI=OFF >/dev/null
    cmake --build build-tsan -j "$jobs" --target $(paste -sd' ' tests/tsan-tests.txt)
    TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/tsan.supp" \
        ctest --test-dir build-tsan --output-on-failure -j "$jobs" -R "$(paste -sd'|' tests/tsan-tests.txt)"
fi

echo "== fuzzing ($FUZZ_SECONDS s per target, ASan + UBSan)"
# Optimised with the sanitizers: an unoptimised build runs some thousand inputs a second, too
# few for the minute. Assertions stay on (no NDEBUG) and -g keeps the reports readable.
CXX=clang++ build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" \
    -DKORA_FUZZ=ON -DKORA_SANITIZE=address,undefined \
    -DKORA_TESTS=OFF -DKORA_BENCH=OFF -DKORA_GUI=OFF -DKORA_WERROR=OFF \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
for f in build-fuzz/fuzz/fuzz_*; do
    [ -f "$f" ] && [ -x "$f" ] || continue
    name=$(basename "$f")
    corpus=$(mktemp -d)
    cp fuzz/corpus/"${name#fuzz_}"/* "$corpus"/ 2>/dev/null || true
    echo "-- $name"
    "$f" -max_total_time="$FUZZ_SECONDS" -max_len=4096 -timeout=10 -print_final_stats=1 \
        "$corpus" fuzz/corpus/"${name#fuzz_}" 2>&1 | tail -n 12
    rm -rf "$corpus"
done
echo "all tests passed"
