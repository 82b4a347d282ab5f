#!/usr/bin/env python3
"""Compares what a spreadsheet read back with the table Armilo showed.

Usage: spreadsheet_cells.py EXPECTED.tsv FORM FILE [--numbers-allowed]
  EXPECTED.tsv  the rows as armilo-cli prints them for the same clicks, captions first
  FORM          lo-csv: a CSV LibreOffice wrote with every text cell quoted;
                gnumeric: a .gnumeric file (gzipped XML) ssconvert wrote
  --numbers-allowed  a cell read as a number is reported, not a failure, when the number is
                the one its text spells (a CSV carries no cell types)
Every cell must hold the table's text, blanks included, as a text cell, in the same row and
column. Prints one line saying what was read; exit 1 with the first differences otherwise.
"""
import gzip
import sys
import xml.etree.ElementTree as ET

TEXT, NUMBER = "text", "number"


def expected_grid(path):
    with open(path, encoding="utf-8", newline="") as f:
        return [line.rstrip("\n").split("\t") for line in f]


def lo_csv(path):
    """Cells of a CSV written with quoted text cells: {(row, col): (text, type)}."""
    with open(path, encoding="utf-8", newline="") as f:
        data = f.read()
    cells, row, col, i = {}, 0, 0, 0
    while i < len(data):
        if data[i] == '"':
            j, text = i + 1, []
            while True:
                if data[j] == '"' and data[j + 1:j + 2] == '"':
                    text.append('"')
                    j += 2
                elif data[j] == '"':
                    j += 1
                    break
                else:
                    text.append(data[j])
                    j += 1
            cells[(row, col)] = ("".join(text), TEXT)
            i = j
        else:
            j = i
            while j < len(data) and data[j] not in ",\r\n":
                j += 1
            if j > i:
                cells[(row, col)] = (data[i:j], NUMBER)
            i = j
        if i < len(data) and data[i] == ",":
            col += 1
            i += 1
        elif i < len(data) and data[i] in "\r\n":
            i += 2 if data[i:i + 2] == "\r\n" else 1
            row, col = row + 1, 0
    return cells


def gnumeric(path):
    ns = {"gnm": "http://www.gnumeric.org/v10.dtd"}
    root = ET.fromstring(gzip.open(path).read())
    sheet = root.find("gnm:Sheets/gnm:Sheet", ns)
    cells = {}
    for cell in sheet.findall("gnm:Cells/gnm:Cell", ns):
        kind = cell.get("ValueType")
        value = cell.text or ""
        typ = TEXT if kind == "60" else NUMBER if kind == "40" else "formula or " + str(kind)
        cells[(int(cell.get("Row")), int(cell.get("Col")))] = (value, typ)
    return cells


def same_number(text, value):
    try:
        return float(text) == float(value)
    except ValueError:
        return False


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    numbers_allowed = "--numbers-allowed" in sys.argv
    expected_path, form, path = args
    grid = expected_grid(expected_path)
    cells = lo_csv(path) if form == "lo-csv" else gnumeric(path)
    problems, numbers = [], []
    for r, row in enumerate(grid):
        for c, text in enumerate(row):
            value, typ = cells.pop((r, c), ("", TEXT))
            if text == "" and value == "":
                continue
            if typ == NUMBER and numbers_allowed and same_number(text, value):
                numbers.append(text)
                continue
            if value != text or typ != TEXT:
                problems.append(f"row {r + 1} column {c + 1}: {text!r} read as {value!r} ({typ})")
    for (r, c), (value, typ) in sorted(cells.items()):
        problems.append(f"row {r + 1} column {c + 1}: a cell the table has not, {value!r} ({typ})")
    name = f"{form} {path.rsplit('/', 1)[-1]}"
    if problems:
        print(f"FAIL: {name}: {len(problems)} cells differ from the table:")
        for line in problems[:12]:
            print("  " + line)
        return 1
    note = f"; {len(numbers)} read as numbers: {' '.join(sorted(set(numbers)))!r}" if numbers else ""
    print(f"{name}: {len(grid)} rows x {len(grid[0])} cells as the table shows them{note}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
