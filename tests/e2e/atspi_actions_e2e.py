#!/usr/bin/python3
"""A screen reader user's road through the calculator, by accessible actions only: through AT-SPI
on a private bus, a tonic, a mode and a scale are chosen with their items' « Toggle » action and
« 4 » and a « 5: diatonie » are pressed with theirs; the seven boxes and the table then read what
armilo-cli prints for the same choices. A mode's row then opens the chords window, the mode view
and the search by its cells' actions, and a search result applied by its « Appliquer » action
leaves the boxes as armilo-cli's clicks do.

Usage: atspi_actions_e2e.py ARMILO ARMILO_CLI
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import Session, fail, wait_until  # noqa: E402

TONIC, MODE, SCALE = "D", "III", "2"


def cli(program, *args):
    return subprocess.run([program, *args], check=True, capture_output=True,
                          text=True).stdout.rstrip("\n").split("\n")


def do(session, accessible, action_name):
    """Runs the action called `action_name` on `accessible`, as a screen reader does."""
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if action_name not in names:
        fail(f"{accessible.getRoleName()} {accessible.name!r} offers {names}, no {action_name!r}",
             session)
    action.doAction(names.index(action_name))


def main():
    armilo, program = sys.argv[1], sys.argv[2]
    choice = ["--tonic", TONIC, "--mode", MODE, "--scale", SCALE]
    family, label, _ = next(line.split("\t") for line in cli(program, "--list")
                            if line.split("\t")[1].startswith(SCALE.zfill(2) + " "))
    boxes = cli(program, *choice, "--show")
    rows = [line.split("\t") for line in cli(program, *choice, "--summary", "--table", family,
                                             "--tsv")]

    with Session() as session:
        app_process = session.launch([armilo])
        app = session.find_app("armilo")
        frame = session.find(app, role="frame")
        if frame is None:
            fail("the application has no frame", session)
        # The scale's group is on its family's sheet, which is not in front.
        for (role, group), item in ((("panel", "tonalite"), TONIC), (("panel", "modalite"), MODE),
                                    (("filler", family), label)):
            panel = session.find(frame, role=role, name=group)
            button = panel and session.find(panel, role="radio button", name=item)
            if button is None:
                fail(f"no radio item {item!r} in the group {group!r}", session)
            do(session, button, "Toggle")
            checked = session.pyatspi.STATE_CHECKED
            if not wait_until(lambda: button.getState().contains(checked), 5):
                fail(f"{item!r} is not checked after its Toggle action", session)

        buttons = session.find_all(frame, role="push button")
        summary = next((b for b in buttons if b.name == "4: Afficher les gammes"), None)
        diatonie = next((b for b in buttons if b.name == "5: diatonie " + family), None)
        if summary is None or diatonie is None:
            fail(f"no « 4 » or no « 5: diatonie {family} » button", session)
        texts = [session.find(frame, role="text", name=name).queryText()
                 for name in ("tonices", "tonales", "mélodes", "médians", "domines", "harmones",
                              "sensives")]

        def read_boxes():
            return [t.getText(0, -1) for t in texts]

        do(session, summary, "Press")
        if not wait_until(lambda: read_boxes() == boxes, 10):
            fail(f"the boxes read {read_boxes()}, armilo-cli shows {boxes}", session)
        table = session.find(frame, role="table").queryTable()
        do(session, diatonie, "Press")
        if not wait_until(lambda: table.nRows >= len(rows), 10):
            fail(f"{table.nRows} rows after « 5 », armilo-cli prints {len(rows)}", session)
        session.spin(0.5)  # a second press would come by now
        if table.nRows != len(rows):
            fail(f"{table.nRows} rows after one press, armilo-cli prints {len(rows)}", session)
        for r, row in enumerate(rows):
            read = [table.getAccessibleAt(r, c).name for c in range(table.nColumns)]
            if read != row:
                fail(f"row {r} reads {read}, armilo-cli prints {row}", session)

        # Every window the row's menu opens comes by the row's cells' actions alone, as a frame
        # (the one whose name starts so).
        def frame_named(name):
            found = []

            def look():
                found[:] = [app.getChildAtIndex(i) for i in range(app.childCount)
                            if app.getChildAtIndex(i).name.startswith(name)
                            and app.getChildAtIndex(i).getRoleName() == "frame"]
                return bool(found)
            if not wait_until(look, 15):
                frames = [(app.getChildAtIndex(i).getRoleName(), app.getChildAtIndex(i).name)
                          for i in range(app.childCount)]
                fail(f"no frame {name!r} after its action; the application shows {frames}",
                     session)
            return found[0]

        mode_cell = table.getAccessibleAt(0, 3)
        do(session, mode_cell, "Accords de ce mode")
        chords = frame_named("Accords de ce mode")
        chord = session.find(chords, role="table").queryTable().getAccessibleAt(6, 1)
        if "Écouter" not in [chord.queryAction().getName(i)
                             for i in range(chord.queryAction().nActions)]:
            fail(f"the chord {chord.name!r} cannot be heard by an action", session)
        do(session, mode_cell, "Voir ce mode")
        frame_named(f"Tonale n° {SCALE.zfill(2)}, mode {MODE} sur ré")
        do(session, mode_cell, "Chercher une gamme…")
        search = frame_named("Chercher une gamme")
        results = session.find(search, role="table", name="Gammes trouvées").queryTable()
        if not wait_until(lambda: results.nRows > 1, 10):
            fail("the search opened on the row's notes found nothing", session)
        # The last result, applied by its action, leaves the boxes as armilo-cli's clicks do.
        last = [results.getAccessibleAt(results.nRows - 1, c).name for c in range(4)]
        tonic = "CDEFGAB"[["do", "ré", "mi", "fa", "sol", "la", "si"].index(last[3])]
        applied = cli(program, "--tonic", tonic, "--mode", last[2], "--scale", last[1], "--show")
        do(session, results.getAccessibleAt(results.nRows - 1, 1), "Appliquer")
        if not wait_until(lambda: read_boxes() == applied, 10):
            fail(f"after « Appliquer » on {last} the boxes read {read_boxes()}, armilo-cli "
                 f"shows {applied}", session)
        if app_process.poll() is not None:
            fail(f"armilo ended with status {app_process.returncode}", session)
    print(f"PASS: {TONIC}, {MODE}, {label!r} chosen and « 4 », « 5 » pressed by actions: the "
          f"boxes and {len(rows)} rows equal armilo-cli; the chords, the mode view and the "
          f"search opened and a result applied by actions")


if __name__ == "__main__":
    main()
