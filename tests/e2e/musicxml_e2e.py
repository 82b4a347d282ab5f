#!/usr/bin/env python3
"""Scores from armilo-cli --musicxml read by real score programs.

MuseScore 3, started once for every file, imports each exported block and writes it back as
MusicXML: every note with up to two signs must come back with its step, alter, octave and
accidental, every note as a quarter, four a measure, with its lyric, and each mode's words.
Notes with three to five signs come back as their bare letter (what the README says). LilyPond
converts the block with up to two signs through musicxml2ly and engraves it to PNG without an
error. The pictures stay in the artefact folder.

Usage: musicxml_e2e.py ARMILO_CLI ARTEFACT_FOLDER
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CLI, ARTEFACTS = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])

# name: the clicks of its block. "tonale" has at most two signs a note; the others five.
BLOCKS = {
    "tonale": ["--tonic", "D", "--mode", "III", "--scale", "2", "--summary", "--table", "tonale"],
    "sharps": ["--tonic", "B", "--mode", "IV", "--scale", "66", "--summary", "--table", "domine"],
    "flats": ["--tonic", "F", "--mode", "V", "--scale", "66", "--summary", "--table", "domine"],
}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def notes_of(path):
    """Each pitched note: measure index, step, alter, octave, accidental, quarters, type, lyric;
    and every words text of the file."""
    root = ET.parse(path).getroot()
    notes, words = [], []
    divisions = 1
    for measure_index, measure in enumerate(root.iter("measure")):
        if measure.findtext("attributes/divisions"):
            divisions = int(measure.findtext("attributes/divisions"))
        for element in measure:
            if element.tag == "direction":
                words += [w.text or "" for w in element.iter("words")]
            pitch = element.find("pitch") if element.tag == "note" else None
            if pitch is None:
                continue
            notes.append({
                "measure": measure_index,
                "step": pitch.findtext("step"),
                "alter": int(float(pitch.findtext("alter") or 0)),
                "octave": int(pitch.findtext("octave")),
                "accidental": element.findtext("accidental") or "",
                "quarters": int(element.findtext("duration")) / divisions,
                "type": element.findtext("type"),
                "lyric": element.findtext("lyric/text") or "",
            })
    return notes, words


def compare(name, exported, back):
    sent, sent_words = notes_of(exported)
    got, got_words = notes_of(back)
    if len(sent) != 56 or len(got) != len(sent):
        fail(f"{name}: {len(sent)} notes sent, {len(got)} back")
        return
    far = 0
    for i, (a, b) in enumerate(zip(sent, got)):
        where = f"{name} note {i + 1} ({a['step']} {a['alter']:+d} {a['octave']})"
        if abs(a["alter"]) <= 2:
            for key in ("step", "alter", "octave", "accidental"):
                if a[key] != b[key]:
                    fail(f"{where}: {key} {a[key]!r} came back {b[key]!r}")
        else:
            far += 1
            # What the README says: the bare letter in the same octave, no accidental.
            if (b["step"], b["alter"], b["octave"], b["accidental"]) != (
                    a["step"], 0, a["octave"], ""):
                fail(f"{where}: came back {b}, not the bare letter")
        if (b["quarters"], b["type"], b["measure"]) != (1, "quarter", i // 4):
            fail(f"{where}: rhythm came back {b['quarters']} {b['type']} in measure "
                 f"{b['measure'] + 1}")
        if a["lyric"] != b["lyric"]:
            fail(f"{where}: lyric {a['lyric']!r} came back {b['lyric']!r}")
    missing = [w for w in sent_words if w not in got_words]
    if missing:
        fail(f"{name}: words lost: {missing}")
    print(f"PASS: {name}: 56 notes back from MuseScore, {56 - far} with up to two signs as sent, "
          f"{far} with three to five as their bare letter; rhythm, lyrics and "
          f"{len(sent_words)} words kept")


def run(command, cwd, env=None, timeout=120):
    result = subprocess.run(command, cwd=cwd, env=env, capture_output=True, text=True,
                            timeout=timeout)
    return result.returncode, result.stdout + result.stderr


def main():
    os.makedirs(ARTEFACTS, exist_ok=True)
    work = tempfile.mkdtemp(prefix="armilo-musicxml-")
    try:
        for name, clicks in BLOCKS.items():
            status, output = run([CLI, *clicks, "--musicxml", f"{name}.musicxml"], work)
            if status != 0:
                fail(f"armilo-cli for {name}: status {status}\n{output}")
                return
            ET.parse(os.path.join(work, f"{name}.musicxml"))  # well-formed, or this raises

        # MuseScore once for every file, headless, with its settings in the work folder.
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=work,
                   XDG_CONFIG_HOME=os.path.join(work, "config"),
                   XDG_DATA_HOME=os.path.join(work, "data"),
                   XDG_RUNTIME_DIR=os.path.join(work, "runtime"))
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        job = [{"in": f"{name}.musicxml", "out": [f"{name}.back.musicxml"]} for name in BLOCKS]
        job[0]["out"].append("tonale-musescore.png")
        with open(os.path.join(work, "job.json"), "w") as file:
            json.dump(job, file)
        status, output = run(["mscore3", "-j", "job.json"], work, env)
        with open(os.path.join(ARTEFACTS, "musescore.log"), "w") as file:
            file.write(output)
        if status != 0:
            fail(f"mscore3 status {status}\n{output}")
            return
        if "no instrument" in output:
            fail("MuseScore found no instrument in the part")
        for name in BLOCKS:
            compare(name, os.path.join(work, f"{name}.musicxml"),
                    os.path.join(work, f"{name}.back.musicxml"))
        # MuseScore numbers the pages of a picture.
        shutil.copy(os.path.join(work, "tonale-musescore-1.png"), ARTEFACTS)

        # LilyPond: the block with up to two signs, converted, then engraved.
        status, output = run(["musicxml2ly", "-o", "tonale.ly", "tonale.musicxml"], work)
        if status != 0 or "error" in output.lower():
            fail(f"musicxml2ly status {status}\n{output}")
            return
        status, output = run(["lilypond", "--png", "-dresolution=110", "-o", "tonale-lilypond",
                              "tonale.ly"], work, timeout=180)
        with open(os.path.join(ARTEFACTS, "lilypond.log"), "w") as file:
            file.write(output)
        picture = os.path.join(work, "tonale-lilypond.png")
        if status != 0 or "error" in output.lower() or not os.path.exists(picture):
            fail(f"lilypond status {status}\n{output}")
            return
        shutil.copy(picture, ARTEFACTS)
        print("PASS: LilyPond converted and engraved the tonale block without an error")
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()
sys.exit(1 if failures else 0)
