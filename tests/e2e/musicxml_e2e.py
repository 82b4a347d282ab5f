#!/usr/bin/env python3
"""Scores from armilo-cli --musicxml and --lilypond read by real score programs.

MuseScore 3, started once for every file, imports each exported block and writes it back as
MusicXML. In the exact spelling every note with up to two signs must come back with its step,
alter, octave and accidental, every note as a quarter, four a measure, with its lyric, and each
mode's words; notes with three to five signs come back as their bare letter (what the README
says). In the readable spelling (--spelling lisible) every note comes back as sent, and sounds
as the exact note it stands for. LilyPond converts the block with up to two signs through
musicxml2ly, and compiles the --lilypond source of every block, with no warning; the notes
read back from that source are the readable MusicXML's. The pictures stay in the artefact folder.

Usage: musicxml_e2e.py ARMILO_CLI ARTEFACT_FOLDER
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CLI, ARTEFACTS = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])

# name: the clicks of its block. "tonale" has at most two signs a note. The others are the
# hardest of the catalogue, four notes beyond two signs: no letter shift brings "sharps",
# "flats" or "respelled" (the block of the README) within two signs, so their far notes alone are
# respelled; "shift-sharps" and "shift-flats" take a shift.
BLOCKS = {
    "tonale": ["--tonic", "D", "--mode", "III", "--scale", "2", "--summary", "--table", "tonale"],
    "sharps": ["--tonic", "B", "--mode", "IV", "--scale", "66", "--summary", "--table", "domine"],
    "flats": ["--tonic", "F", "--mode", "V", "--scale", "66", "--summary", "--table", "domine"],
    "respelled": ["--tonic", "E", "--mode", "IV", "--scale", "66", "--summary", "--table",
                  "domine"],
    "shift-sharps": ["--tonic", "B", "--mode", "V", "--scale", "58", "--summary", "--table",
                     "domine"],
    "shift-flats": ["--tonic", "F", "--mode", "III", "--scale", "65", "--summary", "--table",
                    "melode"],
}
NATURAL = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
# The names of LilyPond's \language "français", as letters.
FRENCH = {"do": "C", "ré": "D", "re": "D", "mi": "E", "fa": "F", "sol": "G", "la": "A", "si": "B"}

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


def pitch(note):
    return 12 * (note["octave"] + 1) + NATURAL[note["step"]] + note["alter"]


def lilypond_notes(path):
    """(step, alter, octave) of every note of the source's modes, read as LilyPond reads them."""
    with open(path, encoding="utf-8") as file:
        source = file.read()
    music = source[source.index("modes = {"):source.index("formules =")]
    notes = []
    for name, signs, marks in re.findall(r"(?<![\\\w])(do|ré|re|mi|fa|sol|la|si)([bd]*)([',]*)4",
                                         music):
        notes.append((FRENCH[name], signs.count("d") - signs.count("b"),
                      3 + marks.count("'") - marks.count(",")))
    return notes


def compare_readable(name, exact, readable, back):
    """The readable file sounds as the exact one, within two signs, and comes back as sent."""
    sent_exact, _ = notes_of(exact)
    sent, sent_words = notes_of(readable)
    got, got_words = notes_of(back)
    if len(sent) != 56 or len(got) != 56 or len(sent_exact) != 56:
        fail(f"{name} readable: {len(sent)} notes sent, {len(got)} back")
        return
    changed = 0
    for i, (e, a, b) in enumerate(zip(sent_exact, sent, got)):
        where = f"{name} readable note {i + 1} ({a['step']} {a['alter']:+d} {a['octave']})"
        if pitch(a) != pitch(e) or abs(a["alter"]) > 2:
            fail(f"{where}: written for {e['step']} {e['alter']:+d} {e['octave']}")
        if any(a[key] != b[key] for key in ("step", "alter", "octave", "accidental", "lyric")):
            changed += 1
            fail(f"{where}: came back {b}")
    missing = [w for w in sent_words if w not in got_words]
    if missing:
        fail(f"{name} readable: words lost: {missing}")
    told = [w for w in sent_words if w.startswith("orthographe adaptée : ")]
    if (name == "tonale") != (not told):
        fail(f"{name} readable: words on the spelling: {told}")
    print(f"PASS: {name}: readable spelling, {changed} of 56 notes changed by MuseScore, "
          f"{sum(a != e for a, e in zip(sent, sent_exact))} written otherwise than exactly, "
          f"every pitch kept; {len(told)} modes say how")
    return sent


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
    wrong = sum(pitch(a) != pitch(b) for a, b in zip(sent, got))
    print(f"PASS: {name}: exact spelling, 56 notes back from MuseScore, {56 - far} with up to two "
          f"signs as sent, {far} with three to five as their bare letter ({wrong} pitches "
          f"wrong); rhythm, lyrics and {len(sent_words)} words kept")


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
            status2, output2 = run([CLI, *clicks, "--musicxml", f"{name}.readable.musicxml",
                                    "--spelling", "lisible", "--lilypond", f"{name}.ly"], work)
            if status != 0 or status2 != 0:
                fail(f"armilo-cli for {name}: status {status} {status2}\n{output}{output2}")
                return
            for file in (f"{name}.musicxml", f"{name}.readable.musicxml"):
                ET.parse(os.path.join(work, file))  # well-formed, or this raises

        # MuseScore once for every file, headless, with its settings in the work folder.
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=work,
                   XDG_CONFIG_HOME=os.path.join(work, "config"),
                   XDG_DATA_HOME=os.path.join(work, "data"),
                   XDG_RUNTIME_DIR=os.path.join(work, "runtime"))
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        job = [{"in": f"{name}{kind}.musicxml", "out": [f"{name}{kind}.back.musicxml"]}
               for name in BLOCKS for kind in ("", ".readable")]
        job[0]["out"].append("tonale-musescore.png")
        job[-1]["out"].append("respelled-musescore.png")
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
        readable = {}
        for name in BLOCKS:
            compare(name, os.path.join(work, f"{name}.musicxml"),
                    os.path.join(work, f"{name}.back.musicxml"))
            readable[name] = compare_readable(
                name, os.path.join(work, f"{name}.musicxml"),
                os.path.join(work, f"{name}.readable.musicxml"),
                os.path.join(work, f"{name}.readable.back.musicxml"))
        # MuseScore numbers the pages of a picture.
        for picture in ("tonale-musescore-1.png", "respelled-musescore-1.png"):
            shutil.copy(os.path.join(work, picture), ARTEFACTS)

        # LilyPond: the source armilo-cli writes, for every block, with not one warning.
        for name in BLOCKS:
            status, output = run(["lilypond", "--png", "-dresolution=110", "-o",
                                  f"{name}-ly", f"{name}.ly"], work, timeout=180)
            with open(os.path.join(ARTEFACTS, f"{name}-ly.log"), "w") as file:
                file.write(output)
            picture = os.path.join(work, f"{name}-ly.png")
            if status != 0 or re.search(r"warning|error|avertissement|erreur", output, re.I) \
                    or not os.path.exists(picture):
                fail(f"lilypond {name}.ly: status {status}\n{output}")
                continue
            shutil.copy(picture, ARTEFACTS)
            got = lilypond_notes(os.path.join(work, f"{name}.ly"))
            sent = [(n["step"], n["alter"], n["octave"]) for n in readable[name] or []]
            if got != sent:
                fail(f"{name}.ly: notes {got} are not the readable spelling {sent}")
                continue
            print(f"PASS: {name}: lilypond compiled the --lilypond source with no warning; its "
                  f"{len(got)} notes are the readable spelling")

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
