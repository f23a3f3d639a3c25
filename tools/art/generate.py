#!/usr/bin/env python3
"""Builds every picture and sound of the game into assets/resources/.

    python3 tools/art/generate.py            write everything
    python3 tools/art/generate.py --sheet F  also write a contact sheet PNG to F
    python3 tools/art/generate.py --check    rebuild in memory and compare with the
                                             files on disk; check the sounds' levels

The output is the same bytes on every run: all randomness is seeded by name.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source tree free of caches

import blocks  # noqa: E402
import creatures  # noqa: E402
import items  # noqa: E402
import sounds  # noqa: E402
import ui  # noqa: E402
from pixels import Canvas, decode_png_size  # noqa: E402
from sheet import contact_sheet  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
RES = os.path.join(ROOT, "assets", "resources")

# Largest level a sound may reach, as a share of full scale: room to spare.
PEAK_LIMIT = 0.9
AMBIENCE_LIMIT_BYTES = 600 * 1024


def pictures():
    """(relative path without extension, Canvas) for every picture."""
    out = []
    for name, pic in blocks.all_blocks():
        out.append(("Sprites/Blocks/" + name, pic))
    for name, pic in items.all_items():
        out.append(("Sprites/Items/" + name, pic))
    for i, pic in enumerate(blocks.destroy_stages()):
        out.append(("Sprites/BlockBreaking/destroy_stage_%d" % i, pic))
    out.append(("other/blank", Canvas(16, 16)))
    for name, pic in ui.all_ui():
        out.append(("Sprites/UI/" + name, pic))
    out.append(("Sprites/Skins/default", creatures.skin()))
    for name, pic in creatures.all_mobs():
        out.append(("Sprites/Mobs/" + name, pic))
    return out


def build():
    """Every output file: {relative path: bytes}, plus the pictures for the sheet."""
    files = {}
    pics = pictures()
    for rel, pic in pics:
        files[rel + ".png"] = pic.png()
    for name, samples in sounds.all_sounds():
        files["Sounds/" + name + ".wav"] = sounds.wav_bytes(samples)
    for rel, text in creatures.mob_part_settings():
        files[rel] = text.encode("utf-8")
    return files, pics


def sound_report(name, data):
    """(problems, summary line) for one WAV."""
    samples, fmt = sounds.read_wav(data)
    problems = []
    if fmt != (1, 2, sounds.RATE):
        problems.append("%s: format %s, wanted mono 16-bit %d Hz" % (name, fmt, sounds.RATE))
    peak = max(abs(s) for s in samples)
    rms = (sum(s * s for s in samples) / len(samples)) ** 0.5
    if peak > PEAK_LIMIT:
        problems.append("%s: peak %.3f is too close to clipping" % (name, peak))
    if peak < 0.05:
        problems.append("%s: nearly silent (peak %.3f)" % (name, peak))
    if name == "ambience":
        if len(data) > AMBIENCE_LIMIT_BYTES:
            problems.append("ambience: %d bytes, over the size limit" % len(data))
        # The loop seam must be no bigger a step than the loop's own steps.
        steps = sorted(abs(samples[i + 1] - samples[i]) for i in range(len(samples) - 1))
        seam = abs(samples[0] - samples[-1])
        if seam > steps[int(len(steps) * 0.999)]:
            problems.append("ambience: step of %.4f at the loop seam" % seam)
    line = "%-14s %.3f s  peak %.3f  rms %.3f" % (name, len(samples) / sounds.RATE, peak, rms)
    return problems, line


def check(files):
    problems = []
    for rel, data in sorted(files.items()):
        path = os.path.join(RES, rel)
        if not os.path.exists(path):
            problems.append("missing: " + rel)
            continue
        with open(path, "rb") as f:
            if f.read() != data:
                problems.append("out of date (run generate.py): " + rel)
        if rel.endswith(".png"):
            decode_png_size(data)
        elif rel.endswith(".wav"):
            found, line = sound_report(os.path.basename(rel)[:-4], data)
            problems += found
            print(line)
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sheet", help="write a contact sheet PNG here")
    parser.add_argument("--check", action="store_true", help="compare with the files on disk")
    args = parser.parse_args()

    files, pics = build()
    if args.check:
        problems = check(files)
        for p in problems:
            print(p, file=sys.stderr)
        print("%d files checked, %d problems" % (len(files), len(problems)))
        return 1 if problems else 0

    for rel, data in sorted(files.items()):
        path = os.path.join(RES, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    problems = []
    for rel, data in sorted(files.items()):
        if rel.endswith(".wav"):
            found, line = sound_report(os.path.basename(rel)[:-4], data)
            problems += found
            print(line)
    print("wrote %d files under %s" % (len(files), os.path.relpath(RES, os.getcwd())))
    if args.sheet:
        with open(args.sheet, "wb") as f:
            f.write(contact_sheet([(rel, pic) for rel, pic in pics], 4).png())
        print("contact sheet: " + args.sheet)
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
