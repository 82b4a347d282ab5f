#!/usr/bin/python3
"""The window in English as a screen reader meets it: under en_US (not generated here), through
AT-SPI on a private bus, every name, description and column header of the main window, of the
legend, the About box and every window a table row's actions open (chords, mode view, search,
exercises), and the names of those actions, which are the table's menu entries, hold no French
word. Note names, family names, scale labels and formulas are data and are taken out first; the
table cells are data and are not read, but for the chords' names. A popup menu is not in the tree: app.language_test reads
the menus themselves.

Usage: atspi_english_e2e.py ARMILO
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import Session, fail, wait_until  # noqa: E402

# Data that stays as it is in every language.
NOTE = r"(?:do|ré|mi|fa|sol|la|si)(?:♭|♯|𝄫|𝄪|b|#)*\d?"
SPOKEN_NOTE = r"(?:do|ré|mi|fa|sol|la|si)(?: (?:double |triple |quadruple |quintuple )?(?:bémol|dièse))?"
DATA = [
    SPOKEN_NOTE,  # before the written names, which it begins with
    NOTE,
    r"modegré",  # the report table's column captions, the same in its files and in armilo-cli
    # the tunings as the tuning reader takes them, the same in armilo-cli
    r"guitare(?: 7 cordes)?", r"basse(?: 5 cordes)?", r"ukulélé", r"mandoline", r"violon",
    r"alto", r"violoncelle",
    r"Français",  # the language's choice names each language in its own words
    # the families, as the tabs, the boxes and the headings name them
    r"(?:tonice|tonale|mélode|médiane|médian|domine|harmone|sensive)s?",
    r"n°",  # the summary box's « Tonale  n° 02 », quoted in headings
    r"[0-9][0-9] [-+ox0-9. ]+",  # a scale label: « 02 -2.. »
]
DATA_RE = re.compile(r"(?<!\w)(?:" + "|".join(DATA) + r")(?!\w)", re.IGNORECASE)

# French that no English text holds: its small words and its punctuation.
FRENCH_WORDS = {"le", "les", "un", "une", "des", "du", "de", "et", "ou", "sur", "pas", "est",
                "au", "aux", "avec", "pour", "dans", "ce", "cette", "ces", "son", "sa", "ses",
                "aucun", "aucune", "mode", "gamme", "gammes", "notes", "accords", "touche",
                "fermer", "écouter", "chercher", "exercices", "aide", "propos", "copier",
                "effacer", "enregistrer", "exporter", "voir", "imprimer", "appliquer",
                "commencer", "terminer", "suivante", "clavier", "tableau", "tout", "famille",
                "familles", "tonique", "accord", "graine", "série", "langue", "annuler",
                # the chords' names, which are read, not data
                "parfait", "majeur", "mineur", "majeure", "mineure", "tierce", "quinte", "juste",
                "demi"}
# « mode » and « notes » are English words too: they count only beside another French word.
BOTH = {"mode", "notes"}
FRENCH_MARKS = re.compile(r"[«»]| [:;?!](?:\s|$)|[éèêàçùâîôû]", re.IGNORECASE)


def french_in(text):
    """The French found in `text` once its data is taken out, or None."""
    rest = DATA_RE.sub("0", text)  # a digit: neither a word nor a blank before a colon
    mark = FRENCH_MARKS.search(rest)
    if mark:
        return mark.group(0)
    words = [w.lower() for w in re.findall(r"[^\W\d_]+(?:'[^\W\d_]+)?", rest)]
    french = [w for w in words if w in FRENCH_WORDS or re.match(r"^[ldnqs]'", w)]
    if any(w not in BOTH for w in french):
        return " ".join(french)
    return None


def texts_of(session, root):
    """(where, text) for every name, description and column header under `root`, and the
    action names of each table's first cell."""
    found = []

    def walk(acc, path):
        if acc is None:
            return
        where = f"{path}/{acc.getRoleName()} {acc.name!r}"
        for text in (acc.name, acc.description):
            if text:
                found.append((where, text))
        if acc.getRoleName() == "table":
            table = acc.queryTable()
            for c in range(table.nColumns):
                found.append((where + " header", table.getColumnDescription(c) or ""))
            # The chords' names are read: the triad's and the seventh's name columns.
            headers = [table.getColumnDescription(c) for c in range(table.nColumns)]
            for c, header in enumerate(headers):
                if header in ("triad's name", "seventh's name"):
                    for r in range(table.nRows):
                        found.append((f"{where} cell {r},{c}", table.getAccessibleAt(r, c).name))
            if table.nRows > 0:
                cell = table.getAccessibleAt(0, 0)
                action = cell.queryAction()
                for i in range(action.nActions):
                    found.append((where + " cell action", action.getName(i)))
            return
        for i in range(min(acc.childCount, 400)):
            walk(acc.getChildAtIndex(i), where)

    walk(root, "")
    return found


def do(session, accessible, action_name):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if action_name not in names:
        fail(f"{accessible.getRoleName()} {accessible.name!r} offers {names}, no {action_name!r}",
             session)
    action.doAction(names.index(action_name))


def main():
    armilo = sys.argv[1]
    with Session(window_manager=True) as session:
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            session.env.pop(name, None)
        session.launch([armilo], extra_env={"LANG": "en_US.UTF-8"})
        app = session.find_app("armilo")
        frame = session.find(app, role="frame", name="Armilo")
        if frame is None:
            fail("the application has no frame 'Armilo'", session)

        # A block in the table, by accessible actions: tonic D, mode III, scale 02, 4, 5.
        for (role, group), item in ((("panel", "tonality"), "D"), (("panel", "modality"), "III"),
                                    (("filler", "tonale"), None)):
            panel = session.find(frame, role=role, name=group)
            buttons = session.find_all(panel, role="radio button") if panel else []
            button = next((b for b in buttons if item is None and b.name.startswith("02 ")
                           or b.name == item), None)
            if button is None:
                fail(f"no radio item {item!r} in the group {group!r}", session)
            do(session, button, "Toggle")
        buttons = {b.name: b for b in session.find_all(frame, role="push button")}
        for name in ("4: Show the scales", "5: diatonic tonale"):
            if name not in buttons:
                fail(f"no button {name!r}; the buttons: {sorted(buttons)}", session)
            do(session, buttons[name], "Press")
        table = session.find(frame, role="table").queryTable()
        if not wait_until(lambda: table.nRows >= 14, 10):
            fail(f"{table.nRows} rows after « 5 »", session)

        # Every window a row's entries open, and the legend and About from their keys.
        mode_cell = table.getAccessibleAt(0, 3)
        for entry in ("Chords of This Mode", "View This Mode", "Find a Scale…", "Exercises…"):
            do(session, mode_cell, entry)
            session.spin(0.3)
        frame_count = 1 + 4
        for key in ("F1", "ctrl+F1"):
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Armilo$",
                            "windowactivate", "--sync"], env=session.env, check=True)
            subprocess.run(["xdotool", "key", key], env=session.env, check=True)
            frame_count += 1
            session.spin(0.3)

        def top_levels():
            return [app.getChildAtIndex(i) for i in range(app.childCount)]

        if not wait_until(lambda: len(top_levels()) >= frame_count, 15):
            fail("the windows did not all open: " +
                 ", ".join(f"{w.getRoleName()} {w.name!r}" for w in top_levels()), session)
        session.spin(0.5)

        problems = []
        count = 0
        for window in top_levels():
            print(f"{window.getRoleName()} {window.name!r}")
            for where, text in texts_of(session, window):
                count += 1
                french = french_in(text)
                if french:
                    problems.append(f"{where}: {text!r} ({french})")
        if problems:
            fail(f"French in the English window ({len(problems)}):\n  " + "\n  ".join(problems))
        print(f"PASS: {len(top_levels())} windows, {count} texts, none French")


if __name__ == "__main__":
    main()
