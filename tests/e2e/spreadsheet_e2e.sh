#!/usr/bin/env bash
# What the real window hands a spreadsheet, read back by the real spreadsheets: after the summary
# for the tonic D and mode III (whose rows hold « -E », « +4 » and « 1 ») and « 5: diatonie », the rows are copied (Ctrl+A, Ctrl+C) and saved through « Enregistrer le
# tableau sous… » as CSV, TSV and XLSX. LibreOffice, headless with a profile of its own, opens the
# three files and the clipboard's HTML; Gnumeric's ssconvert the CSV and the XLSX, and Gnumeric's
# window pastes the copy (it takes its own cell region, not the HTML, which it reads as typed). Every cell read
# back must be the text the table shows, compared with armilo-cli's rows for the same clicks.
# A CSV or TSV says nothing of cell types: LibreOffice reads the CSV as its import dialog does with
# « Champ entre guillemets comme texte » ticked, the TSV (which has no quotes) with every column
# set to « Texte »; Gnumeric, which has no such setting outside its window, may read a cell as
# the number its text spells (« +4 » as 4), and that is reported, not failed.
# Usage: spreadsheet_e2e.sh ARMILO ARMILO_CLI ARTEFACT_FOLDER
set -euo pipefail
armilo=$1
cli=$2
artefacts=$3
mkdir -p "$artefacts"
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"
xsession_start
out="$WORK/out"
mkdir -p "$out"

# The rows of the same clicks, the column captions first, as the spreadsheets must show them.
"$cli" --tonic D --mode III --summary --table 1 --tsv --header >"$WORK/expected.tsv"

# save_as PATH: « Enregistrer le tableau sous… », the third entry of the list's menu, then the
# whole path typed into the dialog's file name.
save_as() {
    open_menu Menu
    xdotool key Down Down Down Return
    local dialog=
    for _ in $(seq 100); do
        dialog=$(find_window "Enregistrer le tableau sous")
        [ -n "$dialog" ] && break
        sleep 0.1
    done
    [ -n "$dialog" ] || { echo "FAIL: no save dialog"; exit 1; }
    sleep 0.3
    xdotool key ctrl+a
    xdotool type --delay 2 "$1"
    xdotool key Return
    wait_for 20 test -s "$1" || { import -window root "$artefacts/spreadsheet-save.png"; echo "FAIL: nothing saved as $1"; exit 1; }
    wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Enregistrer le tableau sous\$'" \
        || { echo "FAIL: the save dialog stayed open"; exit 1; }
}

launch_window "$armilo"
# The radio items D (tonalite) and III (modalite), Baffiche's middle, then Bdiaton1 (368,352 81x17), then a click in the list (456,88 481x457).
xdotool mousemove --sync --window "$WID" 23 80 click 1
xdotool mousemove --sync --window "$WID" 215 109 click 1
xdotool mousemove --sync --window "$WID" 188 532 click 1
sleep 0.5
xdotool mousemove --sync --window "$WID" 408 360 click 1
sleep 0.5
xdotool mousemove --sync --window "$WID" 696 200 click 1
xdotool key ctrl+a ctrl+c
wait_for 10 sh -c "xclip -o -selection clipboard -t text/html >'$out/clipboard.html' && test -s '$out/clipboard.html'" \
    || { echo "FAIL: no HTML on the clipboard"; exit 1; }
for form in csv tsv xlsx; do save_as "$out/tableau-$form.$form"; done
import -window root "$artefacts/spreadsheet-window.png"

# The copy pasted into Gnumeric's window (Ctrl+V into a new workbook, then saved), while the
# window that copied is still there to hand the clipboard over: Gnumeric takes the form it
# prefers among those offered.
GNUMERIC_LOG="$WORK/gnumeric.log"
(export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 LANGUAGE=C LC_ALL=C.UTF-8
 exec gnumeric >"$GNUMERIC_LOG" 2>&1) &
gnumeric_pid=$!
XSESSION_PIDS+=("$gnumeric_pid")
book=
for _ in $(seq 300); do
    book=$(find_window "Book1.gnumeric - Gnumeric")
    [ -n "$book" ] && break
    sleep 0.1
done
[ -n "$book" ] || { echo "FAIL: Gnumeric showed no workbook"; cat "$GNUMERIC_LOG"; exit 1; }
xdotool windowactivate --sync "$book"
xdotool key ctrl+v
wait_for 20 sh -c "xdotool search --onlyvisible --name '^[*]Book1.gnumeric - Gnumeric\$'" \
    || { import -window root "$artefacts/gnumeric-paste.png"; echo "FAIL: Gnumeric pasted nothing"; exit 1; }
xdotool key ctrl+s
wait_for 20 sh -c "xdotool search --onlyvisible --name '^Save the current workbook as\$'" \
    || { echo "FAIL: no save dialog in Gnumeric"; exit 1; }
sleep 0.3
xdotool type --delay 2 "$WORK/gnumeric-pasted"
xdotool key Return
wait_for 20 test -s "$WORK/gnumeric-pasted.gnumeric" \
    || { import -window root "$artefacts/gnumeric-save.png"; echo "FAIL: Gnumeric saved nothing"; exit 1; }
kill "$gnumeric_pid" 2>/dev/null || true
wait "$gnumeric_pid" 2>/dev/null || true
wmctrl -i -c "$WID"
wait_for 20 sh -c "! kill -0 $APP" || { echo "FAIL: still running after the close request"; exit 1; }
cp "$out"/* "$artefacts/"

# LibreOffice writes what it read as CSV with every text cell quoted, so a number shows. Four
# starts: an import filter holds for every file of one call, and each form needs its own.
lo() {
    local filter=$1
    shift
    soffice "-env:UserInstallation=file://$WORK/lo-profile" --headless --norestore \
        --infilter="$filter" \
        --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,1036,true,true' --outdir "$WORK/lo" "$@" \
        >>"$WORK/lo.log" 2>&1 || { echo "FAIL: LibreOffice failed"; cat "$WORK/lo.log"; exit 1; }
}
# UTF-8, comma-separated, quoted fields as text; tab-separated with every column « Texte ».
lo "Text - txt - csv (StarCalc):44,34,76,1,,1036,true" "$out/tableau-csv.csv"
text_columns=$(seq -s / 1 10 | sed 's|\([0-9]*\)|\1/2|g')
lo "Text - txt - csv (StarCalc):9,34,76,1,$text_columns,1036" "$out/tableau-tsv.tsv"
lo "Calc MS Excel 2007 XML" "$out/tableau-xlsx.xlsx"
lo "HTML (StarCalc)" "$out/clipboard.html"
cp "$WORK/lo.log" "$artefacts/libreoffice.log"
status=0
# check FORM FILE [--numbers-allowed]: FILE, as the program read it, against the table.
check() {
    if [ -s "$2" ]; then
        "$here/spreadsheet_cells.py" "$WORK/expected.tsv" "$@" || status=1
    else
        echo "FAIL: nothing read back from $(basename "$2")"
        status=1
    fi
}
for f in tableau-csv tableau-tsv tableau-xlsx clipboard; do check lo-csv "$WORK/lo/$f.csv"; done
for form in csv xlsx; do
    ssconvert "$out/tableau-$form.$form" "$WORK/gnumeric-$form.gnumeric" >>"$WORK/ssconvert.log" 2>&1 || true
done
# What each program read, apart from the files Armilo wrote (the names would clash).
mkdir -p "$artefacts/read-back"
cp "$WORK/lo"/*.csv "$WORK"/*.gnumeric "$WORK/ssconvert.log" "$artefacts/read-back/" 2>/dev/null || true
check gnumeric "$WORK/gnumeric-csv.gnumeric" --numbers-allowed
check gnumeric "$WORK/gnumeric-xlsx.gnumeric"
check gnumeric "$WORK/gnumeric-pasted.gnumeric"
[ "$status" -eq 0 ] || exit 1
echo "PASS: LibreOffice and Gnumeric read every cell as the table shows it"
