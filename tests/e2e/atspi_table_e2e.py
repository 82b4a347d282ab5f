#!/usr/bin/python3
"""The report list as a screen reader reads it: through AT-SPI on a private bus, the window's
table is found by its role, its name and column headers read (before any row too, when
questions about its cells must not end the program), a block appended by pressing the buttons
through their accessible actions, and its cells compared with what armilo-cli prints for the
same clicks, by name and through the Text interface; the block comes with one event, not one a
cell. A row selected through AT-SPI is reported selected, and the arrow keys move the focus from
cell to cell, the focused cell being the one focused object.

Usage: atspi_table_e2e.py ARMILO ARMILO_CLI
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import Session, fail, wait_until  # noqa: E402


def main():
    armilo, cli = sys.argv[1], sys.argv[2]
    # The default road: a summary with nothing chosen, then the first family's button.
    expected = subprocess.run([cli, "--summary", "--table", "tonice", "--tsv", "--header"],
                              check=True, capture_output=True, text=True).stdout
    lines = [line.split("\t") for line in expected.rstrip("\n").split("\n")]
    header, rows = lines[0], lines[1:]

    with Session(window_manager=True) as session:
        app_process = session.launch([armilo])
        app = session.find_app("armilo")
        table = session.find(app, role="table")
        if table is None:
            fail("no accessible with the role table", session)
        if table.name != "Cinq":
            fail(f"the table is named {table.name!r}, not 'Cinq'", session)
        cells = table.queryTable()
        if cells.nColumns != 10 or cells.nRows != 0:
            fail(f"{cells.nRows} rows x {cells.nColumns} columns at start, not 0 x 10")
        captions = [cells.getColumnDescription(c) for c in range(cells.nColumns)]
        if captions != header:
            fail(f"column headers {captions}, armilo-cli prints {header}")
        # The headers are there before any row, and a reader's questions about cells of an
        # empty table get answers, not a crash.
        headings = [cells.getColumnHeader(c) for c in range(cells.nColumns)]
        if [h.name if h else None for h in headings] != header:
            fail(f"getColumnHeader on the empty table gives {headings}")
        if cells.getColumnExtentAt(0, 0) != 1 or cells.getRowExtentAt(0, 0) != 1:
            fail("the extents of a cell of the empty table are not 1")
        cells.getRowColumnExtentsAtIndex(12)
        if app_process.poll() is not None:
            fail(f"armilo ended with status {app_process.returncode} on questions about cells "
                 "of the empty table", session)

        buttons = session.find_all(app, role="push button")
        summary = next((b for b in buttons if b.name == "4: Afficher les gammes"), None)
        # The seven "5: diatonie" buttons come in family order; the first is the tonice one.
        first_family = next((b for b in buttons if "diatonie" in b.name), None)
        if summary is None or first_family is None:
            fail("the summary or the first '5: diatonie' button is not reachable", session)
        events = session.listen("object:children-changed", "object:state-changed:selected",
                                "focus")
        summary.queryAction().doAction(0)
        first_family.queryAction().doAction(0)
        if not wait_until(lambda: cells.nRows == len(rows), 10):
            fail(f"{cells.nRows} rows after the press, armilo-cli prints {len(rows)}")
        session.spin(0.5)
        # One event for the block, not one for each of its 150 cells.
        added = [e for e in events if e[0] == "object:children-changed:add" and e[1] == "table"]
        if len(added) != 1:
            fail(f"{len(added)} children-changed events from the table for one block: {events}")

        for r, row in enumerate(rows):
            read = [cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)]
            if read != row:
                fail(f"row {r} reads {read}, armilo-cli prints {row}")
        first = cells.getAccessibleAt(0, 3)
        if first.getRoleName() != "table cell":
            fail(f"a cell has the role {first.getRoleName()!r}")
        heading = cells.getColumnHeader(3)
        if heading is None or heading.name != header[3]:
            fail(f"the header of column 3 reads {heading.name if heading else None!r}")
        if first.description != "tonice 01 .00. sur C, mode I ; mode I : majeur (ionien), 7-35":
            fail(f"a cell's description is {first.description!r}")
        for c in (1, 3):
            text = cells.getAccessibleAt(0, c).queryText()
            if text.getText(0, -1) != rows[0][c] or text.characterCount != len(rows[0][c]):
                fail(f"the Text of cell (0, {c}) reads {text.getText(0, -1)!r}, not "
                     f"{rows[0][c]!r}")

        if not cells.addRowSelection(2):
            fail("selecting a row through AT-SPI was refused")
        if not (wait_until(lambda: cells.isRowSelected(2), 5) and cells.nSelectedRows == 1):
            fail("the row selected through AT-SPI is not reported selected")
        session.spin(0.5)
        selected = [e for e in events if e[0] == "object:state-changed:selected"]
        if not 1 <= len(selected) <= 2:
            fail(f"{len(selected)} selection events for one row selected: {events}")
        state = cells.getAccessibleAt(2, 1).getState()
        if not state.contains(session.pyatspi.STATE_SELECTED):
            fail("a cell of the selected row is not in the selected state")

        # By keyboard: the list takes the focus, and the focus follows the current row as the
        # arrows move it, cell by cell as a screen reader reads it.
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Armilo$",
                        "windowactivate", "--sync"], env=session.env, check=True,
                       capture_output=True, timeout=20)
        if not table.queryComponent().grabFocus():
            fail("the table refused the focus")
        if not wait_until(lambda: cells.getAccessibleAt(2, 1).getState().contains(
                session.pyatspi.STATE_FOCUSED), 5):
            fail("the table took the focus, but the current row 2 is not the focused one")
        # Only that cell: not the table too, nor the tab of the sheet in front.
        others = [f"{a.getRoleName()} {a.name!r}" for a in session.find_all(app)
                  if a.getState().contains(session.pyatspi.STATE_FOCUSED)]
        focused_cells = [(r, c) for r in range(cells.nRows) for c in range(cells.nColumns)
                         if cells.getAccessibleAt(r, c).getState().contains(
                             session.pyatspi.STATE_FOCUSED)]
        if others or focused_cells != [(2, 1)]:
            fail(f"focused besides cell (2, 1): {others}, cells {focused_cells}")
        events.clear()
        subprocess.run(["xdotool", "key", "--delay", "50", "Down", "Down"], env=session.env,
                       check=True)
        focused = wait_until(lambda: cells.getAccessibleAt(4, 1).getState().contains(
            session.pyatspi.STATE_FOCUSED), 5)
        session.spin(0.3)
        if not focused:
            fail("after two Down keys from row 2, row 4 is not the focused one")
        if not any(e[0] == "focus:" and e[1] == "table cell" for e in events):
            fail(f"no focus event from a cell while the arrows moved: {events}")

        if app_process.poll() is not None:
            fail(f"armilo ended with status {app_process.returncode}", session)
    print(f"PASS: table 'Cinq', {len(header)} headers and {len(rows)} rows read through AT-SPI")


if __name__ == "__main__":
    main()
