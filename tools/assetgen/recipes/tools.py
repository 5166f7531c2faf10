"""The repair tools, their moving parts, and one tool-bar button per
E_Instrument value (Repair/Buttons/<name>)."""

import math

from assetgen.draw import outline_path
from assetgen.raster import shade
from .common import BLUE, BROWN, DARK, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, STEEL, WHITE, YELLOW, gear_shape, sprite

T = "Repair/Tools/"


def mirror(shapes, width):
    """The shapes flipped left to right on a canvas `width` pixels wide."""
    return [{"group": shapes, "scale": [-1, 1], "pivot": [width / 2, 0]}]


def o(shape, w=5):
    s = dict(shape)
    s["outline"] = [w, INK]
    return s


# ---------------------------------------------------------------- shapes
# Each function draws the part on its own canvas; the full tools reuse them.


def hammer_handle():
    return [o({"rect": [78, 50, 26, 150], "radius": 10, "fill": "#c98a4a"}), {"rect": [84, 150, 14, 44], "radius": 6, "fill": "#8a5a34"}]


def hammer_head():
    return [o({"rect": [20, 10, 140, 58], "radius": 10, "fill": "#8d97a3"}, 6), o({"rect": [10, 16, 26, 46], "radius": 6, "fill": "#b8c2cc"}),
            {"rect": [40, 16, 110, 12], "radius": 5, "fill": "#ffffff50"}]


def sponge():
    holes = [{"ellipse": [x, y, r, r * 0.8], "fill": "#d9a600"} for x, y, r in ((40, 62, 8), (74, 80, 6), (104, 60, 9), (126, 86, 6), (58, 92, 5), (92, 96, 7))]
    return [o({"rect": [14, 36, 132, 70], "radius": 18, "fill": "#ffd23f"}, 6)] + holes + [o({"rect": [14, 20, 132, 28], "radius": 12, "fill": "#4cbb47"}, 6)]


def rag():
    return [o({"poly": [[14, 40], [60, 22], [110, 34], [146, 20], [138, 70], [148, 100], [96, 92], [50, 104], [12, 92], [22, 66]], "fill": "#6fb6ff"}, 6),
            {"line": [[30, 50], [130, 38]], "width": 6, "color": "#ffffff90"}, {"line": [[28, 80], [132, 76]], "width": 6, "color": "#ffffff90"},
            {"line": [[40, 66], [120, 58]], "width": 4, "color": "#3d7fe0"}]


def welder():
    return [o({"rect": [20, 80, 90, 34], "radius": 14, "fill": "#3d3d48"}, 6),
            o({"poly": [[104, 84], [170, 62], [178, 74], [112, 108]], "fill": "#b8c2cc"}),
            o({"rect": [168, 56, 20, 22], "radius": 5, "fill": ORANGE, "rotate": 20}),
            o({"rect": [40, 70, 16, 14], "radius": 3, "fill": RED}),
            {"line": [[22, 100], [6, 130]], "width": 10, "color": INK}]


def pump_body():
    return [o({"rect": [40, 60, 60, 170], "radius": 16, "fill": RED}, 6), {"rect": [48, 70, 12, 150], "radius": 6, "fill": "#ffffff50"},
            o({"rect": [20, 222, 100, 22], "radius": 8, "fill": DARK}, 6), {"line": [[100, 200], [130, 214], [140, 240]], "width": 10, "color": INK}]


def pump_handle():
    return [o({"rect": [55, 30, 14, 110], "fill": STEEL}), o({"rect": [12, 16, 100, 24], "radius": 12, "fill": "#3d3d48"}, 6)]


def gauge(size, face="#fffdf0", marks=7, red_end=False):
    c = size / 2
    r = size * 0.44
    out = [o({"circle": [c, c, r], "fill": face}, 5)]
    for k in range(marks):
        a = math.radians(180 - 180 * k / (marks - 1))
        out.append({"line": [[c + r * 0.72 * math.cos(a), c - r * 0.72 * math.sin(a)], [c + r * 0.88 * math.cos(a), c - r * 0.88 * math.sin(a)]],
                    "width": 3, "color": RED if red_end and k == marks - 1 else INK})
    out.append({"circle": [c, c, r * 0.12], "fill": INK})
    return out


def needle_arrow(length, width, color=RED):
    """A gauge needle lying along +x from its pivot at the left end."""
    return [o({"poly": [[width, width / 2 - width * 0.45], [length, width / 2], [width, width / 2 + width * 0.45]], "fill": color}, 3),
            o({"circle": [width, width / 2, width * 0.45], "fill": INK}, 2)]


def gas_nozzle():
    return [o({"poly": [[20, 40], [110, 40], [120, 60], [120, 96], [90, 96], [80, 60], [40, 60], [30, 120], [14, 120]], "fill": GREEN}, 6),
            o({"rect": [112, 44, 60, 16], "radius": 6, "fill": "#b8c2cc", "rotate": -14}),
            o({"rect": [48, 60, 32, 8], "fill": "#3d3d48"}), {"line": [[24, 116], [10, 136]], "width": 10, "color": INK}]


def spray_can():
    return [o({"rect": [22, 40, 56, 130], "radius": 10, "fill": "#dfe6ee"}, 6), o({"rect": [30, 18, 40, 26], "radius": 6, "fill": "#8d97a3"}),
            o({"rect": [40, 6, 20, 14], "radius": 3, "fill": DARK}), {"rect": [30, 48, 10, 112], "radius": 5, "fill": "#ffffff80"}]


def spray_band():
    return [{"rect": [24, 80, 52, 56], "fill": WHITE}]


def forceps_jaw(flip):
    pts = [[8, 10], [30, 10], [26, 150], [22, 196], [16, 196], [12, 150]]
    if flip:
        pts = [[40 - x, y] for x, y in pts]
    return [o({"poly": pts, "fill": STEEL}, 5), o({"circle": [20, 18, 8], "fill": DARK}, 3)]


def trash_can():
    return [o({"poly": [[18, 40], [122, 40], [110, 150], [30, 150]], "fill": GREEN}, 6),
            o({"rect": [10, 26, 120, 20], "radius": 8, "fill": shade(GREEN, -0.2)}, 6), o({"rect": [54, 12, 32, 16], "radius": 6, "fill": shade(GREEN, -0.2)}),
            {"line": [[50, 60], [54, 136]], "width": 6, "color": "#ffffff60"}, {"line": [[90, 60], [86, 136]], "width": 6, "color": "#ffffff60"}]


PATCH_OUTLINES = [
    {"rect": [12, 12, 96, 76], "radius": 16},
    {"circle": [60, 50, 42]},
    {"poly": [[60, 6], [106, 30], [110, 76], [60, 96], [12, 76], [14, 28]]},
]


def patch(i):
    g = dict(PATCH_OUTLINES[i])
    inner = dict(g)
    out = [dict(g, fill=WHITE, outline=[6, INK])]
    # stitches around the edge
    pts = outline_path(inner)
    cx = sum(p[0] for p in pts) / len(pts)
    cy = sum(p[1] for p in pts) / len(pts)
    for k in range(0, len(pts), max(1, len(pts) // 14)):
        x, y = pts[k]
        x, y = cx + (x - cx) * 0.8, cy + (y - cy) * 0.8
        out.append({"circle": [x, y, 3], "fill": "#00000040"})
    return out


def needle():
    return [o({"poly": [[10, 30], [150, 24], [170, 30], [150, 36]], "fill": STEEL}, 4), {"ellipse": [140, 30, 8, 3], "fill": WHITE},
            {"line": [[146, 30], [160, 44], [178, 40]], "width": 4, "color": RED}]


def sealant_gun():
    return [o({"rect": [60, 40, 120, 36], "radius": 10, "fill": "#dfe6ee"}, 6), o({"rect": [66, 46, 100, 24], "radius": 8, "fill": YELLOW}, 3),
            o({"poly": [[60, 76], [84, 76], [74, 150], [50, 150]], "fill": BLUE}, 6), o({"poly": [[84, 80], [104, 80], [92, 130], [80, 128]], "fill": "#3d3d48"})]


def sealant_piston():
    return [o({"rect": [40, 22, 150, 8], "fill": STEEL}, 3), o({"rect": [10, 10, 30, 32], "radius": 6, "fill": DARK})]


def sealant_pen():
    return [o({"poly": [[4, 14], [60, 24], [60, 30], [4, 40]], "fill": WHITE}, 4)]


def oil_can():
    return [o({"poly": [[30, 60], [110, 60], [120, 150], [20, 150]], "fill": "#f2b33d"}, 6),
            o({"poly": [[110, 76], [176, 30], [184, 40], [116, 100]], "fill": "#8d97a3"}, 5),
            o({"rect": [54, 40, 32, 24], "radius": 6, "fill": RED}), o({"arc": [70, 60, 36, 20, 160], "width": 8, "color": INK})]


def oil_window():
    return [{"rect": [42, 90, 56, 44], "radius": 8, "fill": WHITE}]


def hose():
    return [o({"rect": [40, 50, 100, 34], "radius": 12, "fill": BLUE}, 6), o({"poly": [[136, 56], [176, 50], [176, 84], [136, 78]], "fill": "#8d97a3"}, 5),
            o({"rect": [56, 80, 28, 50], "radius": 8, "fill": shade(BLUE, -0.2)}), {"line": [[44, 70], [14, 110], [20, 150]], "width": 12, "color": INK},
            {"line": [[44, 70], [14, 110], [20, 150]], "width": 6, "color": GREEN}]


def water_jet():
    return [{"poly": [[0, 24], [180, 6], [200, 30], [180, 54], [0, 36]], "fill": "#8fd4ffcc"}, {"line": [[10, 30], [190, 30]], "width": 6, "color": "#ffffffb0"},
            {"circle": [188, 16, 6], "fill": "#8fd4ffcc"}, {"circle": [196, 46, 5], "fill": "#8fd4ffcc"}]


def brush():
    bristles = [{"rect": [24 + k * 14, 76, 8, 36], "radius": 3, "fill": "#f2d16b", "outline": [2, INK]} for k in range(8)]
    return bristles + [o({"rect": [16, 50, 128, 32], "radius": 10, "fill": "#c98a4a"}, 6), o({"rect": [60, 20, 40, 34], "radius": 10, "fill": RED})]


def wrench():
    return [o({"rect": [50, 26, 130, 20], "radius": 10, "fill": STEEL}, 5),
            o({"circle": [40, 36, 28], "fill": STEEL, "holes": [{"poly": [[30, 8], [54, 8], [54, 40], [30, 40]]}]}, 5),
            o({"ring": [178, 36, 22, 11], "fill": STEEL}, 5)]


def bolt():
    hexa = [[30 + 24 * math.cos(math.radians(60 * k + 30)), 30 - 24 * math.sin(math.radians(60 * k + 30))] for k in range(6)]
    return [o({"poly": hexa, "fill": "#b8c2cc"}, 5), {"circle": [30, 30, 12], "fill": "#8d97a3"}, {"line": [[22, 30], [38, 30]], "width": 5, "color": INK}]


GEAR_COLORS = [ORANGE, BLUE, GREEN, PURPLE]
GEAR_SIZES = [(60, 10), (48, 8), (56, 9), (42, 7)]


def gear(i):
    r, teeth = GEAR_SIZES[i]
    c = r + 16
    return gear_shape(c, c, r, teeth, GEAR_COLORS[i], hole=r * 0.28, tooth=r * 0.22) + [{"circle": [c, c, r * 0.6], "outline": [4, "#00000030"]}]


def axle():
    return [o({"circle": [40, 40, 30], "fill": "#8d97a3"}, 5), o({"circle": [40, 40, 12], "fill": DARK}, 4)]


def fan():
    out = []
    for k in range(5):
        out.append(o({"ellipse": [100, 56, 22, 44], "fill": "#8fb8d8", "rotate": 72 * k, "pivot": [100, 100]}, 5))
    return [o({"circle": [100, 100, 92], "fill": "#3d3d48"}, 6)] + out + [o({"circle": [100, 100, 20], "fill": STEEL}, 5)]


def spring():
    pts = []
    for k in range(13):
        pts.append([30 if k % 2 == 0 else 90, 20 + k * 14])
    return [o({"rect": [20, 8, 80, 16], "radius": 6, "fill": DARK}), {"line": pts, "width": 16, "color": INK}, {"line": pts, "width": 9, "color": RED},
            o({"rect": [20, 192, 80, 16], "radius": 6, "fill": DARK})]


def shock():
    return [o({"rect": [44, 10, 32, 90], "radius": 8, "fill": YELLOW}), o({"rect": [52, 96, 16, 90], "fill": STEEL}),
            o({"ring": [60, 194, 14, 6], "fill": DARK}), o({"ring": [60, 14, 14, 6], "fill": DARK})]


def control_arm():
    return [o({"poly": [[20, 40], [180, 30], [190, 60], [30, 90]], "fill": "#6a7480"}, 6), o({"ring": [24, 64, 18, 8], "fill": DARK}, 4),
            o({"ring": [184, 46, 16, 7], "fill": DARK}, 4), {"line": [[50, 62], [160, 50]], "width": 6, "color": "#ffffff40"}]


def hub():
    holes = [{"circle": [70 + 30 * math.cos(math.radians(72 * k)), 70 - 30 * math.sin(math.radians(72 * k)), 7], "fill": DARK} for k in range(5)]
    return [o({"circle": [70, 70, 60], "fill": "#8d97a3"}, 6), o({"circle": [70, 70, 22], "fill": STEEL}, 5)] + holes


STEERING_COLORS = ["#3d3d48", "#8a5a34", RED, BLUE]


def steering_wheel(i):
    col = STEERING_COLORS[i]
    spokes = [(90, 270), (30, 150, 270), (0, 180), (45, 135, 270)][i]
    out = [o({"ring": [90, 90, 82, 62], "fill": col}, 6), {"arc": [90, 90, 72, 40, 140], "width": 6, "color": "#ffffff40"}]
    for a in spokes:
        r = math.radians(a)
        out.append({"line": [[90, 90], [90 + 66 * math.cos(r), 90 - 66 * math.sin(r)]], "width": 20, "color": INK})
        out.append({"line": [[90, 90], [90 + 66 * math.cos(r), 90 - 66 * math.sin(r)]], "width": 12, "color": col})
    out.append(o({"circle": [90, 90, 22], "fill": shade(col, 0.3)}))
    out.append({"star": [90, 91, 12, 5, 5], "fill": YELLOW})
    return out


def ignition_key():
    return [o({"rect": [10, 20, 60, 50], "radius": 20, "fill": RED}, 6), {"circle": [28, 45, 8], "fill": WHITE, "outline": [3, INK]},
            o({"rect": [66, 36, 80, 18], "fill": STEEL}), o({"poly": [[110, 54], [120, 64], [130, 54], [140, 64], [146, 54]], "fill": STEEL}, 3)]


def key_work():
    return [o({"rect": [10, 10, 60, 60], "radius": 30, "fill": "#3d3d48"}, 5), o({"rect": [32, 14, 16, 52], "radius": 6, "fill": STEEL}, 4)]


def instrument_panel():
    return [o({"rect": [10, 10, 240, 140], "radius": 40, "fill": "#2f3440"}, 6), {"group": gauge(120, "#e8f6ff", 9, True), "translate": [70, 20]},
            {"circle": [38, 110, 10], "fill": GREEN}, {"circle": [222, 110, 10], "fill": ORANGE}]


def scanner():
    return [o({"rect": [20, 20, 160, 150], "radius": 26, "fill": "#5c6bc0"}, 6), o({"rect": [40, 40, 120, 96], "radius": 14, "fill": "#b8f5c8"}, 5),
            {"line": [[52, 100], [72, 100], [82, 70], [96, 120], [108, 88], [148, 88]], "width": 5, "color": GREEN},
            o({"rect": [80, 166, 40, 60], "radius": 10, "fill": "#3d3d48"}, 6), {"circle": [150, 152, 7], "fill": RED}]


def bulb(color, glass, lit=False):
    out = []
    if lit:
        out.append({"circle": [50, 46, 48], "fill": {"radial": [50, 46, 48], "stops": [[0, "#fff6a0ff"], [1, "#fff6a000"]]}})
    out += [o({"circle": [50, 46, 32], "fill": glass}, 5), o({"rect": [34, 74, 32, 30], "radius": 4, "fill": color}, 5),
            {"line": [[36, 84], [64, 84]], "width": 3, "color": INK}, {"line": [[36, 94], [64, 94]], "width": 3, "color": INK},
            {"line": [[42, 52], [50, 38], [58, 52]], "width": 4, "color": "#8a6a2a"}, {"ellipse": [38, 36, 6, 10], "fill": "#ffffff90", "rotate": 30}]
    return out


WIRE_COLORS = [RED, BLUE, YELLOW]


def wire_end(color, flip=False):
    pts = [[0, 40], [60, 30], [110, 42]]
    if flip:
        pts = [[140 - x, y] for x, y in pts]
    tip = pts[-1]
    return [{"line": pts, "width": 20, "color": INK}, {"line": pts, "width": 12, "color": color},
            o({"circle": [tip[0], tip[1], 10], "fill": "#e39a4a"}, 4)]


def wire_done(color):
    pts = [[0, 40], [70, 28], [140, 40], [210, 30], [280, 40]]
    return [{"line": pts, "width": 20, "color": INK}, {"line": pts, "width": 12, "color": color}, o({"rect": [126, 26, 30, 26], "radius": 6, "fill": "#e39a4a"}, 4)]


def tool_button(name, shapes, size, color):
    """A tool-bar button: a white plate with the tool drawn to fit."""
    w, h = size
    k = 118 / max(w, h)
    return sprite("Repair/Buttons/" + name, (160, 160), [
        {"circle": [80, 85, 72], "fill": shade(color, -0.4)},
        {"circle": [80, 80, 70], "fill": {"linear": [0, 10, 0, 150], "stops": [[0, shade(color, 0.7)], [1, shade(color, 0.35)]]}, "outline": [6, INK]},
        {"group": shapes, "translate": [80 - w * k / 2, 80 - h * k / 2], "scale": k},
    ], "tool-bar button of %s" % name)


PARTS = [
    # path, size, shapes, description, extra sidecar keys
    ("Hammer", (200, 200), [{"group": hammer_handle()}, {"group": hammer_head(), "translate": [10, 10]}], "hammer, whole (handle and head)", {}),
    ("HammerHandle", (200, 200), hammer_handle(), "hammer handle; same canvas as Hammer", {}),
    ("HammerHead", (180, 80), hammer_head(), "hammer head, scaled by each blow; sits at the top of the handle", {}),
    ("Sponge", (160, 120), sponge(), "sponge: yellow with a green scrub side", {}),
    ("Rag", (160, 120), rag(), "rag: blue striped cloth", {}),
    ("Welding", (200, 140), welder(), "welding torch (welder) with its hose", {}),
    ("Pump", (150, 260), [{"group": pump_body()}, {"group": pump_handle(), "translate": [8, 24]}, {"group": gauge(60), "translate": [70, 120]}], "tyre pump, whole", {}),
    ("PumpBody", (150, 260), pump_body(), "tyre pump body without handle", {}),
    ("PumpHandle", (124, 150), pump_handle(), "tyre pump handle (moves up and down)", {"pivot": [0.5, 0.1]}),
    ("PumpGauge", (60, 60), gauge(60), "pressure gauge face of the pump", {}),
    ("PumpArrow", (40, 10), needle_arrow(40, 10), "pressure gauge needle; pivot at its left end", {"pivot": [0.1, 0.5]}),
    ("Air", (60, 60), [{"circle": [30, 30, 26], "fill": "#e8f6ffd0"}, {"circle": [22, 22, 8], "fill": WHITE}], "air puff from the pump (scaled in and out)", {}),
    ("Gas", (180, 140), gas_nozzle(), "fuel nozzle", {}),
    ("GasPetrol", (40, 90), [{"poly": [[12, 0], [28, 0], [34, 60], [20, 88], [6, 60]], "fill": "#ffb02ecc"}, {"line": [[18, 6], [16, 60]], "width": 4, "color": "#ffffff90"}],
     "petrol stream from the nozzle; pivot at its top", {"pivot": [0.5, 1.0]}),
    ("GasGauge", (140, 90), [o({"pie": [70, 80, 64, 0, 180], "fill": "#fffdf0"}, 5), {"text": "E", "at": [24, 56], "px": 3, "fill": RED},
                             {"text": "F", "at": [104, 56], "px": 3, "fill": GREEN}, {"circle": [70, 80, 8], "fill": INK}],
     "fuel gauge of the nozzle tool: half dial E to F; the needle turns about its bottom centre", {"pivot": [0.5, 0.11]}),
    ("GasArrow", (60, 12), needle_arrow(60, 12), "fuel gauge needle; pivot at its left end", {"pivot": [0.1, 0.5]}),
    ("Spray", (100, 180), spray_can(), "spray can (grey); its colour band is SprayColor", {}),
    ("SprayColor", (100, 180), spray_band(), "spray can colour band, white to be tinted; same canvas as Spray", {}),
    ("Forceps", (80, 200), [{"group": forceps_jaw(False)}, {"group": forceps_jaw(True), "translate": [20, 0]}], "forceps, both jaws", {}),
    ("Forceps_0", (40, 200), forceps_jaw(False), "forceps jaw 0; pivot at the hinge", {"pivot": [0.5, 0.91]}),
    ("Forceps_1", (40, 200), forceps_jaw(True), "forceps jaw 1; pivot at the hinge", {"pivot": [0.5, 0.91]}),
    ("TrashCan", (140, 160), trash_can(), "green trash can for the forceps' mud", {}),
    ("Needle", (180, 60), needle(), "sewing needle with red thread", {}),
    ("Thread", (64, 12), [{"rect": [0, 2, 64, 8], "radius": 4, "fill": RED}, {"line": [[4, 5], [60, 5]], "width": 2, "color": "#ffffff80"}],
     "one stitch of red thread, drawn at a set width (nine-slice)", {"border": [6, 0, 6, 0]}),
    ("Sealant", (200, 160), mirror([{"group": sealant_gun()}, {"group": sealant_piston(), "translate": [20, 30]}, {"group": sealant_pen(), "translate": [170, 30]}], 200),
     "sealant gun, whole, nozzle to the left", {}),
    ("SealantGun", (200, 160), mirror(sealant_gun(), 200), "sealant gun body and grip, nozzle to the left", {}),
    ("SealantPiston", (200, 52), mirror(sealant_piston(), 200), "sealant gun piston rod, handle at the right", {}),
    ("SealantPen", (64, 54), mirror(sealant_pen(), 64), "sealant gun nozzle pointing left; pivot at its base", {"pivot": [0.95, 0.5]}),
    ("SealantStream", (80, 24), [{"rect": [0, 4, 80, 16], "radius": 8, "fill": "#f4f4f4"}, {"line": [[6, 9], [74, 9]], "width": 3, "color": "#ffffff"}],
     "sealant stream, running left from its pivot at the right end", {"pivot": [1.0, 0.5]}),
    ("Oil", (200, 160), mirror(oil_can(), 200), "oil can with a long spout to the left", {}),
    ("OilColor", (200, 160), mirror(oil_window(), 200), "oil seen through the can's window, white to be tinted; same canvas as Oil", {}),
    ("OilCap", (80, 60), [o({"rect": [10, 18, 60, 34], "radius": 10, "fill": WHITE}, 5), o({"rect": [24, 6, 32, 16], "radius": 5, "fill": WHITE}, 4)],
     "oil filler cap, white to be tinted with the oil colour", {}),
    ("OilGauge", (110, 110), gauge(110, "#fff7e0", 5, True), "oil level gauge face", {}),
    ("OilArrow", (50, 10), needle_arrow(50, 10, INK), "oil gauge needle; pivot at its left end", {"pivot": [0.1, 0.5]}),
    ("Washing", (190, 160), hose(), "water hose with spray nozzle", {}),
    ("Water", (210, 60), water_jet(), "water jet from the hose; pivot at its left end", {"pivot": [0.0, 0.5]}),
    ("Brush", (160, 120), brush(), "scrubbing brush", {}),
    ("Key", (210, 72), wrench(), "wrench that tightens the bolts", {}),
    ("Bolt", (60, 60), bolt(), "bolt head", {}),
    ("Axle", (80, 80), axle(), "empty gearbox axle", {}),
    ("Fan", (200, 200), fan(), "radiator fan (turns)", {}),
    ("Suspension_0", (120, 216), spring(), "suspension part 0: coil spring", {}),
    ("Suspension_1", (120, 216), shock(), "suspension part 1: shock absorber", {}),
    ("Suspension_2", (210, 110), control_arm(), "suspension part 2: control arm", {}),
    ("Suspension_3", (140, 140), hub(), "suspension part 3: wheel hub", {}),
    ("IgnitionKey", (160, 90), ignition_key(), "ignition key (second stage of the steering wheel tool)", {}),
    ("KeyWork", (80, 80), key_work(), "the turning part of the ignition key", {}),
    ("Panel", (260, 160), instrument_panel(), "instrument panel that pops up for the key", {}),
    ("PanelArrow", (50, 10), needle_arrow(50, 10), "instrument panel needle; pivot at its left end", {"pivot": [0.1, 0.5]}),
    ("Rengen", (200, 230), scanner(), "X-ray scanner with its screen window", {}),
    ("RengenGlow", (200, 230), [{"rect": [34, 34, 132, 108], "radius": 18, "fill": "#7dff9a70"}], "scanner glow over its window; same canvas as Rengen", {}),
    ("LampOff", (80, 80), [o({"circle": [40, 40, 30], "fill": "#6a6a74"}, 6), {"circle": [32, 32, 8], "fill": "#ffffff30"}], "panel lamp, off", {}),
    ("LampOn", (80, 80), [{"circle": [40, 40, 38], "fill": "#fff6a080"}, o({"circle": [40, 40, 30], "fill": "#ffe14d"}, 6), {"circle": [32, 32, 8], "fill": WHITE}], "panel lamp, on", {}),
    ("LampWire", (64, 16), [{"rect": [0, 3, 64, 10], "radius": 5, "fill": WHITE}], "lamp panel wire, white to be tinted (nine-slice)", {"border": [6, 0, 6, 0]}),
    ("Fixture_Whole", (160, 90), [o({"rect": [20, 6, 120, 20], "radius": 6, "fill": STEEL}), o({"pie": [80, 26, 56, 180, 360], "fill": "#fff6c0"}, 5),
                                  {"ellipse": [80, 52, 30, 10], "fill": "#ffffffa0"}], "interior light fitting, whole", {}),
    ("Fixture_Broken", (160, 90), [o({"rect": [20, 6, 120, 20], "radius": 6, "fill": STEEL}), o({"pie": [80, 26, 56, 180, 360], "fill": "#5a5a64"}, 5),
                                   {"line": [[60, 30], [74, 52], [66, 62], [82, 80]], "width": 4, "color": "#fff6a0"}, {"line": [[96, 34], [90, 56]], "width": 4, "color": INK}],
     "interior light fitting, broken (dark and cracked)", {}),
    ("Bulb_Old", (100, 110), bulb("#8d97a3", "#6a6a74"), "old burnt-out bulb", {}),
    ("Bulb_New", (100, 110), bulb(STEEL, "#fffbe0"), "new bulb", {}),
    ("Bulb_Lit", (100, 110), bulb(STEEL, "#ffe14d", True), "new bulb, lit", {}),
    ("Socket", (140, 100), [o({"rect": [20, 20, 100, 60], "radius": 12, "fill": "#3d3d48"}, 6), o({"circle": [70, 50, 22], "fill": "#1e1e26"}, 5),
                            {"ring": [70, 50, 16, 12], "fill": "#e39a4a"}], "bulb socket of the close-up", {}),
    ("Transmission", (160, 220), [o({"rect": [30, 150, 100, 60], "radius": 20, "fill": "#3d3d48"}, 6), o({"rect": [70, 50, 20, 110], "fill": STEEL}, 5),
                                  o({"circle": [80, 46, 34], "fill": RED}, 6), {"circle": [70, 36, 10], "fill": "#ffffff70"}],
     "transmission part (gear stick) in the interior", {}),
    ("GearKnob", (90, 90), [o({"circle": [45, 45, 36], "fill": RED}, 6), {"circle": [34, 34, 10], "fill": "#ffffff70"}, {"text": "R", "at": [45, 34], "px": 4, "align": "center", "fill": WHITE}],
     "gear knob of the transmission close-up, seen from above", {}),
    ("TransmissionSocket", (100, 100), [{"ring": [50, 50, 44, 32], "fill": WHITE}], "socket outline of the transmission close-up (its alpha blinks)", {}),
]


ASSETS = (
    [sprite(T + name, size, shapes, desc, **extra) for name, size, shapes, desc, extra in PARTS]
    + [sprite(T + "Patch_%d" % i, (120, 100), patch(i), "patch %d: white (tinted with the car colour), fits Hole_%d" % (i, i)) for i in range(3)]
    + [sprite(T + "Gear_%d" % i, ((GEAR_SIZES[i][0] + 16) * 2,) * 2, gear(i), "gear %d for axle %d" % (i, i)) for i in range(4)]
    + [sprite(T + "SteeringWheel_%d" % i, (180, 180), steering_wheel(i), "steering wheel of salon %d" % i) for i in range(4)]
    + [sprite(T + "WireEnd_%d" % i, (140, 80), wire_end(c), "loose wire end of pair %d (%s), pointing right" % (i, n)) for i, (c, n) in enumerate(zip(WIRE_COLORS, ("red", "blue", "yellow")))]
    + [sprite(T + "WireEndLeft_%d" % i, (140, 80), wire_end(c, True), "loose wire end of pair %d, pointing left" % i) for i, c in enumerate(WIRE_COLORS)]
    + [sprite(T + "WireDone_%d" % i, (280, 80), wire_done(c), "joined wire pair %d" % i) for i, c in enumerate(WIRE_COLORS)]
)


_BUTTON_ART = {
    "Hammer": "hammer hammerMotor", "Sponge": "sponge", "Welding": "welding weldingBottom", "Pump": "pump", "Gas": "gas",
    "Spray": "tinting corrosion", "Forceps": "mud", "Patch_0": "pathches", "Needle": "holes", "Rag": "rag",
    "Fixture_Whole": "fixtures", "Sealant": "sealant", "Rengen": "electrician rengen", "SteeringWheel_0": "steeringWheel",
    "Transmission": "transmission", "Oil": "oil", "Washing": "washing", "Brush": "brushMotor mudBottom", "Bolt": "boltMotor boltBottom",
    "Gear_0": "gear", "Suspension_0": "suspension",
}
_BUTTON_COLOR = [BLUE, GREEN, ORANGE, PINK, PURPLE, RED, YELLOW]


def _buttons():
    art = {a["path"][len(T):]: (a["shapes"], a["size"]) for a in ASSETS}
    # the tinted parts get a colour of their own on their buttons
    art["Spray"] = (spray_can() + [{"rect": [24, 80, 52, 56], "fill": RED, "outline": [4, INK]}], (100, 180))
    art["Patch_0"] = ([dict(patch(0)[0], fill=ORANGE)] + patch(0)[1:], (120, 100))
    out = []
    for i, (part, names) in enumerate(_BUTTON_ART.items()):
        shapes, size = art[part]
        for name in names.split():
            out.append(tool_button(name[0].upper() + name[1:], shapes, size, _BUTTON_COLOR[i % len(_BUTTON_COLOR)]))
    return out


ASSETS = ASSETS + _buttons()


# ---------------------------------------------------------------- brush scrubbing


def brush_scrub():
    """The brush's Art object rubs back and forth and tilts with each rub,
    twice a second; the Animator sits on that object."""
    return {
        "defaultState": "Scrub",
        "states": {"Scrub": {"clip": {"length": 0.5, "loop": True, "tracks": [
            {"path": "", "property": "position.x", "keys": [[0, 0], [0.125, 0.025], [0.375, -0.025], [0.5, 0]]},
            {"path": "", "property": "rotation", "keys": [[0, 0], [0.125, -7], [0.375, 7], [0.5, 0]]},
        ]}}},
        "transitions": [],
    }


ASSETS += [
    {"path": T + "BrushScrub", "kind": "json", "ext": ".controller.json", "data": brush_scrub(),
     "desc": "brush animator controller: one looping state that scrubs the brush's art back and forth"},
]
