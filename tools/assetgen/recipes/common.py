"""Shared helpers and the palette of the toy look: flat colours, a dark
outline and one highlight per part."""

import math

INK = "#2a2540"  # outline colour of every drawn object
WHITE = "#ffffff"
SHINE = "#ffffff66"
SHADOW = "#00000033"

RED = "#e8443a"
ORANGE = "#f7931e"
YELLOW = "#ffd23f"
GREEN = "#4cbb47"
BLUE = "#2f8fe8"
PURPLE = "#9b59d0"
PINK = "#ff6fa8"
BROWN = "#8a5a34"
GREY = "#9aa3ad"
DARK = "#4a4f5a"
STEEL = "#c9d2dc"


def sprite(path, size, shapes, desc, **meta):
    """A PNG asset; meta are the sidecar keys (pivot, border, rect, sprites)."""
    asset = {"path": path, "kind": "png", "size": list(size), "shapes": shapes, "desc": desc}
    asset.update(meta)
    return asset


def sheet(path, cell, frames, desc, pivot=(0.5, 0.5)):
    """Frames side by side in one row: [(name, shapes drawn in a cell)].
    A single row keeps each rect's y at 0 whichever corner rects count from."""
    w, h = cell
    shapes = []
    sprites = {}
    for i, (name, frame) in enumerate(frames):
        shapes.append({"group": frame, "translate": [i * w, 0]})
        sprites[name] = {"rect": [i * w, 0, w, h], "pivot": list(pivot)}
    return sprite(path, (w * len(frames), h), shapes, desc, sprites=sprites)


def tiled(shapes, width):
    """The shapes, once more shifted left and right by width, so a layer
    that repeats every width pixels has no seam."""
    return [{"group": shapes, "translate": [dx, 0]} for dx in (-width, 0, width)]


def outlined(shape, width=6, color=INK):
    s = dict(shape)
    s["outline"] = [width, color]
    return s


def gear_shape(cx, cy, r, teeth, fill, hole=None, tooth=None, outline=5):
    """A cog: a disc with square teeth and an optional hole."""
    tooth = tooth or r * 0.28
    pts = []
    n = teeth * 4
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r + tooth if (i % 4) in (1, 2) else r
        pts.append((cx + rr * math.cos(a), cy - rr * math.sin(a)))
    s = {"poly": [list(p) for p in pts], "fill": fill, "outline": [outline, INK]}
    if hole:
        s["holes"] = [{"circle": [cx, cy, hole]}]
    return [s] + ([{"circle": [cx, cy, hole], "outline": [outline, INK]}] if hole else [])


def arrow_poly(cx, cy, size, direction=0):
    """A chunky arrow pointing right (direction 0), up (90), left (180)..."""
    s = size
    pts = [(-0.5, -0.18), (0.05, -0.18), (0.05, -0.42), (0.5, 0.0), (0.05, 0.42), (0.05, 0.18), (-0.5, 0.18)]
    a = math.radians(direction)
    out = []
    for x, y in pts:
        rx = x * math.cos(a) + y * math.sin(a)
        ry = -x * math.sin(a) + y * math.cos(a)
        out.append([cx + rx * s, cy + ry * s])
    return out


def soft_shadow(cx, cy, rx, ry, alpha=0x40):
    """A shadow as a few stacked ellipses, darker in the middle."""
    out = []
    for k in range(4):
        f = 1 - k * 0.18
        out.append({"ellipse": [cx, cy, rx * f, ry * f], "fill": "#000000%02x" % (alpha // 4)})
    return out
