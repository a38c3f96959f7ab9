#!/usr/bin/env bash
# Builds the Debian package (cpack -G DEB) and checks it: its contents, lintian and the AppStream
# metainfo, each where the tool is installed.
#   scripts/package.sh [BUILD_DIR]
# BUILD_DIR defaults to build-package, a Release build of the four programs alone; an existing
# build tree (scripts/test.sh passes its own) is used as it is configured.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-package}
jobs=${JOBS:-$(nproc)}

if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORA_TESTS=OFF -DKORA_BENCH=OFF \
        >/dev/null
fi
targets=(kora-ctl kora-nmea kora-sim kora_compressed_docs)
grep -q '^KORA_GUI:BOOL=OFF' "$dir/CMakeCache.txt" || targets+=(kora-tool)
cmake --build "$dir" -j "$jobs" --target "${targets[@]}"

rm -f "$dir"/kora-tool_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/kora-tool_*.deb)
echo "package: $deb"

# What the package must hold, and where its dependencies came from.
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
expected=(
    ./usr/share/applications/kora-tool.desktop
    ./usr/share/icons/hicolor/scalable/apps/kora-tool.svg
    ./usr/share/metainfo/org.kora_tool.KoraTool.metainfo.xml
    ./usr/share/doc/kora-tool/copyright
)
for p in kora-ctl kora-nmea kora-sim kora-tool; do
    [ "$p" = kora-tool ] && ! printf '%s\n' "${targets[@]}" | grep -qx kora-tool && continue
    expected+=("./usr/bin/$p" "./usr/share/man/man1/$p.1.gz")
done
for f in "${expected[@]}"; do
    grep -qx -- "$f" <<<"$contents" || { echo "package.sh: $f is missing from the package" >&2; exit 1; }
done
depends=$(dpkg-deb --field "$deb" Depends)
recommends=$(dpkg-deb --field "$deb" Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
grep -q 'libqt6core6' <<<"$depends" || { echo "package.sh: Depends lacks the Qt libraries" >&2; exit 1; }
grep -q 'iso-flags-svg' <<<"$recommends" || { echo "package.sh: Recommends lacks the flags" >&2; exit 1; }

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
else
    echo "appstreamcli is not installed: the metainfo is not checked"
fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$unpacked"/usr/share/applications/kora-tool.desktop
fi
if command -v lintian >/dev/null; then
    # Errors fail the build; warnings and notes are shown.
    lintian --fail-on error --display-info "$deb"
    echo "lintian: no errors"
else
    echo "lintian is not installed: the package is not checked"
fi
