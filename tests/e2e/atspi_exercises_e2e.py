#!/usr/bin/python3
"""« Exercices… » as a screen reader meets it: through AT-SPI on a private bus, Ctrl+E opens the
window; for each of the four exercises a series of three is set up (its kind chosen from the
keyboard, its length and seed typed into the fields through the text interface) and started by
the button's action; each question is read from its label and checked against armilo-cli's
series for the same seed, then answered (right, wrong, right: typed notes or a chord's name
through the text interface, a mode or a scale chosen from the keyboard) and checked by
« Valider »'s action, the feedback read back; at the end the score must say 2 of 3. A screenshot
of each finished series is kept. The program plays into a private PulseAudio server with a null
sink: the first mode to hear is recorded from its monitor and must sound as its eight pitches.

Usage: atspi_exercises_e2e.py ARMILO ARMILO_CLI PITCH_CHECK ARTEFACTS
"""

import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import Session, fail, wait_until  # noqa: E402

SEED = "4242"
KINDS = ["entendre", "ecrire", "accord", "trouver"]  # in the window's list
MODES = ["I", "II", "III", "IV", "V", "VI", "VII"]
LETTERS = "CDEFGAB"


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
    session.spin(0.3)


def keys(session, *names):
    subprocess.run(["xdotool", "key", *names], env=session.env, check=True)
    session.spin(0.2)


def choose(session, combo, index, mnemonic):
    """The item at `index` of a combo box, from the keyboard: its label's mnemonic (a combo box
    takes no focus through AT-SPI), then Home and Down as needed."""
    keys(session, f"alt+{mnemonic}")
    if not combo.getState().contains(session.pyatspi.STATE_FOCUSED):
        fail(f"alt+{mnemonic} did not reach the combo box {combo.name!r}", session)
    keys(session, "Home", *(["Down"] * index))
    if combo.queryAction() is None:
        fail(f"the combo box {combo.name!r} went", session)


def type_into(session, field, text):
    if not field.queryEditableText().setTextContents(text):
        fail(f"the field {field.name!r} refused its text", session)
    session.spin(0.2)


def sound_server(session):
    """A PulseAudio server whose one sink is a null sink, as tests/e2e/sound_server.sh starts
    it; returns the variables a client needs."""
    folder = os.path.join(session.work, "pulse")
    os.makedirs(folder, mode=0o700)
    env = {"PULSE_SERVER": f"unix:{folder}/native", "PULSE_RUNTIME_PATH": folder,
           "PULSE_CLIENTCONFIG": "/dev/null"}
    session.env.update(env)
    session._spawn(["pulseaudio", "-n", "-F", "/dev/null", "--daemonize=no",
                    "--use-pid-file=no", "--exit-idle-time=-1", "--disallow-exit",
                    "--disable-shm=yes",
                    f"--load=module-native-protocol-unix socket={folder}/native auth-anonymous=1",
                    "--load=module-null-sink sink_name=armilo_null rate=44100 channels=2"],
                   "pulseaudio.log")
    if not wait_until(lambda: subprocess.run(["pactl", "info"], env=session.env,
                                             capture_output=True).returncode == 0, 20):
        fail("PulseAudio did not start", session)
    subprocess.run(["pactl", "set-default-sink", "armilo_null"], env=session.env, check=True)
    # Silence all along keeps the sink running, so a recording starts at once.
    session._spawn(["sh", "-c", "pacat --playback --device=armilo_null --format=s16le "
                    "--rate=44100 --channels=2 </dev/zero"], "pacat.log")
    return env


def main():
    armilo, program, pitch_check, artefacts = sys.argv[1:5]
    os.makedirs(artefacts, exist_ok=True)
    catalogue = [line.split("\t")[1] for line in cli(program, "--list")]
    with Session(window_manager=True) as session:
        env = sound_server(session)
        env["XDG_CONFIG_HOME"] = os.path.join(session.work, "config")
        app_process = session.launch([armilo], extra_env=env)
        app = session.find_app("armilo")
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Armilo$",
                        "windowactivate", "--sync"], env=session.env, check=True,
                       capture_output=True, timeout=20)
        keys(session, "ctrl+e")
        start = session.find(app, role="push button", name="Commencer", seconds=15)
        if start is None:
            fail("Ctrl+E brought no exercises window with a button « Commencer »", session)
        window = session.find(app, role="frame", name="Exercices")
        if window is None:
            fail("no frame « Exercices »", session)
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Exercices$",
                        "windowactivate", "--sync"], env=session.env, check=True,
                       capture_output=True, timeout=20)
        session.spin(0.5)
        # A combo box is named after its current item: they are taken in the window's order.
        combos = session.find_all(window, role="combo box")
        if len(combos) != 9:
            fail(f"{len(combos)} combo boxes, not the window's nine", session)
        kind_box, heard_mode = combos[0], combos[5]
        found_scale, found_mode, found_tonic = combos[6:9]
        count = session.find(window, role="spin button", name="Questions")
        seed = session.find(window, role="text", name="Graine")
        if count is None or seed is None:
            print("\n".join(session.dump(window)))
            fail("no spin button « Questions » or text « Graine »", session)
        feedback = None
        for k, kind in enumerate(KINDS):
            choose(session, kind_box, k, "e")
            type_into(session, count, "3")
            type_into(session, seed, SEED)
            recorder = None
            played = os.path.join(session.work, "played.wav")
            if kind == "entendre":
                recorder = session._spawn(["parecord", "--device=armilo_null.monitor",
                                           "--file-format=wav", "--format=s16le", "--rate=44100",
                                           "--channels=2", played], "parecord.log")
                wait_until(lambda: os.path.exists(played) and os.path.getsize(played) > 17640,
                           10)
            do(session, start, "Press")
            # The window draws the series the CLI draws for the same seed, range and count: every
            # family, every tonic, up to two signs a note.
            series = cli(program, "--exercise", kind, "--count", "3", "--seed", SEED,
                         "--signs", "2")
            texts = [line.split(". ", 1)[1] for line in series if line.startswith("  ")][:3]
            cells = [line.split("\t") for line in
                     cli(program, "--exercise", kind, "--count", "3", "--seed", SEED, "--signs",
                         "2", "--tsv")]
            if recorder is not None:
                # The first question sounds as it shows: the synthesiser's first load, eight
                # quarter notes at 100 a minute and the last one's release.
                time.sleep(7)
                recorder.send_signal(signal.SIGINT)
                recorder.wait(10)
                c = cells[0]
                row = cli(program, "--tonic", c[4], "--mode", c[3], "--scale", c[2], "--summary",
                          "--table", c[1], "--tsv")[0]
                check = subprocess.run([pitch_check, played, row], capture_output=True, text=True)
                with open(os.path.join(artefacts, "exercise-pitches.txt"), "w") as out:
                    out.write(check.stdout)
                subprocess.run(["cp", played, os.path.join(artefacts, "exercise-played.wav")])
                if check.returncode != 0:
                    print(check.stdout)
                    fail("the mode to hear did not sound as its eight pitches", session)
            for i in range(3):
                right = i != 1
                asked = session.find(window, role="label", name=texts[i], seconds=5)
                if asked is None:
                    fail(f"{kind} {i + 1}: no label reads the CLI's question {texts[i]!r}",
                         session)
                c = cells[i]
                if kind in ("ecrire", "accord"):
                    answer = session.find(window, role="text", name="Votre réponse")
                    if kind == "ecrire":
                        notes = c[5:12]
                        text = " ".join(notes if right else notes[::-1])
                    else:
                        text = c[8] if right else " ".join(c[7].split()[::-1])
                    type_into(session, answer, text)
                elif kind == "entendre":
                    mode = MODES.index(c[3])
                    choose(session, heard_mode, mode if right else (mode + 1) % 7, "o")
                else:
                    choose(session, found_scale, catalogue.index(c[9]), "m")
                    choose(session, found_mode, MODES.index(c[10]), "o")
                    tonic = LETTERS.index(c[11])
                    choose(session, found_tonic, tonic if right else (tonic + 1) % 7, "t")
                do(session, session.find(window, role="push button", name="Valider"), "Press")
                said = "Juste" if right else "Faux"
                if feedback is None:
                    # Found once, then read again: each walk of the tree is many calls.
                    feedback = wait_until(lambda: next(
                        (a for a in session.find_all(window, role="label")
                         if (a.name or "").startswith(("Juste", "Faux"))), None), 5)
                if feedback is None or not wait_until(lambda: feedback.name.startswith(said), 5):
                    fail(f"{kind} {i + 1}: feedback {feedback.name if feedback else None!r}, "
                         f"expected {said}", session)
                go_on = "Suivante" if i < 2 else "Terminer"
                do(session, session.find(window, role="push button", name=go_on), "Press")
            score = session.find(window, role="label", name="Score : 2 sur 3", seconds=5)
            if score is None:
                fail(f"{kind}: no score « Score : 2 sur 3 »", session)
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                    "^Exercices$"], env=session.env, capture_output=True,
                                   text=True)
            xid = found.stdout.split()[0] if found.stdout.split() else "root"
            subprocess.run(["import", "-window", xid,
                            os.path.join(artefacts, f"exercises-{kind}.png")],
                           env=session.env, check=True)
        if app_process.poll() is not None:
            fail("the program ended", session)
    print("PASS: a series of each kind answered through AT-SPI, scored 2 of 3 each time")


if __name__ == "__main__":
    main()
