"""Decor level: panel, scroll arrows, selection marker, choice plate,
palette swatches, sticker ornaments, the paint brush and a studio
background."""

import math

from assetgen.raster import shade
from .common import BLUE, BROWN, GREEN, INK, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW, arrow_poly, sprite

# The paint palette, by colour index (the brush's mc_color): the swatches
# show these, and scene data should use the same values.
PALETTE = [
    ("red", "#e8443a"), ("orange", "#f7931e"), ("yellow", "#ffd23f"), ("lime", "#a6e22e"), ("green", "#4cbb47"), ("teal", "#1fb5a8"),
    ("sky", "#4fc3f7"), ("blue", "#2f6fe0"), ("purple", "#9b59d0"), ("pink", "#ff6fa8"), ("brown", "#8a5a34"), ("white", "#f4f4f4"),
]


def o(shape, w=6):
    s = dict(shape)
    s["outline"] = [w, INK]
    return s


def swatch(color):
    blob = [[64 + 46 * math.cos(a) * (1 + 0.08 * math.sin(5 * a)), 64 - 46 * math.sin(a) * (1 + 0.08 * math.sin(5 * a))] for a in (2 * math.pi * k / 40 for k in range(40))]
    return [o({"poly": blob, "fill": color}), {"ellipse": [48, 46, 14, 8], "fill": "#ffffff70", "rotate": 30}]


def flower(c):
    petals = [{"circle": [c + 30 * math.cos(math.radians(72 * k + 90)), c - 30 * math.sin(math.radians(72 * k + 90)), 24], "fill": PINK, "outline": [5, INK]} for k in range(5)]
    return petals + [o({"circle": [c, c, 20], "fill": YELLOW}, 5)]


def flame(c):
    return [o({"poly": [[c, 8], [c + 30, 50], [c + 40, 90], [c + 22, 116], [c - 22, 116], [c - 40, 90], [c - 30, 56], [c - 14, 70]], "fill": ORANGE}),
            {"poly": [[c, 50], [c + 18, 86], [c + 10, 110], [c - 10, 110], [c - 18, 88]], "fill": YELLOW}]


def bolt_shape(c):
    return [o({"poly": [[c + 10, 6], [c - 34, 70], [c - 4, 70], [c - 14, 122], [c + 34, 52], [c + 4, 52]], "fill": YELLOW})]


def smiley(c):
    return [o({"circle": [c, c, 54], "fill": YELLOW}), {"circle": [c - 18, c - 14, 8], "fill": INK}, {"circle": [c + 18, c - 14, 8], "fill": INK},
            {"arc": [c, c + 2, 30, 200, 340], "width": 8, "color": INK}]


def paw(c):
    toes = [{"ellipse": [c + dx, c + dy, 12, 15], "fill": BROWN, "outline": [4, INK]} for dx, dy in ((-32, -22), (-12, -42), (12, -42), (32, -22))]
    return toes + [o({"ellipse": [c, c + 18, 30, 26], "fill": BROWN}, 5)]


def moon(c):
    """A crescent: the part of one disc outside another."""
    ox, oy, r1 = c - 6, c, 50
    ix, iy, r2 = c + 20, c - 12, 42
    d = math.hypot(ix - ox, iy - oy)
    a = (r1 * r1 - r2 * r2 + d * d) / (2 * d)
    base = math.atan2(-(iy - oy), ix - ox)  # direction to the inner disc, counter-clockwise on screen
    half = math.acos(a / r1)
    pts = []
    for k in range(41):  # outer rim, the long way round
        t = base + half + (2 * math.pi - 2 * half) * k / 40
        pts.append([ox + r1 * math.cos(t), oy - r1 * math.sin(t)])
    p0 = pts[-1]
    b2 = math.atan2(-(p0[1] - iy), p0[0] - ix)
    p1 = pts[0]
    b1 = math.atan2(-(p1[1] - iy), p1[0] - ix)
    if b1 > b2:
        b1 -= 2 * math.pi
    for k in range(1, 40):  # back along the inner rim
        t = b2 - (b2 - b1) * k / 40
        pts.append([ix + r2 * math.cos(t), iy - r2 * math.sin(t)])
    return [o({"poly": pts, "fill": "#ffe680"}, 5)]


def rainbow(c):
    out = []
    for k, col in enumerate((RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE)):
        out.append({"arc": [c, c + 30, 54 - k * 8, 0, 180], "width": 9, "color": col})
    return out + [{"circle": [c - 48, c + 34, 14], "fill": WHITE}, {"circle": [c + 48, c + 34, 14], "fill": WHITE}]


def dots(c):
    out = []
    for k, col in enumerate((RED, BLUE, GREEN, YELLOW, PINK, PURPLE, ORANGE)):
        a = 2 * math.pi * k / 7
        out.append(o({"circle": [c + 38 * math.cos(a), c - 38 * math.sin(a), 14], "fill": col}, 4))
    return out + [o({"circle": [c, c, 16], "fill": WHITE}, 4)]


C = 64
ORNAMENTS = [
    ("star", [o({"star": [C, C + 4, 58, 26, 5], "fill": YELLOW})]),
    ("heart", [o({"heart": [C, C + 4, 56], "fill": RED})]),
    ("flower", flower(C)),
    ("flame", flame(C)),
    ("lightning", bolt_shape(C)),
    ("smiley", smiley(C)),
    ("paw", paw(C)),
    ("moon", moon(C)),
    ("rainbow", rainbow(C)),
    ("dots", dots(C)),
]


def brush():
    return [o({"rect": [50, 10, 20, 120], "radius": 8, "fill": "#c98a4a"}), o({"rect": [42, 120, 36, 34], "radius": 6, "fill": "#b8c2cc"}),
            o({"poly": [[42, 152], [78, 152], [74, 190], [60, 214], [46, 190]], "fill": "#f2d16b"})]


def studio():
    out = [{"rect": [0, 0, 1800, 1000], "fill": {"linear": [0, 0, 0, 1000], "stops": [[0, "#fff1d6"], [1, "#ffe0b0"]]}}]
    for i, (x, y, col) in enumerate(((200, 200, RED), (520, 120, BLUE), (1300, 180, GREEN), (1600, 300, PURPLE), (900, 90, YELLOW), (1500, 620, PINK), (260, 600, ORANGE))):
        out.append({"poly": [[x + 60 * math.cos(a) * (1 + 0.25 * math.sin(7 * a + i)), y - 60 * math.sin(a) * (1 + 0.25 * math.sin(7 * a + i))] for a in (2 * math.pi * k / 48 for k in range(48))],
                    "fill": col + "50"})
    out += [{"rect": [0, 760, 1800, 240], "fill": "#e8c08a"}, {"rect": [0, 756, 1800, 10], "fill": "#c89a64"}]
    for x in range(0, 1800, 150):
        out.append({"rect": [x, 766, 6, 234], "fill": "#d8ac74"})
    return out


ASSETS = [
    sprite("Decor/Background", (1800, 1000), studio(), "decor level background: a sunny paint studio with colour splashes"),
    sprite("Decor/Panel", (200, 200), [o({"rect": [6, 6, 188, 188], "radius": 50, "fill": "#fff8e1"}, 8), {"rect": [30, 24, 140, 14], "radius": 7, "fill": "#ffffff"}],
           "decor panel background, nine-slice (border 60 px) so it can open to any height", border=[60, 60, 60, 60]),
    sprite("Decor/ArrowUp", (120, 90), [o({"poly": arrow_poly(60, 45, 90, 90), "fill": ORANGE})], "panel scroll arrow, up"),
    sprite("Decor/ArrowDown", (120, 90), [o({"poly": arrow_poly(60, 45, 90, 270), "fill": ORANGE})], "panel scroll arrow, down"),
    sprite("Decor/Choise", (150, 150), [{"rect": [8, 8, 134, 134], "radius": 34, "outline": [12, YELLOW]}, {"rect": [8, 8, 134, 134], "radius": 34, "outline": [3, INK]},
                                       o({"circle": [122, 122, 22], "fill": GREEN}, 4), {"line": [[110, 122], [119, 131], [134, 112]], "width": 7, "color": WHITE}],
           "selection marker framing the current choice, with a green tick"),
    sprite("Decor/ChoiceButton", (130, 130), [{"circle": [65, 69, 58], "fill": "#c8b890"}, o({"circle": [65, 65, 57], "fill": "#fffdf5"})],
           "round plate behind a choice (rim, colour or ornament)"),
    sprite("Decor/Swatch", (128, 128), swatch(WHITE), "paint swatch in white, to be tinted with any palette colour"),
    sprite("Decor/Brush", (120, 220), brush(), "paint brush the child drags; the tip is at the bottom", pivot=[0.5, 0.05]),
    sprite("Decor/BrushBlob", (120, 220), [{"poly": [[44, 160], [76, 160], [72, 192], [60, 212], [48, 192]], "fill": WHITE}],
           "paint on the brush's bristles, white to be tinted; same canvas as Brush", pivot=[0.5, 0.05]),
    sprite("Decor/BrushTip", (64, 64), [{"circle": [32, 32, 30], "fill": {"radial": [32, 32, 30], "stops": [[0, "#ffffffff"], [0.7, "#ffffffe0"], [1, "#ffffff00"]]}}],
           "soft round brush tip (white), the stroke stamp"),
] + [
    sprite("Decor/Swatch_%d" % i, (128, 128), swatch(col), "palette colour %d: %s %s" % (i, name, col)) for i, (name, col) in enumerate(PALETTE)
] + [
    sprite("Decor/Ornament_%d" % i, (128, 128), shapes, "sticker ornament %d: %s" % (i, name)) for i, (name, shapes) in enumerate(ORNAMENTS)
]

NOTES = [
    "### Palette\n\nThe paint panel's colours (the brush's `mc_color`, by index) as drawn on the swatches:\n\n| Index | Name | Colour |\n|---|---|---|\n"
    + "\n".join("| %d | %s | %s |" % (i, name, col) for i, (name, col) in enumerate(PALETTE))
]
