#!/usr/bin/python3
"""« Voir ce mode » as a screen reader meets it: through AT-SPI on a private bus, the tonic D and
the second tonal scale are picked and the tonal block appended by the controls' accessible
actions, Return on mode III's row opens the view, whose frame is named after the mode and
described by its eight notes in words, as the core spells them (read here from armilo-cli's
cells and put into words by this script's own table). The keyboard's keys are buttons: the eight
marked ones carry the same names, with their octaves. A screenshot of the view is kept; Escape closes it.

Usage: atspi_mode_view_e2e.py ARMILO ARMILO_CLI ARTEFACTS
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import Session, fail, wait_until  # noqa: E402

LETTERS = "CDEFGAB"
FRENCH = ["do", "ré", "mi", "fa", "sol", "la", "si"]
# Sign texts of the tables and their count: sharps above zero, flats below.
SIGNS = {"o*": -5, "-*": -4, "*": -3, "o": -2, "-": -1, " ": 0, "+": 1, "x": 2, "^": 3,
         "+^": 4, "x^": 5}
TIMES = {1: "", 2: "double ", 3: "triple ", 4: "quadruple ", 5: "quintuple "}
GLYPHS = {1: "♯", 2: "𝄪", 3: "♯𝄪", 4: "𝄪𝄪", 5: "♯𝄪𝄪"}


def spoken(cell):
    """' D' -> 'ré', '-E' -> 'mi bémol', 'xF' -> 'fa double dièse'."""
    sign, letter = cell[:-1] or " ", cell[-1]
    count = SIGNS[sign]
    name = FRENCH[LETTERS.index(letter)]
    if count == 0:
        return name
    return f"{name} {TIMES[abs(count)]}{'dièse' if count > 0 else 'bémol'}"


def shown(cell):
    """' D' -> 'ré', '-E' -> 'mi♭': the name as the view writes it."""
    count = SIGNS[cell[:-1] or " "]
    glyphs = GLYPHS.get(abs(count), "")
    if count < 0:
        glyphs = glyphs.replace("♯", "♭").replace("𝄪", "𝄫")
    return FRENCH[LETTERS.index(cell[-1])] + glyphs


def main():
    armilo, cli, artefacts = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(artefacts, exist_ok=True)
    rows = subprocess.run([cli, "--tonic", "D", "--scale", "2", "--summary", "--table",
                           "tonale", "--tsv"], check=True, capture_output=True,
                          text=True).stdout.rstrip("\n").split("\n")
    mode_row = 4  # mode III's row: its caption, formode, then degree 1 .. 7
    cells = rows[mode_row].split("\t")
    if cells[1] != "III":
        fail(f"row {mode_row} of armilo-cli's block is {cells}, not mode III")
    names = [spoken(c) for c in cells[3:10]]
    expected = ", ".join(names + names[:1])
    # The mode's French name, as armilo-cli --names gives it for the same block (mode III is its
    # third line).
    named = subprocess.run([cli, "--tonic", "D", "--scale", "2", "--summary", "--table",
                            "tonale", "--names", "--tsv"], check=True, capture_output=True,
                           text=True).stdout.split("\n")[2].split("\t")
    if named[0] != "III":
        fail(f"armilo-cli --names gives {named} for the third mode")
    # The keys say their octave too: from 4, one up where the letters pass from B to C.
    octaves, octave, last = [], 4, -1
    for cell in cells[3:10] + cells[3:4]:
        letter = LETTERS.index(cell[-1])
        if last >= 0 and letter <= last:
            octave += 1
        octaves.append(octave)
        last = letter
    key_names = [f"{name} {o}" for name, o in zip(names + names[:1], octaves)]

    with Session(window_manager=True) as session:
        app_process = session.launch([armilo])
        app = session.find_app("armilo")
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Armilo$",
                        "windowactivate", "--sync"], env=session.env, check=True,
                       capture_output=True, timeout=20)
        tab = session.find(app, role="page tab", name="tonale")
        if tab is None:
            fail("no page tab 'tonale'", session)
        tab.queryAction().doAction(0)  # the tonal sheet, where its scales show
        session.spin(0.3)
        # A radio item is given the focus and Space picks it, as from the keyboard (the
        # accessible toggle checks the item without the click the group reports).
        for role, name in (("radio button", "D"), ("radio button", "02 -2.."),
                           ("push button", "4: Afficher les gammes"),
                           ("push button", "5: diatonie tonale")):
            control = session.find(app, role=role, name=name)
            if control is None:
                fail(f"no {role} named {name!r}", session)
            if not control.queryComponent().grabFocus():
                fail(f"the {role} {name!r} refused the focus")
            session.spin(0.2)
            subprocess.run(["xdotool", "key", "space"], env=session.env, check=True)
            session.spin(0.3)
        table = session.find(app, role="table")
        if table is None or not wait_until(lambda: table.queryTable().nRows == 15, 10):
            fail("the tonal block did not come", session)
        if not table.queryTable().addRowSelection(mode_row):
            fail("selecting mode III's row through AT-SPI was refused")
        if not table.queryComponent().grabFocus():
            fail("the table refused the focus")
        session.spin(0.3)
        subprocess.run(["xdotool", "key", "Return"], env=session.env, check=True)

        title = "Tonale n° 02, mode III sur " + shown(cells[3]) + " : " + named[2]
        view = None

        def view_shown():
            nonlocal view
            view = session.find(app, role="frame", name=title, seconds=0.5)
            return view is not None
        if not wait_until(view_shown, 15):
            subprocess.run(["import", "-window", "root",
                            os.path.join(artefacts, "mode-view-missing.png")], env=session.env)
            frames = [(app.getChildAtIndex(i).getRoleName(), app.getChildAtIndex(i).name)
                      for i in range(app.childCount)]
            fail(f"no frame named {title!r} after Return; frames: {frames}", session)
        if view.description != expected:
            fail(f"the view is described as {view.description!r}, the core spells {expected!r}")

        keyboard = session.find(view, name="Clavier")
        if keyboard is None:
            fail("the view has no keyboard named 'Clavier'", session)
        keys = [keyboard.getChildAtIndex(i) for i in range(keyboard.childCount)]
        marked = [k.name for k in keys if "marquée" in (k.description or "")]
        # Keys come low to high, and this mode's eight pitches go up, one key each.
        if marked != key_names:
            fail(f"marked keys {marked}, the mode's notes are {key_names}")
        first = next((k for k in keys if k.name == key_names[0]), None)
        if first is None or first.getRoleName() != "push button":
            fail("the first note's key is not a button named after it")

        session.spin(0.5)
        # The view's window alone, as the README shows it.
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tonale n°"],
                               env=session.env, capture_output=True, text=True)
        window = found.stdout.split()[0] if found.stdout.split() else "root"
        subprocess.run(["import", "-window", window, os.path.join(artefacts, "mode-view.png")],
                       env=session.env, check=True)
        subprocess.run(["xdotool", "key", "Escape"], env=session.env, check=True)
        if not wait_until(lambda: session.find(app, role="frame", name=title, seconds=0.2) is None
                          or not view.getState().contains(session.pyatspi.STATE_SHOWING), 10):
            fail("Escape did not close the view")
        if app_process.poll() is not None:
            fail(f"armilo ended with status {app_process.returncode}", session)
    print(f"PASS: the view of mode III reads {expected!r}")


if __name__ == "__main__":
    main()
