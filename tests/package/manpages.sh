#!/usr/bin/env bash
# The manual pages render with no warning from groff -ww or man and name no control of the code,
# and armilo-cli(1) names every option the program accepts.
# Usage: manpages.sh MANUAL_FOLDER OPTION_NAMES_COMMAND...
set -euo pipefail
folder=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for page in "$folder"/*.1; do
    preconv "$page" | groff -man -ww -z 2>"$work/groff" || failed=1
    # man formats the compressed page as installed, at a width that makes it wrap.
    MANWIDTH=80 man --warnings -l "$page.gz" >"$work/text" 2>"$work/man" || failed=1
    if [ -s "$work/groff" ] || [ -s "$work/man" ]; then
        echo "FAIL: $(basename "$page") warns:"
        cat "$work/groff" "$work/man"
        failed=1
    fi
    grep -q '^NOM' "$work/text" || { echo "FAIL: $(basename "$page") has no NOM section"; failed=1; }
    # The user reads what the window shows, never a control's name in the code.
    if grep -En '\b(Edit[0-9]|ListView[0-9]|Bdiaton[0-9]|Baffiche|PCgamma|RG[a-z]+)\b' "$work/text"; then
        echo "FAIL: $(basename "$page") names controls of the code"
        failed=1
    fi
done
"$@" --option-names >"$work/options"
while read -r option; do
    grep -qF -- "${option//-/\\-}" "$folder/armilo-cli.1" \
        || { echo "FAIL: armilo-cli.1 does not name $option"; failed=1; }
done <"$work/options"
pages=("$folder"/*.1)
[ "$failed" -eq 0 ] && echo "PASS: ${#pages[@]} pages clean, every option named"
exit "$failed"
