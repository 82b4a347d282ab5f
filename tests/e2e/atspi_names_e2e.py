#!/usr/bin/python3
"""The window as a screen reader meets it: through AT-SPI on a private bus, the application's
frame is named Armilo, and every control on show that the user can focus has a name, none the
same as another's of the same role, with each sheet in front in turn. (Qt names a tab list after
its tab in front, so the list and that tab share a name and differ by role, which a screen reader
announces with it.) The tree is printed for the log.

Usage: atspi_names_e2e.py ARMILO
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import Session, fail, wait_until  # noqa: E402


def focusable_on_show(session, root):
    """(role, name, description) of each accessible that is focusable, showing and not the
    report table's cells (a table is read as a table)."""
    pyatspi = session.pyatspi
    found = []
    for acc in session.find_all(root):
        states = acc.getState()
        if states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SHOWING):
            found.append((acc.getRoleName(), acc.name or "", acc.description or ""))
    return found


def check_names(controls, where):
    seen = set()
    for role, name, _ in controls:
        if not name.strip():
            fail(f"{where}: a focusable {role} has no name")
        if (role, name) in seen:
            fail(f"{where}: two focusable {role}s named {name!r}")
        seen.add((role, name))
    return len(seen)


def main():
    armilo = sys.argv[1]
    with Session() as session:
        session.launch([armilo])
        app = session.find_app("armilo")
        frame = session.find(app, role="frame")
        if frame is None:
            fail("the application has no frame: " + "; ".join(session.dump(app)[:5]), session)
        if frame.name != "Armilo":
            fail(f"the frame is named {frame.name!r}, not 'Armilo'", session)
        print("\n".join(session.dump(app)))

        expected = {"5: diatonie tonale": "push button", "tonales": "text",
                    "familles de gammes": "filler"}
        controls = focusable_on_show(session, frame)
        for name, role in expected.items():
            if not any(n == name and r == role for r, n, _ in controls):
                fail(f"no focusable {role} named {name!r}")
        if not any(n == "tonales" and d == "Quatre" for _, n, d in controls):
            fail("the box 'tonales' is not described by its step 'Quatre'")
        for group in ("tonalite", "modalite", "tone"):
            if session.find(frame, role="panel", name=group, seconds=1) is None:
                fail(f"no radio group named {group!r}")
        counts = [check_names(controls, "sheet tonice")]

        # The other sheets: their tabs are pressed as a screen reader user would.
        tab_list = session.find(frame, role="page tab list")
        sheets = sum(1 for i in range(tab_list.childCount)
                     if tab_list.getChildAtIndex(i).getRoleName() == "page tab")
        if sheets != 7:
            fail(f"{sheets} tabs, not 7")
        for index in range(1, sheets):
            # Qt makes the tabs' accessibles anew when the front tab changes: look them up again.
            tab = session.find(frame, role="page tab list").getChildAtIndex(index)
            try:
                tab.queryAction().doAction(0)
            except Exception as error:  # the pressed tab's accessible is gone before the reply
                if "No such object path" not in str(error):
                    raise
            sheet = session.find(frame, role="filler", name=tab.name, seconds=1)
            showing = session.pyatspi.STATE_SHOWING
            if sheet is None or not wait_until(lambda: sheet.getState().contains(showing), 5):
                fail(f"the tab {tab.name!r} did not come to the front")
            counts.append(check_names(focusable_on_show(session, frame), f"sheet {tab.name}"))
        print(f"PASS: frame 'Armilo'; with each sheet in front, {counts} focusable controls on "
              "show, each with a name of its own")


if __name__ == "__main__":
    main()
