#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the demo need. Safe to run again.
# The map reads its coastline from gmt-gshhg-low (the world down to a sea), gmt-gshhg-high (a
# coast) and gmt-gshhg-full (a harbour; about 11 and 42 MB). The ship list draws flags from
# iso-flags-svg.
# dpkg-dev (dpkg-shlibdeps), lintian and appstream build and check the Debian package.
# gpsd is the chart-program client of the sharing tests.
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
    qt6-base-dev qt6-base-dev-tools libqt6serialport6-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
    qt6-qpa-plugins fonts-dejavu-core libgl1-mesa-dev libbenchmark-dev iproute2 locales time poppler-utils
    libnetcdf-dev gmt-gshhg-low gmt-gshhg-high gmt-gshhg-full iso-flags-svg gpsd
    dpkg-dev lintian appstream qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# A German locale for the tests that check numbers keep their full stop.
if ! locale -a 2>/dev/null | grep -qi '^de_DE.utf8$'; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen 2>/dev/null || true
    $SUDO locale-gen >/dev/null 2>&1 || true
fi
