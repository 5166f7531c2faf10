#!/usr/bin/env python3
"""Checks the committed resources against their recipes and the places that
name them:

1. every generated file is what its recipe makes today (regenerated in
   memory; PNGs compared by pixels), and manifest.json lists exactly them;
2. every clip of the game's three sound tables exists, and so does every
   "Sound/..." path written in the game's sources;
3. every sprite sidecar is well formed and fits its PNG;
4. every resource path under the generated folders that scene and template
   data name exists, including "<sheet>#<name>" sub-sprites.

Exit status 0 when all hold; the problems are printed otherwise."""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import generate  # noqa: E402
from assetgen import png  # noqa: E402

ROOT = generate.ROOT
RES = generate.RESOURCES

# The music, click and other-sound tables of the game sound, by index.
SOUND_TABLES = {
    "music": ["Sound/BG/Start", "Sound/BG/Garage_0", "Sound/BG/Garage_1", "Sound/BG/Garage_2", "Sound/BG/Garage_3", "Sound/BG/Race"],
    "clicks": [
        "Sound/Clik/Arrow", "Sound/Clik/BuyCar", "Sound/Clik/Choise", "Sound/Clik/Quit", "Sound/Clik/Rate",
        "Sound/Clik/ButtonBack", "Sound/Clik/ChoiseInstrument", "Sound/Clik/Wheel",
    ],
    "other": [
        "Sound/Other/ParticleCar", "Sound/Other/ShopActiv", "Sound/Other/TakeItems", "Sound/Other/Particle",
        "Sound/Other/ButtonActiv", "Sound/Other/Pathches", "Sound/Other/Sponge", "Sound/Other/Hammer",
        "Sound/Other/Spray", "Sound/Other/Pump", "Sound/Other/Gas", "Sound/Other/Forceps", "Sound/Other/Welding",
        "Sound/Other/Needle", "Sound/Other/Rag", "Sound/Other/Sealant", "Sound/Other/LampWork",
        "Sound/Other/RengenActiv", "Sound/Other/RengenWork", "Sound/Other/Key_0", "Sound/Other/Key_1",
        "Sound/Other/Transmission", "Sound/Other/Water", "Sound/Other/Brush", "Sound/Other/Oil", "Sound/Other/Gears",
        "Sound/Road/MuveMedium", "Sound/Road/Coint", "Sound/Road/Fuel", "Sound/Road/Muve", "Sound/Road/MuveBottom",
        "Sound/Road/MuveUp", "Sound/Road/Tormoz", "Sound/Road/Win",
    ],
}

_SOUND_LITERAL = re.compile(r'"(Sound/[A-Za-z0-9_/]+)"')
_SIDECAR_KEYS = {"pixelsPerUnit", "pivot", "border", "rect", "sprites"}


def clip_exists(path):
    return any(os.path.isfile(os.path.join(RES, path + ext)) for ext in (".wav", ".ogg"))


def check_sounds():
    problems = []
    for table, paths in SOUND_TABLES.items():
        for i, p in enumerate(paths):
            if not clip_exists(p):
                problems.append("%s table entry %d: no clip at %s" % (table, i, p))
    for folder in ("game", "service"):
        for dirpath, _, names in os.walk(os.path.join(ROOT, folder)):
            for n in names:
                if not n.endswith((".cpp", ".h", ".json")):
                    continue
                f = os.path.join(dirpath, n)
                with open(f, encoding="utf-8", errors="replace") as fh:
                    for m in _SOUND_LITERAL.finditer(fh.read()):
                        # a folder prefix such as "Sound/BG/" is not a clip
                        if not m.group(1).endswith("/") and not clip_exists(m.group(1)):
                            problems.append("%s names missing clip %s" % (os.path.relpath(f, ROOT), m.group(1)))
    return problems


def _rect_ok(r, w, h):
    return len(r) == 4 and r[2] > 0 and r[3] > 0 and r[0] >= 0 and r[1] >= 0 and r[0] + r[2] <= w and r[1] + r[3] <= h


def check_sidecars():
    problems = []
    for dirpath, _, names in os.walk(RES):
        for n in names:
            if not n.endswith(".sprite.json"):
                continue
            side = os.path.join(dirpath, n)
            rel = os.path.relpath(side, RES)
            image = side[: -len(".sprite.json")] + ".png"
            if not os.path.isfile(image):
                problems.append(rel + ": no PNG beside it")
                continue
            with open(image, "rb") as f:
                w, h = png.size_of(f.read(32))
            try:
                with open(side) as f:
                    meta = json.load(f)
            except ValueError as e:
                problems.append("%s: %s" % (rel, e))
                continue
            unknown = set(meta) - _SIDECAR_KEYS
            if unknown:
                problems.append("%s: unknown keys %s" % (rel, sorted(unknown)))
            rect = meta.get("rect", [0, 0, w, h])
            if not _rect_ok(rect, w, h):
                problems.append("%s: rect %s outside the %dx%d image" % (rel, rect, w, h))
            b = meta.get("border")
            if b is not None and (len(b) != 4 or b[0] + b[2] > rect[2] or b[1] + b[3] > rect[3] or min(b) < 0):
                problems.append("%s: border %s does not fit rect %s" % (rel, b, rect))
            for name, sub in meta.get("sprites", {}).items():
                if not _rect_ok(sub.get("rect", []), w, h):
                    problems.append("%s#%s: rect outside the image" % (rel, name))
    return problems


def _strings(node):
    if isinstance(node, str):
        yield node
    elif isinstance(node, dict):
        for v in node.values():
            yield from _strings(v)
    elif isinstance(node, list):
        for v in node:
            yield from _strings(v)


_PATHLIKE = re.compile(r"^[A-Za-z0-9_]+(/[A-Za-z0-9_.-]+)+(#[A-Za-z0-9_.-]+)?$")


def resource_exists(ref):
    """A file of any kind at the path (sprite, clip, template, text), a
    folder, or a named sub-sprite of a sheet."""
    path, _, sub = ref.partition("#")
    if not sub:
        full = os.path.join(RES, path)
        if os.path.isdir(full):
            return True
        folder, base = os.path.split(full)
        return os.path.isdir(folder) and any(n.split(".")[0] == base for n in os.listdir(folder))
    image = os.path.join(RES, path + ".png")
    if not os.path.isfile(image):
        return False
    side = os.path.join(RES, path + ".sprite.json")
    if not os.path.isfile(side):
        return False
    with open(side) as f:
        return sub in json.load(f).get("sprites", {})


def check_references(prefixes):
    """Strings in scene and template JSON that look like a resource path
    under one of the generated top folders must name something that exists."""
    problems = []
    roots = [os.path.join(ROOT, "assets", "scenes"), RES]
    for root in roots:
        for dirpath, _, names in os.walk(root):
            for n in names:
                if not n.endswith(".json") or n.endswith(".sprite.json"):
                    continue
                f = os.path.join(dirpath, n)
                try:
                    with open(f) as fh:
                        data = json.load(fh)
                except ValueError:
                    continue  # malformed data is the loader's business
                for s in _strings(data):
                    if not s.startswith(prefixes) or not _PATHLIKE.match(s):
                        continue
                    if not resource_exists(s):
                        problems.append("%s names missing resource %s" % (os.path.relpath(f, ROOT), s))
    return problems


def main():
    status = generate.main(["--check"])
    # "Zelo/" also holds the service layer's own templates and texts: its
    # references are that layer's to check
    prefixes = tuple(sorted({a["path"].split("/")[0] + "/" for a in generate.load_assets()} - {"Zelo/"}))
    problems = check_sounds() + check_sidecars() + check_references(prefixes)
    for p in problems:
        print(p)
    print("resource references: %d problems" % len(problems))
    return 1 if status or problems else 0


if __name__ == "__main__":
    sys.exit(main())
