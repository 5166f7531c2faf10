"""Repair level backgrounds (garage, four salon interiors, engine bay,
underbody), the lift, the close-ups of the screen-in-screen tools, and the
faults (named after the fault classes they show)."""

import math
import random

from assetgen.raster import mix, shade
from .common import BLUE, BROWN, DARK, GREEN, GREY, INK, ORANGE, PURPLE, RED, STEEL, WHITE, YELLOW, gear_shape, sprite

BW, BH = 1800, 1000  # a background covers 18 x 10 units: 16:9 and, cropped, 9:16
F = "Repair/Faults/"


def o(shape, w=6):
    s = dict(shape)
    s["outline"] = [w, INK]
    return s


def vgrad(x, y, w, h, top, bottom, **kw):
    return dict({"rect": [x, y, w, h], "fill": {"linear": [0, y, 0, y + h], "stops": [[0, top], [1, bottom]]}}, **kw)


# ---------------------------------------------------------------- garage


def garage_background():
    out = [vgrad(0, 0, BW, 720, "#d7e9f5", "#b3cfe3")]
    # pegboard with tool shadows
    out.append(o({"rect": [120, 110, 470, 330], "radius": 18, "fill": "#e0b98a"}))
    for gx in range(150, 580, 40):
        for gy in range(140, 430, 40):
            out.append({"circle": [gx, gy, 5], "fill": "#b88c5c"})
    out += [
        {"rect": [190, 170, 30, 190], "radius": 12, "fill": "#9b7450"}, {"rect": [160, 160, 90, 40], "radius": 10, "fill": "#9b7450"},
        {"line": [[320, 170], [320, 360]], "width": 24, "color": "#9b7450"}, {"ring": [320, 160, 34, 16], "fill": "#9b7450"},
        {"line": [[450, 180], [450, 300]], "width": 16, "color": "#9b7450"}, {"rect": [430, 300, 40, 80], "radius": 12, "fill": "#9b7450"},
    ]
    # shelf with paint cans
    out.append(o({"rect": [700, 330, 440, 24], "radius": 6, "fill": "#8a5a34"}))
    for i, c in enumerate((RED, BLUE, YELLOW, GREEN, PURPLE)):
        x = 720 + i * 84
        out += [o({"rect": [x, 250, 70, 82], "radius": 8, "fill": c}, 5), {"rect": [x + 6, 270, 58, 24], "fill": "#ffffffa0"}]
    out.append(o({"rect": [700, 180, 440, 24], "radius": 6, "fill": "#8a5a34"}))
    for i in range(3):
        out.append(o({"rect": [730 + i * 140, 120, 110, 62], "radius": 8, "fill": ["#5c6bc0", ORANGE, "#4cbb47"][i]}, 5))
    # window
    out += [o({"rect": [1260, 110, 400, 290], "radius": 16, "fill": "#9fd8ff"}, 8),
            {"circle": [1560, 180, 40], "fill": "#fff2a0"}, {"ellipse": [1360, 300, 80, 30], "fill": WHITE}, {"ellipse": [1420, 280, 60, 34], "fill": WHITE},
            {"rect": [1452, 110, 16, 290], "fill": INK}, {"rect": [1260, 248, 400, 16], "fill": INK}]
    # wainscot
    out.append(vgrad(0, 560, BW, 160, "#7fa6c2", "#6b93b0"))
    for x in range(0, BW, 120):
        out.append({"rect": [x, 560, 6, 160], "fill": "#5b809c"})
    out.append({"rect": [0, 552, BW, 12], "fill": "#5b809c"})
    # floor
    out.append(vgrad(0, 720, BW, 280, "#a7adb5", "#868d96"))
    for i in range(-8, 16):
        out.append({"line": [[900 + i * 160, 740], [900 + i * 320, 1000]], "width": 4, "color": "#7a818a"})
    for y in (800, 890):
        out.append({"rect": [0, y, BW, 4], "fill": "#7a818a"})
    stripes = []
    for x in range(0, BW + 60, 60):
        stripes.append({"poly": [[x, 720], [x + 30, 720], [x + 10, 740], [x - 20, 740]], "fill": INK})
    out += [{"rect": [0, 720, BW, 20], "fill": YELLOW}] + stripes
    return out


# ---------------------------------------------------------------- salon

SALONS = [
    # seat, seat pattern, dashboard, trim, pattern kind
    ("#a0622e", "#c98a4a", "#5a3a20", "#f0d9b5", "buttons"),
    ("#2f6fc0", "#5c9be8", "#26324a", "#d6e4f5", "stripes"),
    ("#d23a32", WHITE, "#2f2f38", "#f5d0cc", "racing"),
    ("#3f9a4a", "#a8e0a0", "#3a4a30", "#e6f2dc", "checks"),
]


def seat(x, y, w, h, color, accent, kind):
    out = [
        o({"rect": [x + w * 0.2, y - 90, w * 0.6, 100], "radius": 36, "fill": color}),
        o({"rect": [x, y, w, h], "radius": 60, "fill": color}),
        {"rect": [x + 20, y + 30, w * 0.25, h - 120], "radius": 30, "fill": "#ffffff28"},
    ]
    # the back's pattern first, then the cushion over it
    cushion = [o({"rect": [x - 40, y + h - 80, w + 170, 140], "radius": 50, "fill": shade(color, -0.12)})]
    if kind == "buttons":
        for gx in range(2):
            for gy in range(3):
                out.append({"circle": [x + w * (0.33 + 0.34 * gx), y + 80 + gy * (h - 180) / 2, 10], "fill": shade(color, -0.3)})
    elif kind == "stripes":
        for k in range(4):
            out.append({"rect": [x + 30, y + 60 + k * (h - 140) / 4, w - 60, 26], "radius": 12, "fill": accent, "mode": "atop"})
    elif kind == "racing":
        out.append({"rect": [x + w * 0.4, y + 10, w * 0.2, h - 20], "fill": accent, "mode": "atop"})
        cushion.append({"rect": [x - 20, y + h - 50, w + 140, 26], "fill": accent, "mode": "atop"})
    else:
        for gx in range(4):
            for gy in range(5):
                if (gx + gy) % 2 == 0:
                    out.append({"rect": [x + 20 + gx * (w - 40) / 4, y + 30 + gy * (h - 80) / 5, (w - 40) / 4, (h - 80) / 5], "fill": accent, "mode": "atop"})
    return out + cushion


def salon_background(i):
    seat_c, accent, dash, trim, kind = SALONS[i]
    out = [
        vgrad(0, 0, BW, 1000, trim, shade(trim, -0.15)),
        vgrad(120, 150, 1540, 300, "#a6dcff", "#d8f1ff", radius=40),
        {"ellipse": [400, 300, 120, 40], "fill": WHITE}, {"ellipse": [480, 280, 80, 40], "fill": WHITE}, {"ellipse": [1200, 250, 100, 34], "fill": WHITE},
        o({"rect": [120, 150, 1540, 300], "radius": 40}, 10),
        {"rect": [640, 140, 40, 320], "fill": shade(trim, -0.3), "outline": [6, INK]},
        {"rect": [1170, 140, 40, 320], "fill": shade(trim, -0.3), "outline": [6, INK]},
        {"rect": [0, 0, BW, 120], "fill": shade(trim, -0.1)}, {"rect": [0, 116, BW, 8], "fill": "#00000030"},
        {"rect": [0, 880, BW, 120], "fill": shade(dash, 0.15)}, {"rect": [0, 876, BW, 8], "fill": "#00000030"},
    ]
    out += seat(160, 420, 400, 330, seat_c, accent, kind)
    out += seat(780, 420, 330, 320, seat_c, accent, kind)
    # dashboard with a column for the steering wheel and two vents
    out += [
        o({"poly": [[1330, 470], [1800, 420], [1800, 760], [1400, 720], [1300, 600]], "fill": dash}),
        {"rect": [1340, 480, 460, 40], "fill": "#ffffff20"},
        o({"rect": [1560, 540, 120, 60], "radius": 14, "fill": shade(dash, -0.3)}, 5),
        {"line": [[1575, 560], [1665, 560]], "width": 5, "color": "#ffffff50"}, {"line": [[1575, 580], [1665, 580]], "width": 5, "color": "#ffffff50"},
        o({"rect": [1380, 650, 300, 60], "radius": 14, "fill": shade(dash, 0.15)}, 5), {"circle": [1530, 680, 9], "fill": INK},
        o({"poly": [[1360, 560], [1410, 540], [1500, 700], [1450, 720]], "fill": "#3d3d48"}, 5),
        # console between the seats, where the gear stick stands
        o({"rect": [1150, 760, 180, 130], "radius": 20, "fill": shade(dash, 0.1)}),
    ]
    return out


# ---------------------------------------------------------------- motor


def engine_bay():
    out = [
        {"rect": [0, 0, BW, BH], "fill": "#3b3f48"},
        {"rect": [160, 60, 1480, 880], "radius": 60, "fill": "#4a4f5a", "outline": [8, INK]},
        # radiator and grille at the front (top of the picture)
        o({"rect": [420, 90, 960, 150], "radius": 20, "fill": "#6a7480"}),
    ]
    for x in range(450, 1360, 40):
        out.append({"rect": [x, 110, 16, 110], "radius": 6, "fill": "#3d3d48"})
    out += [
        # engine block and the red rocker cover with two filler openings
        o({"rect": [600, 320, 600, 420], "radius": 40, "fill": "#8d97a3"}, 8),
        o({"rect": [640, 340, 520, 180], "radius": 36, "fill": RED}, 8),
        {"rect": [660, 350, 480, 30], "radius": 14, "fill": "#ffffff40"},
        o({"circle": [800, 430, 46], "fill": "#2a2a32"}, 6), o({"circle": [1000, 430, 46], "fill": "#2a2a32"}, 6),
        o({"rect": [660, 560, 480, 150], "radius": 26, "fill": "#b8c2cc"}, 6),
    ]
    for k in range(4):
        out.append(o({"circle": [720 + k * 120, 635, 34], "fill": "#6a7480"}, 5))
    out += [
        # battery, air filter, hoses
        o({"rect": [240, 340, 260, 200], "radius": 18, "fill": "#2f2f38"}, 6),
        o({"rect": [270, 310, 60, 40], "radius": 8, "fill": RED}, 5), o({"rect": [410, 310, 60, 40], "radius": 8, "fill": DARK}, 5),
        {"text": "+", "at": [300, 400], "px": 8, "align": "center", "fill": WHITE}, {"text": "-", "at": [440, 400], "px": 8, "align": "center", "fill": WHITE},
        o({"circle": [1420, 460, 130], "fill": "#2f6fc0"}, 8), o({"circle": [1420, 460, 60], "fill": "#9cc8ff"}, 6),
        {"line": [[1200, 430], [1290, 440]], "width": 44, "color": INK}, {"line": [[1200, 430], [1290, 440]], "width": 32, "color": "#3d3d48"},
        {"line": [[560, 240], [600, 320], [700, 320]], "width": 44, "color": INK}, {"line": [[560, 240], [600, 320], [700, 320]], "width": 30, "color": "#3d3d48"},
        {"line": [[1250, 240], [1260, 300], [1160, 330]], "width": 44, "color": INK}, {"line": [[1250, 240], [1260, 300], [1160, 330]], "width": 30, "color": "#3d3d48"},
        o({"rect": [260, 640, 220, 150], "radius": 30, "fill": YELLOW}, 6), o({"rect": [330, 610, 80, 40], "radius": 10, "fill": YELLOW}, 5),
        o({"rect": [1330, 660, 200, 130], "radius": 24, "fill": "#4cbb47"}, 6), o({"circle": [1430, 650, 26], "fill": "#4cbb47"}, 5),
    ]
    return out


def motor_car_body():
    """The body around the engine bay, white to take the car's colour."""
    return [
        {"poly": [[0, 0], [170, 0], [170, 1000], [0, 1000]], "fill": WHITE},
        {"poly": [[1630, 0], [1800, 0], [1800, 1000], [1630, 1000]], "fill": WHITE},
        {"rect": [0, 900, BW, 100], "fill": WHITE},
        {"rect": [140, 0, 1520, 70], "fill": WHITE},
        {"rect": [0, 0, 60, 1000], "fill": "#dde2e8"}, {"rect": [1740, 0, 60, 1000], "fill": "#dde2e8"},
        {"rect": [0, 960, BW, 40], "fill": "#dde2e8"},
        {"rect": [160, 60, 1480, 880], "radius": 60, "fill": "#000", "mode": "erase"},
        {"rect": [160, 60, 1480, 880], "radius": 60, "outline": [14, INK]},
        o({"ellipse": [90, 130, 44, 60], "fill": "#fff6a0"}, 6), o({"ellipse": [1710, 130, 44, 60], "fill": "#fff6a0"}, 6),
    ]


# ---------------------------------------------------------------- underbody


def bottom_background():
    out = [vgrad(0, 0, BW, 760, "#cdd6e0", "#aebccb")]
    for x in range(0, BW, 200):
        out.append({"rect": [x, 0, 8, 760], "fill": "#9aa8b8"})
    out += [vgrad(0, 760, BW, 240, "#7a818a", "#5f666e"), {"rect": [0, 756, BW, 10], "fill": INK}]
    for x in (240, 1520):
        out += [o({"rect": [x, 150, 60, 620], "radius": 10, "fill": YELLOW}), {"rect": [x + 10, 170, 16, 580], "fill": "#ffffff50"},
                o({"rect": [x - 40, 740, 140, 40], "radius": 8, "fill": DARK})]
    out.append(o({"rect": [500, 840, 800, 60], "radius": 20, "fill": "#3d3d48"}))
    return out


def underbody_car():
    """The car lifted high, seen from below: chassis, exhaust, tank, axles."""
    from .cars import rounded

    body = rounded([[40, 200], [60, 120], [200, 96], [300, 30], [600, 24], [700, 96], [860, 120], [880, 200], [820, 250], [80, 250]],
                   [10, 30, 40, 60, 60, 40, 30, 20, 10, 10])
    out = [
        o({"poly": body, "fill": "#c7d0db"}, 8),
        o({"rect": [70, 200, 780, 60], "radius": 26, "fill": "#4a4f5a"}, 6),
        o({"rect": [360, 250, 200, 44], "radius": 14, "fill": "#6a7480"}, 5),
        {"line": [[820, 270], [560, 280], [200, 290], [60, 280]], "width": 26, "color": INK},
        {"line": [[820, 270], [560, 280], [200, 290], [60, 280]], "width": 16, "color": "#b8c2cc"},
        o({"rect": [20, 268, 70, 30], "radius": 12, "fill": "#8d97a3"}, 5),
        {"line": [[190, 300], [720, 300]], "width": 18, "color": INK}, {"line": [[190, 300], [720, 300]], "width": 10, "color": "#8d97a3"},
    ]
    for x in (190, 720):
        out += [o({"circle": [x, 300, 70], "fill": "#30303a"}, 6), o({"circle": [x, 300, 34], "fill": "#8a929c"}, 5)]
    out += [o({"rect": [300, 40, 300, 60], "radius": 20, "fill": "#9fd8ff"}, 6)]
    return out


def lift_arm():
    return [o({"rect": [10, 20, 400, 36], "radius": 14, "fill": YELLOW}), o({"rect": [360, 6, 70, 24], "radius": 8, "fill": DARK}, 5),
            o({"circle": [28, 38, 18], "fill": DARK}, 5), {"rect": [40, 26, 300, 8], "radius": 4, "fill": "#ffffff60"}]


def scissor_lift():
    out = [o({"rect": [20, 20, 860, 40], "radius": 14, "fill": YELLOW}), o({"rect": [60, 250, 780, 40], "radius": 14, "fill": DARK})]
    for a, b in (((120, 60), (780, 250)), ((780, 60), (120, 250))):
        out += [{"line": [a, b], "width": 30, "color": INK}, {"line": [a, b], "width": 20, "color": "#e0a800"}]
    return out + [o({"circle": [450, 155, 16], "fill": DARK}, 5)]


def hood():
    return [{"poly": [[10, 110], [40, 30], [200, 10], [236, 40], [220, 110]], "fill": WHITE, "outline": [6, INK]},
            {"rect": [0, 80, 240, 40], "fill": "#dde2e8", "mode": "atop"}, {"line": [[60, 40], [190, 26]], "width": 8, "color": "#ffffff"}]


# ---------------------------------------------------------------- close-ups (1400 x 900)

CW, CH = 1400, 900


def panel_base(color):
    out = [o({"rect": [20, 20, CW - 40, CH - 40], "radius": 60, "fill": color}, 10), {"rect": [60, 50, CW - 120, 30], "radius": 14, "fill": "#ffffff30"}]
    for x, y in ((90, 90), (CW - 90, 90), (90, CH - 90), (CW - 90, CH - 90)):
        out += [o({"circle": [x, y, 22], "fill": STEEL}, 5), {"line": [[x - 10, y], [x + 10, y]], "width": 5, "color": INK}]
    return out


def fixtures_bg():
    return panel_base("#efe3c8") + [o({"circle": [700, 300, 140], "fill": "#d8c8a4"}, 8), o({"circle": [700, 300, 80], "fill": "#b8a47c"}, 6),
                                    {"rect": [200, 640, 1000, 160], "radius": 40, "fill": "#e4d6b4"}]


def lamp_panel():
    out = panel_base("#3a3f4c")
    for k in range(6):
        x = 250 + (k % 3) * 450
        y = 300 + (k // 3) * 320
        out += [o({"circle": [x, y, 70], "fill": "#2a2e38"}, 6), {"rect": [x - 200, y + 90, 400, 16], "radius": 8, "fill": "#00000040"}]
    return out


def gearbox_bg():
    out = panel_base("#8d97a3") + [{"rect": [120, 120, CW - 240, CH - 240], "radius": 40, "fill": "#6a7480", "outline": [6, INK]}]
    for x, y in ((400, 320), (800, 300), (560, 600), (980, 560)):
        out.append({"circle": [x, y, 110], "fill": "#5a626c"})
    out += [{"ellipse": [300, 700, 90, 30], "fill": "#2a2a3260"}, {"ellipse": [1100, 250, 60, 20], "fill": "#2a2a3260"}]
    return out


def transmission_bg():
    out = panel_base("#4a4f5a") + [o({"rect": [350, 150, 700, 600], "radius": 50, "fill": "#2f3440"}, 8)]
    gate = [[[500, 250], [500, 650]], [[700, 250], [700, 650]], [[900, 250], [900, 650]], [[500, 450], [900, 450]]]
    for a, b in gate:
        out += [{"line": [a, b], "width": 70, "color": INK}, {"line": [a, b], "width": 56, "color": "#15151c"}]
    return out


def wires_bg():
    out = panel_base("#2f3440")
    for y in (250, 450, 650):
        out += [o({"rect": [100, y - 40, 200, 80], "radius": 16, "fill": "#4a4f5a"}, 5), o({"rect": [CW - 300, y - 40, 200, 80], "radius": 16, "fill": "#4a4f5a"}, 5)]
    return out


# ---------------------------------------------------------------- faults

_rng = random.Random(11)


def blob(cx, cy, r, n=11, wobble=0.35, rng=_rng):
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n
        rr = r * (1 - wobble / 2 + wobble * rng.random())
        pts.append([cx + rr * math.cos(a), cy - rr * math.sin(a)])
    return pts


def splat(color, size, seed):
    rng = random.Random(seed)
    c = size / 2
    out = [{"poly": blob(c, c, size * 0.3, 13, 0.45, rng), "fill": color}]
    for _ in range(6):
        a = rng.random() * 2 * math.pi
        d = size * (0.3 + rng.random() * 0.12)
        out.append({"circle": [c + d * math.cos(a), c + d * math.sin(a), size * (0.04 + rng.random() * 0.05)], "fill": color})
    out.append({"poly": blob(c - size * 0.06, c - size * 0.06, size * 0.1, 9, 0.4, rng), "fill": "#ffffff30"})
    return out


def dent(seed):
    rng = random.Random(seed)
    out = [{"ellipse": [60, 50, 52, 40], "fill": "#2a254040"}, {"ellipse": [64, 56, 36, 26], "fill": "#2a254040"}]
    for _ in range(4):
        x0, y0 = 30 + rng.random() * 60, 26 + rng.random() * 40
        out.append({"line": [[x0, y0], [x0 + 14 + rng.random() * 14, y0 + (rng.random() - 0.5) * 20]], "width": 4, "color": "#2a254080"})
    out.append({"arc": [56, 46, 30, 100, 200], "width": 5, "color": "#ffffff80"})
    return out


def crack(seed, color="#2a2540"):
    rng = random.Random(seed)
    pts = [[10, 50]]
    x = 10
    while x < 150:
        x += 14 + rng.random() * 12
        pts.append([x, 50 + (rng.random() - 0.5) * 50])
    out = [{"line": pts, "width": 8, "color": color}]
    for p in pts[2:-1:2]:
        out.append({"line": [p, [p[0] + 8, p[1] + (rng.random() - 0.5) * 40]], "width": 4, "color": color})
    return out


def scratch(seed):
    rng = random.Random(seed)
    out = []
    for k in range(5):
        y = 24 + k * 14 + rng.random() * 6
        out.append({"line": [[14 + rng.random() * 20, y], [120 + rng.random() * 20, y - 14 - rng.random() * 10]], "width": 5, "color": "#f4f4f4c0"})
        out.append({"line": [[18 + rng.random() * 20, y + 4], [110 + rng.random() * 20, y - 10]], "width": 2, "color": "#2a254060"})
    return out


def rust(seed):
    rng = random.Random(seed)
    out = [{"poly": blob(70, 60, 46, 14, 0.4, rng), "fill": "#b5541ecc"}]
    for _ in range(7):
        out.append({"circle": [30 + rng.random() * 80, 24 + rng.random() * 70, 4 + rng.random() * 8], "fill": "#7a3410cc"})
    out.append({"poly": blob(62, 54, 20, 9, 0.4, rng), "fill": "#e0883ecc"})
    return out


def hole(i):
    from .tools import PATCH_OUTLINES

    g = dict(PATCH_OUTLINES[i])
    out = [dict(g, fill="#2a2540")]
    # a ragged inner edge of torn metal
    inner = {k: v for k, v in g.items()}
    out.append(dict(inner, outline=[6, "#8d97a3"]))
    return [{"group": out, "scale": 0.8, "pivot": [60, 50]}]


def tyre(step):
    from .cars import wheel_shapes

    return wheel_shapes(52, 52, squash=[0.55, 0.7, 0.85, 1.0][step])


def tear():
    return [{"poly": [[10, 40], [60, 30], [110, 44], [150, 34], [150, 46], [110, 58], [60, 46], [10, 52]], "fill": "#2a2540"},
            {"poly": [[30, 40], [60, 36], [90, 42], [60, 42]], "fill": "#f2e6c8"}, {"line": [[12, 46], [148, 40]], "width": 3, "color": "#00000030"}]


def mud_piece(i):
    rng = random.Random(30 + i)
    if i == 0:
        return [o({"poly": blob(50, 50, 38, 12, 0.4, rng), "fill": "#6b4423"}, 5), {"circle": [40, 40, 8], "fill": "#8a5a34"}]
    if i == 1:
        return [o({"ellipse": [50, 50, 40, 22], "fill": "#5c9e3a", "rotate": 30}, 5), {"line": [[20, 70], [80, 30]], "width": 4, "color": "#3d6e24"}]
    return [o({"poly": blob(50, 50, 34, 9, 0.3, rng), "fill": "#8a8f98"}, 5), {"circle": [44, 42, 8], "fill": "#b8c2cc"}]


FAULTS = (
    [sprite(F + "Dent_%d" % i, (120, 100), dent(i), "dent %d (C_HammerProblem): dark crumple drawn over the body; fades as it is hammered" % i) for i in range(3)]
    + [sprite(F + "Mud_%d" % i, (140, 140), splat(["#7a4e26e0", "#8a6a3ae0", "#5e4a2ee0"][i], 140, i), "mud splat %d (C_SpongeProblem): sponge, rag, hose or brush washes it off" % i) for i in range(3)]
    + [sprite(F + "Stain_%d" % i, (140, 140), splat(["#5a6a48d0", "#3a3a3ad0"][i], 140, 10 + i), "grime stain %d (C_SpongeProblem) for the interior and engine" % i) for i in range(2)]
    + [sprite(F + "Scratch_%d" % i, (150, 100), scratch(i), "paint scratches %d (C_TintingProblem): the spray can repaints them" % i) for i in range(2)]
    + [sprite(F + "Rust_%d" % i, (140, 120), rust(i), "rust patch %d (C_TintingProblem, corrosion under the car)" % i) for i in range(2)]
    + [sprite(F + "Crack_%d" % i, (160, 100), crack(i), "crack %d (C_WeldingProblem): shrinks away as it is welded" % i) for i in range(2)]
    + [sprite(F + "GasTank", (120, 120), [o({"rect": [14, 14, 92, 92], "radius": 20, "fill": "#3d3d48"}), o({"circle": [60, 60, 28], "fill": "#1e1e26"}, 5),
                                          {"text": "E", "at": [60, 46], "px": 5, "align": "center", "fill": RED}],
              "empty fuel tank (C_GasProblem): the open filler on the car's side")]
    + [sprite(F + "Tyre_%d" % i, (104, 104), tyre(i), "tyre %d of 4 for the pump (C_Wheel): 0 flat ... 3 full, same canvas as Cars/Wheel" % i) for i in range(4)]
    + [sprite(F + "Hole_%d" % i, (120, 100), hole(i), "hole %d in the body (C_PatchesProblem), fitted by Patch_%d" % (i, i)) for i in range(3)]
    + [sprite(F + "Tear", (160, 90), tear(), "tear in a seat (C_NeedleProblem), stitched with Thread")]
    + [sprite(F + "SealantCrack", (160, 100), crack(7, "#1e1e26"), "crack in the dashboard (C_SealantProblem)")]
    + [sprite(F + "SealantPiece", (160, 100), [dict(s, color="#f4f4f4", width=s["width"] + 6) for s in crack(7)], "sealant filling over the crack (C_SealantProblem), same canvas")]
    + [sprite(F + "MudPiece_%d" % i, (100, 100), mud_piece(i), "piece for the forceps (C_ForcepsProblem) %d: %s" % (i, ("mud lump", "leaf", "pebble")[i])) for i in range(3)]
    + [sprite(F + "RengenMarker", (100, 100), [{"circle": [50, 50, 46], "fill": "#7dff9a60"}, o({"circle": [50, 50, 30], "fill": "#4cbb47"}, 5),
                                               {"text": "!", "at": [50, 33], "px": 5, "align": "center", "fill": WHITE}],
              "pulsing marker of the hidden fault (C_RengenProblem)")]
    + [sprite(F + "BoltHole", (60, 60), [o({"circle": [30, 30, 20], "fill": "#1e1e26"}, 5), {"circle": [30, 30, 10], "fill": "#3d3d48"}], "empty bolt hole")]
)

ASSETS = [
    sprite("Repair/Garage/Background", (BW, BH), garage_background(), "garage: wall with pegboard, shelf of paint cans, window, chevron floor line"),
    sprite("Repair/Garage/Lift", (900, 300), scissor_lift(), "scissor lift the car rests on"),
    sprite("Repair/Garage/Hood", (240, 120), hood(), "open hood of the lifted car, white to be tinted"),
] + [
    sprite("Repair/Salon/Salon_%d" % i, (BW, BH), salon_background(i), "salon interior %d: %s seats, dashboard at the right, console for the gear stick" % (i, ("brown tufted leather", "blue striped", "red racing", "green checked")[i]))
    for i in range(4)
] + [
    sprite("Repair/Motor/EngineBay", (BW, BH), engine_bay(), "engine bay from above: radiator, red rocker cover with two filler openings, battery, air filter, hoses"),
    sprite("Repair/Motor/CarBody", (BW, BH), motor_car_body(), "the body around the engine bay, white to take the car's colour; same canvas as EngineBay"),
    sprite("Repair/Bottom/Background", (BW, BH), bottom_background(), "underbody level: workshop wall, two lift posts, floor"),
    sprite("Repair/Bottom/Car", (920, 380), underbody_car(), "the car lifted, seen from below: chassis, exhaust, tank, axles, wheels"),
    sprite("Repair/Bottom/LiftArm", (440, 70), lift_arm(), "lift arm; pivot at its hinge on the left", pivot=[0.065, 0.5]),
    sprite("Repair/CloseUp/Fixtures", (CW, CH), fixtures_bg(), "close-up of a light fitting: the ceiling mount where the socket goes"),
    sprite("Repair/CloseUp/LampPanel", (CW, CH), lamp_panel(), "close-up of the X-ray scanner: a panel with six lamp places"),
    sprite("Repair/CloseUp/Gearbox", (CW, CH), gearbox_bg(), "close-up of the open gearbox for the four gears"),
    sprite("Repair/CloseUp/Transmission", (CW, CH), transmission_bg(), "close-up of the transmission: the gear gate the knob moves in"),
    sprite("Repair/CloseUp/Wires", (CW, CH), wires_bg(), "close-up of the underbody scanner: wire terminals left and right"),
] + FAULTS
