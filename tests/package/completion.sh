#!/usr/bin/env bash
# The generated completion script, sourced in a plain bash: the function it registers for
# armilo-cli completes each typed line of the table below to exactly the words listed.
# Usage: completion.sh COMPLETION_SCRIPT
set -euo pipefail
script=$(readlink -f "$1")

# line typed before TAB (words separated by "|", the last one being completed) -> completions
cases=(
    "--sc"                 "--scale"
    "--table|"             "tonice tonale melode median domine harmone sensive"
    "--tonic|"             "C D E F G A B"
    "--show|--mode|V"      "V VI VII"
    "--scale|02"           "02\\ -2.. 02"
    "--scale|02\\ -"       "02\\ -2.."
    "--cancel|=|ton"       "tonice tonale"
    "--tonic|E|--v"        "--version"
    "--pl"                 "--play"
    "--wav|mo"             "modes.mid"
    "--fretboard|d"        "dadgad dropD"
)
# File names are completed from the current folder.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/modes.mid"
cd "$folder"

bash --norc --noprofile -s "$script" "${cases[@]}" <<'INNER'
set -u
source "$1"
shift
registered=$(complete -p armilo-cli) || { echo "FAIL: nothing registered for armilo-cli"; exit 1; }
function=$(sed -n 's/.*-F \([^ ]*\) .*/\1/p' <<<"$registered")
failed=0
while [ $# -gt 0 ]; do
    # The extra "|" keeps a trailing empty word ("--table|": TAB after a blank).
    IFS='|' read -r -a typed <<<"$1|"
    expected=$2
    shift 2
    COMP_WORDS=(armilo-cli "${typed[@]}")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    "$function" armilo-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    got="${COMPREPLY[*]}"
    if [ "$got" != "$expected" ]; then
        echo "FAIL: armilo-cli ${typed[*]}<TAB> gave [$got], expected [$expected]"
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "PASS: every typed line completes as expected"
exit "$failed"
INNER
