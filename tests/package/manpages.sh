#!/usr/bin/env bash
# The manual pages, English in MANUAL_FOLDER and French in MANUAL_FOLDER/fr, render with no
# warning from groff -ww or man, have their language's first section and name no control of
# the code, and both armilo-cli(1) name every option the program accepts.
# Usage: manpages.sh MANUAL_FOLDER OPTION_NAMES_COMMAND...
set -euo pipefail
folder=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
"$@" --option-names >"$work/options"
[ -s "$work/options" ] || { echo "FAIL: no option names from $*"; failed=1; }
checked=0
for language in en fr; do
    if [ "$language" = en ]; then here=$folder first=NAME; else here=$folder/fr first=NOM; fi
    for name in armilo-cli armilo; do
        page=$here/$name.1
        shown=$language/$name.1
        if [ ! -f "$page" ]; then
            # The window's page is built only with the window.
            [ "$name" = armilo ] || { echo "FAIL: no $shown"; failed=1; }
            continue
        fi
        checked=$((checked + 1))
        preconv "$page" | groff -man -ww -z 2>"$work/groff" || failed=1
        # man formats the compressed page as installed, at a width that makes it wrap.
        MANWIDTH=80 man --warnings -l "$page.gz" >"$work/text" 2>"$work/man" || failed=1
        if [ -s "$work/groff" ] || [ -s "$work/man" ]; then
            echo "FAIL: $shown warns:"
            cat "$work/groff" "$work/man"
            failed=1
        fi
        grep -q "^$first\$" "$work/text" || { echo "FAIL: $shown has no $first section"; failed=1; }
        # The user reads what the window shows, never a control's name in the code.
        if grep -En '\b(Edit[0-9]|ListView[0-9]|Bdiaton[0-9]|Baffiche|PCgamma|RG[a-z]+)\b' "$work/text"; then
            echo "FAIL: $shown names controls of the code"
            failed=1
        fi
        [ "$name" = armilo-cli ] || continue
        while read -r option; do
            grep -qF -- "${option//-/\\-}" "$page" || { echo "FAIL: $shown does not name $option"; failed=1; }
        done <"$work/options"
    done
done
[ "$failed" -eq 0 ] && echo "PASS: $checked pages clean, English and French, every option named in both"
exit "$failed"
