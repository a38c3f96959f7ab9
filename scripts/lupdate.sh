#!/usr/bin/env bash
# Brings the German translation files up to date with the source: new texts are added as
# unfinished, texts no longer in the source are dropped. Run it after changing a text the window
# shows, then translate what it added (Qt Linguist, or by hand in translations/de/*.ts).
#   scripts/lupdate.sh [AREA...]      default: every area of translations/areas
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-$(command -v lupdate6 || command -v /usr/lib/qt6/bin/lupdate || command -v lupdate)}
while read -r area paths; do
    [[ -z "$area" || "$area" == \#* ]] && continue
    if (($#)) && [[ " $* " != *" $area "* ]]; then continue; fi
    # shellcheck disable=SC2086 # the patterns are meant to expand
    "$LUPDATE" -silent -no-obsolete -locations none -target-language de_DE -I src $paths \
        -ts "translations/de/$area.ts"
done < translations/areas
