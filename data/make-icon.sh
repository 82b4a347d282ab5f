#!/usr/bin/env bash
# Draws the application icon: a staff with one note above a seven-key keyboard, 32 x 32 pixels,
# 16 colours at most. Run from anywhere; writes org.armilo.Armilo.png beside this script.
set -euo pipefail
cd "$(dirname "$0")"

draw=(-fill '#A6CAF0' -draw 'rectangle 0,0 31,31'             # sky-blue ground
      -fill none -stroke '#000080' -draw 'rectangle 0,0 31,31')
for y in 3 5 7 9 11; do
  draw+=(-stroke '#000080' -draw "line 3,$y 28,$y")            # staff
done
draw+=(-stroke none -fill '#800000' -draw 'ellipse 18,9 3,2 0,360'   # note head and stem
       -stroke '#800000' -draw 'line 21,9 21,1')
draw+=(-stroke '#000000' -fill '#FFFFFF' -draw 'rectangle 2,15 29,29')  # white keys
for x in 6 10 14 18 22 26; do
  draw+=(-draw "line $x,15 $x,29")
done
for x in 5 9 17 21 25; do                                       # black keys
  draw+=(-stroke none -fill '#000000' -draw "rectangle $x,16 $((x + 2)),23")
done

convert -size 32x32 xc:none +antialias "${draw[@]}" -colors 16 \
  -define png:color-type=3 -define png:bit-depth=4 PNG8:org.armilo.Armilo.png
