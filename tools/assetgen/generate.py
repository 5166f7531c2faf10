#!/usr/bin/env python3
"""Generates the game's sprites (PNG + optional .sprite.json) and sound clips
(WAV) from the recipes in tools/assetgen/recipes into assets/resources.

  python3 tools/assetgen/generate.py            write everything
  python3 tools/assetgen/generate.py --only Cars/   write one folder
  python3 tools/assetgen/generate.py --check    compare without writing
  python3 tools/assetgen/generate.py --list     print every resource path

Files named in tools/assetgen/handmade.txt are real art that replaced the
generated file; they are never written or compared."""

import argparse
import hashlib
import json
import multiprocessing
import os
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

from assetgen import audio, draw, png  # noqa: E402
from recipes import load_assets, load_notes  # noqa: E402

RESOURCES = os.path.join(ROOT, "assets", "resources")
MANIFEST = os.path.join(HERE, "manifest.json")
DOCS = os.path.join(ROOT, "docs", "assets.md")
_BEGIN = "<!-- generated resource list: begin -->"
_END = "<!-- generated resource list: end -->"
HANDMADE = os.path.join(HERE, "handmade.txt")

_SPRITE_DEFAULTS = {"pixelsPerUnit": 100, "pivot": [0.5, 0.5]}


def sprite_sidecar(asset):
    """The .sprite.json text, or None when every value is the default."""
    meta = {}
    for key in ("pixelsPerUnit", "pivot", "border", "rect", "sprites"):
        if key in asset and asset[key] != _SPRITE_DEFAULTS.get(key):
            meta[key] = asset[key]
    if not meta:
        return None
    return (json.dumps(meta, indent=2, sort_keys=True) + "\n").encode()


def build(asset):
    """-> {file path relative to resources: bytes}"""
    path = asset["path"]
    if asset["kind"] == "wav":
        seed = zlib.crc32(path.encode())
        return {path + ".wav": audio.wav_bytes(audio.synthesize(asset["clip"], seed))}
    if asset["kind"] == "json":
        text = json.dumps(asset["data"], indent=2, sort_keys=True) + "\n"
        return {path + asset.get("ext", ".json"): text.encode()}
    if asset["kind"] == "png":
        w, h = asset["size"]
        canvas = draw.render(w, h, asset["shapes"], asset.get("background"))
        out = {path + ".png": png.encode(w, h, canvas.rows)}
        side = sprite_sidecar(asset)
        if side is not None:
            out[path + ".sprite.json"] = side
        return out
    raise ValueError("%s: unknown kind %r" % (path, asset["kind"]))


def docs_table(assets):
    """The resource list of docs/assets.md, one table per top folder."""
    out = []
    groups = {}
    for a in assets:
        groups.setdefault(a["path"].split("/")[0], []).append(a)
    for top, items in groups.items():
        out.append("### %s\n" % top)
        out.append("| Resource path | File | What it is |")
        out.append("|---|---|---|")
        for a in items:
            if a["kind"] == "wav":
                kind = "wav, %.2f s%s" % (a["clip"]["dur"], ", loop" if a["clip"].get("loop") else "")
            elif a["kind"] == "json":
                kind = a.get("ext", ".json").lstrip(".")
            else:
                kind = "png %dx%d" % tuple(a["size"])
                if sprite_sidecar(a) is not None:
                    kind += " + sprite.json"
            desc = a["desc"]
            subs = a.get("sprites")
            if subs:
                desc += " (sub-sprites: %s)" % ", ".join("#" + n for n in subs)
            out.append('| "%s" | %s | %s |' % (a["path"], kind, desc.replace("|", "/")))
        out.append("")
    for note in load_notes():
        out.append(note.strip() + "\n")
    return "\n".join(out)


def docs_with_table(text, assets):
    if _BEGIN not in text or _END not in text:
        raise ValueError("docs/assets.md lost its resource list markers")
    head, rest = text.split(_BEGIN, 1)
    _, tail = rest.split(_END, 1)
    return head + _BEGIN + "\n\n" + docs_table(assets) + "\n" + _END + tail


def read_handmade():
    if not os.path.exists(HANDMADE):
        return set()
    with open(HANDMADE) as f:
        return {line.strip() for line in f if line.strip() and not line.startswith("#")}


def same_content(name, new, old):
    if name.endswith(".png"):
        # pixels, not zlib's bytes: another zlib build may pack them differently
        try:
            return png.decode(new) == png.decode(old)
        except ValueError:
            return False
    return new == old


def _select(assets, only):
    if not only:
        return assets
    return [a for a in assets if any(a["path"].startswith(p) for p in only)]


def run_all(assets, jobs):
    if jobs <= 1 or len(assets) < 4:
        return [build(a) for a in assets]
    # big canvases first so the workers finish together
    order = sorted(range(len(assets)), key=lambda i: -_cost(assets[i]))
    try:
        with multiprocessing.Pool(jobs) as pool:
            results = pool.map(build, [assets[i] for i in order], chunksize=1)
    except OSError:
        # no worker processes here (no shared memory, say): one at a time
        return [build(a) for a in assets]
    out = [None] * len(assets)
    for i, r in zip(order, results):
        out[i] = r
    return out


def _cost(asset):
    if asset["kind"] == "json":
        return 1
    if asset["kind"] == "wav":
        return asset["clip"]["dur"] * 40000
    return asset["size"][0] * asset["size"][1] // 4


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", default=RESOURCES, help="resources folder to write (default: assets/resources)")
    ap.add_argument("--only", action="append", help="only resource paths starting with this (repeatable)")
    ap.add_argument("--check", action="store_true", help="compare with the files in --out, write nothing")
    ap.add_argument("--list", action="store_true", help="print every resource path and exit")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = ap.parse_args(argv)

    assets = load_assets()
    if args.list:
        for a in assets:
            print(a["path"])
        return 0
    handmade = read_handmade()
    chosen = [a for a in _select(assets, args.only)]
    results = run_all(chosen, args.jobs)
    files = {}
    for r in results:
        for name, data in r.items():
            if name not in handmade:
                files[name] = data

    if args.check:
        status = check(files, args.out, args.only, handmade)
        with open(DOCS) as f:
            text = f.read()
        if docs_with_table(text, assets) != text:
            print("docs/assets.md: resource list is out of date (run generate.py)")
            status = 1
        return status

    old = {}
    if os.path.exists(MANIFEST):
        with open(MANIFEST) as f:
            old = json.load(f)
    manifest = {} if not args.only else {k: v for k, v in old.items() if not any(k.startswith(p) for p in args.only)}
    written = 0
    for name, data in sorted(files.items()):
        dest = os.path.join(args.out, name)
        manifest[name] = hashlib.sha256(data).hexdigest()
        if os.path.exists(dest):
            with open(dest, "rb") as f:
                if f.read() == data:
                    continue
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        with open(dest, "wb") as f:
            f.write(data)
        written += 1
    removed = 0
    if os.path.abspath(args.out) == os.path.abspath(RESOURCES):
        for name in old:
            if name not in manifest and name not in handmade:
                stale = os.path.join(args.out, name)
                if os.path.exists(stale):
                    os.remove(stale)
                    removed += 1
        with open(MANIFEST, "w") as f:
            json.dump(manifest, f, indent=1, sort_keys=True)
            f.write("\n")
        with open(DOCS) as f:
            text = f.read()
        with open(DOCS, "w") as f:
            f.write(docs_with_table(text, assets))
    print("assetgen: %d files, %d written, %d removed" % (len(files), written, removed))
    return 0


def check(files, out, only, handmade):
    problems = []
    for name, data in sorted(files.items()):
        dest = os.path.join(out, name)
        if not os.path.exists(dest):
            problems.append("missing: " + name)
            continue
        with open(dest, "rb") as f:
            if not same_content(name, data, f.read()):
                problems.append("differs from its recipe: " + name)
    if os.path.exists(MANIFEST) and not only:
        with open(MANIFEST) as f:
            listed = set(json.load(f))
        for name in sorted(listed - set(files) - handmade):
            problems.append("in manifest.json but no longer in a recipe: " + name)
        for name in sorted(set(files) - listed):
            problems.append("not in manifest.json (run generate.py): " + name)
    for name in sorted(handmade):
        if not os.path.exists(os.path.join(out, name)):
            problems.append("handmade file missing: " + name)
    for p in problems:
        print(p)
    print("assetgen check: %d files, %d problems" % (len(files), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
