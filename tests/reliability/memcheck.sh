#!/usr/bin/env bash
# Runs PROGRAM under memcheck and fails on any memory error or definite leak whose stack reaches
# our code (a frame in SOURCE_DIR/src or SOURCE_DIR/tests, or one of our classes), and whenever
# the program itself does not exit 0. Toolkit and system noise is left to the suppression file.
#
# usage: memcheck.sh VALGRIND SUPPRESSIONS SOURCE_DIR OUT_DIR PROGRAM [ARGS...]
set -u
valgrind=$1 suppressions=$2 source_dir=${3%/} out_dir=$4
shift 4
mkdir -p "$out_dir"
xml=$out_dir/memcheck.xml
log=$out_dir/memcheck.log
rm -f "$xml" "$log"

"$valgrind" --tool=memcheck --error-exitcode=99 --leak-check=full \
  --errors-for-leak-kinds=definite --show-leak-kinds=definite --num-callers=50 \
  --suppressions="$suppressions" --gen-suppressions=all \
  --xml=yes --xml-file="$xml" --log-file="$log" "$@"
status=$?

# One line per reported error: its kind, "ours" or "noise", then its frames (fn @ file:line)
# joined by " <- ", innermost first.
classify() {
  awk -v src="$source_dir" '
    function tag(text, name,   v) {
      if (index(text, "<" name ">") == 0) return ""
      v = text; sub(".*<" name ">", "", v); sub("</" name ">.*", "", v); return v
    }
    BEGIN { RS = "</error>" }
    /<kind>/ {
      ours = 0; stack = ""
      n = split($0, frames, "<frame>")
      for (i = 2; i <= n; i++) {
        dir = tag(frames[i], "dir"); fn = tag(frames[i], "fn")
        # main() of the test program stands under every stack; it alone does not make it ours.
        if (fn != "main" && fn !~ /^main::/ &&
            (index(dir, src "/src") == 1 || index(dir, src "/tests") == 1 ||
             fn ~ /armilo::|TGammes|RadioGroup|ReportList|ReportModel|EditBox|RunGuarded|ShowErrorBox|InstallFrenchTranslations/))
          ours = 1
        if (i <= 16) {
          where = tag(frames[i], "file")
          where = where == "" ? tag(frames[i], "obj") : where ":" tag(frames[i], "line")
          stack = stack (i > 2 ? " <- " : "") (fn == "" ? "?" : fn) " @ " where
        }
      }
      gsub(/&amp;/, "\\&", stack); gsub(/&lt;/, "<", stack); gsub(/&gt;/, ">", stack)
      print tag($0, "kind") "\t" (ours ? "ours" : "noise") "\t" stack
    }' "$xml"
}

if [ ! -s "$xml" ]; then
  echo "memcheck.sh: valgrind wrote no report (exit status $status)"
  exit 1
fi
report=$(classify)
ours=$(printf '%s\n' "$report" | awk -F'\t' '$2 == "ours" { print $1 ": " $3 }')
noise=$(printf '%s\n' "$report" | awk -F'\t' '$2 == "noise" { print $1 ": " $3 }')

if [ -n "$ours" ]; then
  echo "memcheck.sh: errors or definite leaks that reach our code:"
  while IFS= read -r line; do echo "  $line"; done <<<"$ours"
  echo "full report: $xml"
  exit 1
fi
if [ -n "$noise" ]; then
  # Outside our code, but the suppression file should name it; say so without failing.
  echo "memcheck.sh: not suppressed, outside our code (consider memcheck.supp):"
  while IFS= read -r line; do echo "  $line"; done <<<"$noise"
fi
if [ "$status" -ne 0 ] && { [ "$status" -ne 99 ] || [ -z "$noise" ]; }; then
  echo "memcheck.sh: the program exited with status $status"
  tail -n 30 "$log"
  exit 1
fi
echo "memcheck.sh: no error and no definite leak in our code (valgrind status $status)"
exit 0
