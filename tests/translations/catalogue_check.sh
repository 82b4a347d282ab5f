#!/usr/bin/env bash
# The English catalogue holds every text the window marks for translation, each translated:
# lupdate brings the sources' texts into a copy of the catalogue, and lrelease must find
# nothing unfinished and nothing untranslated in it.
# Usage: catalogue_check.sh LUPDATE LRELEASE SOURCE_DIR CATALOGUE.ts
set -euo pipefail
lupdate=$1 lrelease=$2 sources=$3 catalogue=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$catalogue" "$work/armilo_en.ts"
"$lupdate" -silent -source-language fr -no-obsolete -locations none "$sources" \
  -ts "$work/armilo_en.ts"
report=$("$lrelease" "$work/armilo_en.ts" -qm "$work/armilo_en.qm")
echo "$report"
if ! grep -q ' 0 unfinished)' <<<"$report" || grep -q 'untranslated' <<<"$report"; then
  echo "catalogue_check: texts without an English translation (run the update_translations" \
    "target, then translate them in $catalogue):"
  grep -B2 'type="unfinished"' "$work/armilo_en.ts" | grep '<source>' || true
  exit 1
fi
