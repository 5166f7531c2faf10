"""The road trip: two scenery sets of sky, back, centre and front layers
(each layer tiles horizontally: its right edge continues into its left),
clouds and sun, pedals, gauges, pick-ups, flag and the finish screen."""

import math
import random

from assetgen.raster import shade
from .common import BLUE, GREEN, INK, ORANGE, RED, STEEL, WHITE, YELLOW, sprite, tiled
from .ui import coin

TW = 1800  # tile width of every layer


def o(shape, w=6):
    s = dict(shape)
    s["outline"] = [w, INK]
    return s


def hills(y, amp, color, seed, count=4, outline=True):
    """A wavy ridge over the tile whose two ends meet (whole sine periods)."""
    rng = random.Random(seed)
    phases = [rng.random() * 6.28 for _ in range(3)]
    pts = [[0, 600]]
    for k in range(0, 61):
        x = TW * k / 60
        t = 2 * math.pi * x / TW
        h = amp * (0.6 * math.sin(count * t + phases[0]) + 0.3 * math.sin(2 * count * t + phases[1]) + 0.1 * math.sin(5 * count * t + phases[2]))
        pts.append([x, y - h])
    pts.append([TW, 600])
    shapes = [{"poly": pts, "fill": color}]
    if outline:
        # the ridge only: an outline of the whole polygon would draw the tile's edges
        shapes.append({"line": pts[1:-1], "width": 6, "color": INK})
    return {"group": shapes}


def tree(x, base, h, color, rng):
    r = h * 0.32
    return [o({"rect": [x - 10, base - h * 0.45, 20, h * 0.45], "radius": 6, "fill": "#8a5a34"}, 5),
            o({"circle": [x, base - h * 0.62, r], "fill": color}), o({"circle": [x - r * 0.6, base - h * 0.5, r * 0.7], "fill": color}),
            o({"circle": [x + r * 0.6, base - h * 0.5, r * 0.7], "fill": color}), {"circle": [x - r * 0.3, base - h * 0.72, r * 0.3], "fill": "#ffffff40"}]


def cactus(x, base, h):
    col = "#3f9a4a"
    return [o({"rect": [x - 18, base - h, 36, h], "radius": 18, "fill": col}, 5), o({"rect": [x - 58, base - h * 0.7, 24, h * 0.34], "radius": 12, "fill": col}, 5),
            o({"rect": [x - 58, base - h * 0.46, 48, 20], "radius": 10, "fill": col}, 5), o({"rect": [x + 34, base - h * 0.82, 24, h * 0.4], "radius": 12, "fill": col}, 5),
            o({"rect": [x + 10, base - h * 0.48, 48, 20], "radius": 10, "fill": col}, 5), {"rect": [x - 8, base - h + 10, 6, h - 20], "fill": "#ffffff40"}]


def house(x, base, col, roof):
    return [o({"rect": [x, base - 130, 150, 130], "fill": col}), o({"poly": [[x - 16, base - 126], [x + 75, base - 200], [x + 166, base - 126]], "fill": roof}),
            o({"rect": [x + 20, base - 100, 40, 40], "fill": "#9fd8ff"}, 5), o({"rect": [x + 90, base - 80, 40, 80], "fill": "#8a5a34"}, 5)]


def road_tile(ground, verge, dash):
    out = [{"rect": [0, 0, TW, 300], "fill": ground},
           {"rect": [0, 0, TW, 40], "fill": verge}, {"rect": [0, 36, TW, 8], "fill": INK},
           {"rect": [0, 44, TW, 110], "fill": "#5a5f6a"}, {"rect": [0, 150, TW, 8], "fill": INK}]
    for x in range(0, TW, 200):
        out.append({"rect": [x + 40, 94, 110, 14], "radius": 7, "fill": dash})
    rng = random.Random(5)
    for _ in range(30):
        x, y = rng.random() * TW, 180 + rng.random() * 110
        out.append({"ellipse": [x, y, 10 + rng.random() * 16, 5 + rng.random() * 5], "fill": "#00000018"})
    return out


def countryside():
    rng = random.Random(3)
    trees = []
    for k in range(6):
        x = 150 + k * 300 + rng.random() * 60
        trees += tree(x, 400, 240 + rng.random() * 80, ["#3f9a4a", "#56b84a", "#2f8a3e"][k % 3], rng)
    trees += house(700, 400, "#ffd6a0", RED)
    back = [hills(360, 110, "#8fc7a0", 1, 3), hills(440, 70, "#6fb57e", 2, 4)]
    centr = [hills(380, 30, "#5aa85f", 4, 6)] + trees
    return {
        "name": "Countryside",
        "sky": [{"rect": [0, 0, TW, 1000], "fill": {"linear": [0, 0, 0, 1000], "stops": [[0, "#5fb8f0"], [0.7, "#bfe6ff"], [1, "#e8f7ff"]]}}],
        "back": (600, back), "centr": (420, centr), "front": road_tile("#6cbf4f", "#8fd86a", WHITE),
        "desc": ("green countryside", "far blue-green hills", "trees and a farmhouse on a meadow", "grey road with white dashes on grass"),
    }


def desert():
    rng = random.Random(8)
    props = []
    for k in range(4):
        props += cactus(200 + k * 450 + rng.random() * 80, 400, 180 + rng.random() * 70)
    for k in range(5):
        x = 60 + k * 360 + rng.random() * 80
        props.append(o({"poly": [[x, 400], [x + 30, 360], [x + 80, 352], [x + 110, 400]], "fill": "#c98a4a"}, 5))
    mesas = []
    for x, w, h in ((100, 360, 210), (760, 260, 160), (1260, 420, 240)):
        mesas.append(o({"poly": [[x, 600], [x + 40, 600 - h], [x + w - 40, 600 - h], [x + w, 600]], "fill": "#d9825a"}))
        mesas.append({"rect": [x + 44, 600 - h + 30, w - 88, 14], "fill": "#c06a44"})
    back = [hills(470, 40, "#f0c08a", 6, 5, False)] + mesas
    return {
        "name": "Desert",
        "sky": [{"rect": [0, 0, TW, 1000], "fill": {"linear": [0, 0, 0, 1000], "stops": [[0, "#ffb36b"], [0.6, "#ffe0a8"], [1, "#fff4d8"]]}}],
        "back": (600, back), "centr": (420, [hills(385, 25, "#e8b070", 9, 5)] + props), "front": road_tile("#e8c080", "#f4d8a0", YELLOW),
        "desc": ("sunny desert", "red rock mesas on sand dunes", "cacti and rocks on the sand", "grey road with yellow dashes on sand"),
    }


def city():
    rng = random.Random(12)
    far = []
    x = 0
    while x < TW:
        w = 90 + rng.random() * 110
        h = 180 + rng.random() * 260
        far.append({"rect": [x, 600 - h, w - 10, h], "fill": "#9db0cc"})
        x += w
    near = [{"rect": [0, 380, TW, 40], "fill": "#b8c2cc"}]
    x = 20
    cols = ["#f28c6b", "#6bb7f2", "#f2d06b", "#8cd98c", "#c79df2"]
    k = 0
    while x < TW - 200:
        w = 160 + rng.random() * 80
        h = 160 + rng.random() * 160
        near.append(o({"rect": [x, 400 - h, w, h], "fill": cols[k % 5]}))
        for wy in range(int(400 - h + 24), 370, 50):
            for wx in range(int(x + 20), int(x + w - 40), 50):
                near.append(o({"rect": [wx, wy, 26, 30], "fill": "#e8f7ff"}, 4))
        x += w + 60 + rng.random() * 40
        k += 1
    return {
        "name": "City",
        "sky": [{"rect": [0, 0, TW, 1000], "fill": {"linear": [0, 0, 0, 1000], "stops": [[0, "#7ac0f0"], [1, "#e0f2ff"]]}}],
        "back": (600, far), "centr": (420, near), "front": road_tile("#a7adb5", "#c9d2dc", WHITE),
        "desc": ("toy town", "pale city skyline", "colourful houses with windows", "grey road with white dashes by a pavement"),
    }


def scenery_assets(s):
    base = "Road/%s/" % s["name"]
    d = s["desc"]
    bh, back = s["back"]
    ch, centr = s["centr"]
    return [
        sprite(base + "Sky", (TW, 1000), s["sky"], "%s: sky behind everything" % d[0]),
        sprite(base + "Back", (TW, bh), tiled(back, TW), "%s, back layer (tiles): %s" % (d[0], d[1]), pivot=[0.5, 0.0]),
        sprite(base + "Centr", (TW, ch), tiled(centr, TW), "%s, centre layer (tiles): %s" % (d[0], d[2]), pivot=[0.5, 0.0]),
        sprite(base + "Front", (TW, 300), tiled(s["front"], TW), "%s, front layer (tiles): %s; the car drives on the lane at 1/3 from the top" % (d[0], d[3]), pivot=[0.5, 0.0]),
    ]


def cloud(seed):
    rng = random.Random(seed)
    out = []
    for k in range(5):
        x = 60 + k * 50 + rng.random() * 20
        r = 40 + rng.random() * 30 - abs(k - 2) * 8
        out.append({"circle": [x, 110 - r * 0.6, r], "fill": WHITE})
    out.append({"rect": [40, 90, 260, 40], "radius": 20, "fill": WHITE})
    out.append({"rect": [40, 118, 260, 14], "radius": 7, "fill": "#dcecf8"})
    return out


def pedal(color, label, down):
    dy = 10 if down else 0
    c = shade(color, -0.15) if down else color
    out = [{"rect": [20, 30, 140, 200], "radius": 30, "fill": shade(color, -0.5)},
           o({"rect": [20, 20 + dy, 140, 200], "radius": 30, "fill": c}, 7)]
    for k in range(4):
        out.append({"rect": [44, 50 + dy + k * 40, 92, 16], "radius": 8, "fill": shade(c, -0.25)})
    out.append(label(90, 120 + dy))
    return out


def gas_label(x, y):
    return o({"poly": [[x - 24, y - 36], [x + 30, y], [x - 24, y + 36]], "fill": WHITE}, 5)


def brake_label(x, y):
    return o({"rect": [x - 28, y - 14, 56, 28], "radius": 6, "fill": WHITE}, 5)


def dial(size, start, end, marks, colors):
    """A round gauge face; marks go from angle start to end (degrees)."""
    c = size / 2
    r = size * 0.44
    out = [{"circle": [c, c + 6, r + 6], "fill": "#2a254060"}, o({"circle": [c, c, r + 6], "fill": "#3d3d48"}, 7), {"circle": [c, c, r - 6], "fill": "#fffdf0"}]
    n = len(colors)
    for k in range(n):
        a0 = start + (end - start) * k / n
        a1 = start + (end - start) * (k + 1) / n
        out.append({"arc": [c, c, r - 20, min(a0, a1), max(a0, a1)], "width": 14, "color": colors[k]})
    for k in range(marks):
        a = math.radians(start + (end - start) * k / (marks - 1))
        out.append({"line": [[c + (r - 40) * math.cos(a), c - (r - 40) * math.sin(a)], [c + (r - 12) * math.cos(a), c - (r - 12) * math.sin(a)]], "width": 5, "color": INK})
    out.append(o({"circle": [c, c, 14], "fill": "#3d3d48"}, 4))
    return out


def needle(length, pointing_left=False):
    pts = [[0, 10], [length, 6], [length + 8, 10], [length, 14], [0, 10]]
    if pointing_left:
        pts = [[length + 8 - x, y] for x, y in pts]
    return [o({"poly": pts[:-1], "fill": RED}, 3)]


def canister():
    return [o({"rect": [14, 24, 92, 110], "radius": 14, "fill": RED}), o({"rect": [60, 8, 30, 22], "radius": 5, "fill": "#3d3d48"}, 5),
            o({"rect": [20, 14, 40, 18], "radius": 8, "fill": shade(RED, -0.2)}, 5), {"line": [[30, 54], [90, 114]], "width": 8, "color": "#ffffff60"},
            {"line": [[90, 54], [30, 114]], "width": 8, "color": "#ffffff60"}]


def win_panel():
    out = [{"rect": [20, 90, 660, 400], "radius": 60, "fill": "#2a254060"}, o({"rect": [20, 80, 660, 400], "radius": 60, "fill": "#fff8e1"}, 8),
           o({"rect": [60, 220, 580, 90], "radius": 40, "fill": "#ffe9b8"}, 5), o({"rect": [60, 330, 580, 90], "radius": 40, "fill": "#ffe9b8"}, 5),
           o({"rect": [96, 236, 50, 60], "radius": 6, "fill": WHITE}, 4), {"rect": [102, 242, 12, 12], "fill": INK}, {"rect": [126, 242, 12, 12], "fill": INK},
           {"rect": [114, 254, 12, 12], "fill": INK}, {"rect": [102, 266, 12, 12], "fill": INK}, {"rect": [126, 266, 12, 12], "fill": INK},
           o({"circle": [121, 375, 30], "fill": YELLOW}, 5), {"star": [121, 376, 16, 7, 5], "fill": "#fff3b0"}]
    for k, (x, y, r) in enumerate(((200, 90, 62), (350, 60, 80), (500, 90, 62))):
        out.append(o({"star": [x, y, r, r * 0.45, 5], "fill": YELLOW}, 7))
        out.append({"star": [x - r * 0.12, y - r * 0.1, r * 0.35, r * 0.15, 5], "fill": "#fff6c0"})
    return out


def light_rays():
    out = []
    for k in range(12):
        a0 = k * 30
        out.append({"pie": [400, 400, 396, a0, a0 + 15], "fill": "#fff6a060"})
    return out + [{"circle": [400, 400, 160], "fill": {"radial": [400, 400, 160], "stops": [[0, "#fff6a0a0"], [1, "#fff6a000"]]}}]


ASSETS = (
    [a for s in (countryside(), desert(), city()) for a in scenery_assets(s)]
    + [sprite("Road/Cloud_%d" % i, (340, 160), cloud(20 + i), "cloud %d" % i) for i in range(3)]
    + [
        sprite("Road/Sun", (240, 240), [{"circle": [120, 120, 116], "fill": "#fff6a050"}, o({"circle": [120, 120, 78], "fill": "#ffd23f"}, 7),
                                         {"circle": [96, 96, 20], "fill": "#fff6c0"}], "sun with a soft halo"),
        sprite("Road/PedalGas", (180, 240), pedal(GREEN, gas_label, False), "gas pedal, up"),
        sprite("Road/PedalGasDown", (180, 240), pedal(GREEN, gas_label, True), "gas pedal, pressed"),
        sprite("Road/PedalBrake", (180, 240), pedal(RED, brake_label, False), "brake pedal, up"),
        sprite("Road/PedalBrakeDown", (180, 240), pedal(RED, brake_label, True), "brake pedal, pressed"),
        sprite("Road/FuelGauge", (220, 220), dial(220, 180, 0, 5, [RED, YELLOW, GREEN]) + [o({"rect": [92, 140, 36, 40], "radius": 6, "fill": RED}, 4)],
               "fuel gauge: E (red) at the left, F (green) at the right; the needle turns 0 to 180 degrees about the centre"),
        sprite("Road/FuelArrow", (96, 20), needle(80), "fuel gauge needle pointing right (full at rotation 0); pivot at its left end", pivot=[0.0, 0.5]),
        sprite("Road/Speedometer", (220, 220), dial(220, 180, 28, 7, [GREEN, YELLOW, ORANGE, RED]),
               "speedometer: 0 at the left, the scale runs clockwise over the top to full speed at the upper right"),
        sprite("Road/SpeedArrow", (96, 20), needle(80, True), "speedometer needle pointing left (0 at rotation 0); pivot at its right end", pivot=[1.0, 0.5]),
        sprite("Road/Canister", (120, 140), canister(), "fuel can pick-up"),
        coin(80, "coin pick-up standing on the road", "Road/Coin"),
        sprite("Road/Flag", (140, 220), [o({"rect": [20, 10, 14, 206], "radius": 6, "fill": STEEL}, 5), o({"rect": [34, 14, 100, 70], "fill": WHITE}, 5)]
               + [{"rect": [34 + c * 25, 14 + r * 17.5, 25, 17.5], "fill": INK} for r in range(4) for c in range(4) if (r + c) % 2], "start flag on a pole", pivot=[0.14, 0.0]),
        sprite("Road/KmPanel", (260, 90), [o({"rect": [6, 6, 248, 78], "radius": 39, "fill": "#fff8e1"}), o({"rect": [22, 22, 56, 46], "radius": 10, "fill": "#5a5f6a"}, 4),
                                           {"rect": [34, 42, 32, 6], "fill": WHITE}], "distance counter background: a pill with a road sign; the number goes right of it"),
        sprite("Road/WinPanel", (700, 500), win_panel(), "finish screen panel: three stars, a distance row (flag) and a coin row; the numbers go right of the icons"),
        sprite("Road/WinLight", (800, 800), light_rays(), "rotating light rays behind the finish panel"),
    ]
)
