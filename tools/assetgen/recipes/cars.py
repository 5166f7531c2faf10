"""The four toy cars as layers, their wheel, the rim designs, the face sheet
and the buy panel.

Every layer of one car is a 400x260 canvas with the pivot in the middle, so
the layers line up when placed at the same position. The car faces right
(it drives to the right). Wheel centres and the suggested face place are in
CARS and in docs/assets.md."""

import math

from assetgen.raster import shade
from .common import BLUE, GREEN, INK, RED, STEEL, WHITE, YELLOW, sheet, soft_shadow, sprite

W, H = 400, 260
WHEEL_R = 50  # tyre radius in the Wheel sprite and the arch cut-outs
ARCH_R = 57


def control_points(car):
    """The body outline's corner points before rounding, in the car's local
    units (pivot at the canvas centre, y up): a body collider's polygon."""
    return [((x - W / 2) / 100, (H / 2 - y) / 100) for x, y in car["hull"]]


def rounded(points, radius):
    """A closed outline through the points with every corner rounded by a
    quadratic curve; radius may be one number or one per corner."""
    n = len(points)
    radii = radius if isinstance(radius, (list, tuple)) else [radius] * n
    out = []
    for i in range(n):
        px, py = points[i]
        ax, ay = points[i - 1]
        bx, by = points[(i + 1) % n]
        la = math.hypot(ax - px, ay - py)
        lb = math.hypot(bx - px, by - py)
        r = min(radii[i], la / 2, lb / 2)
        if r <= 0:
            out.append([px, py])
            continue
        s = (px + (ax - px) * r / la, py + (ay - py) * r / la)
        e = (px + (bx - px) * r / lb, py + (by - py) * r / lb)
        for k in range(9):
            t = k / 8
            x = (1 - t) ** 2 * s[0] + 2 * (1 - t) * t * px + t * t * e[0]
            y = (1 - t) ** 2 * s[1] + 2 * (1 - t) * t * py + t * t * e[1]
            out.append([x, y])
    return out


# name, factory colour, silhouette, corner radii, windows, wheels (x), face centre, extras
CARS = [
    {
        "name": "Car_0", "kind": "bubble coupe", "color": RED,
        "hull": [(36, 214), (28, 160), (48, 128), (112, 116), (146, 58), (252, 52), (304, 112), (362, 128), (378, 168), (370, 214)],
        "body": rounded([(36, 214), (28, 160), (48, 128), (112, 116), (146, 58), (252, 52), (304, 112), (362, 128), (378, 168), (370, 214)],
                        [10, 30, 40, 30, 50, 50, 30, 40, 30, 10]),
        "windows": [rounded([(156, 70), (204, 66), (204, 114), (126, 114)], [12, 8, 4, 12]),
                    rounded([(214, 66), (246, 64), (290, 114), (214, 114)], [8, 16, 6, 4])],
        "wheels": (112, 296), "face": (250, 112),
    },
    {
        "name": "Car_1", "kind": "jeep", "color": GREEN,
        "hull": [(28, 214), (26, 96), (48, 42), (282, 40), (326, 104), (370, 112), (380, 214)],
        "body": rounded([(28, 214), (26, 96), (48, 42), (282, 40), (326, 104), (370, 112), (380, 214)], [8, 18, 20, 14, 20, 22, 8]),
        "windows": [rounded([(54, 56), (134, 56), (134, 104), (46, 104)], 10),
                    rounded([(146, 56), (214, 56), (214, 104), (146, 104)], 10),
                    rounded([(226, 56), (276, 56), (312, 104), (226, 104)], [10, 10, 8, 10])],
        "wheels": (100, 300), "face": (288, 98), "spare": True,
    },
    {
        "name": "Car_2", "kind": "pickup truck", "color": BLUE,
        "hull": [(24, 214), (22, 120), (200, 118), (212, 52), (286, 50), (320, 114), (368, 122), (380, 214)],
        "body": rounded([(24, 214), (22, 120), (200, 118), (212, 52), (286, 50), (320, 114), (368, 122), (380, 214)], [8, 10, 12, 16, 18, 20, 24, 8]),
        "windows": [rounded([(222, 64), (280, 62), (306, 112), (220, 112)], [10, 12, 6, 8])],
        "wheels": (96, 300), "face": (270, 116), "bed": True,
    },
    {
        "name": "Car_3", "kind": "race car", "color": YELLOW,
        "hull": [(22, 212), (26, 150), (118, 138), (168, 94), (250, 90), (302, 132), (384, 156), (386, 212)],
        "body": rounded([(22, 212), (26, 150), (118, 138), (168, 94), (250, 90), (302, 132), (384, 156), (386, 212)], [8, 20, 30, 30, 36, 30, 26, 8]),
        "windows": [rounded([(176, 104), (244, 100), (282, 136), (150, 138)], [16, 20, 6, 10])],
        "wheels": (92, 306), "face": (226, 128), "spoiler": True, "number": "7",
    },
]
WHEEL_Y = 200


def _arches(car):
    return [{"circle": [x, WHEEL_Y, ARCH_R], "mode": "erase", "fill": "#000"} for x in car["wheels"]]


def paint_shapes(car, color):
    """The body panels: white for the tintable layers, the car's colour for
    the preview."""
    body = car["body"]
    top = min(p[1] for p in body)
    return [
        {"poly": body, "fill": color},
        # a darker lower half and a light upper sheen give the panels volume
        {"rect": [0, 168, W, 60], "fill": shade(color, -0.14), "mode": "atop"},
        {"rect": [0, top, W, 16], "fill": "#ffffff40", "mode": "atop"},
        {"line": [[60, 150], [340, 150]], "width": 10, "color": "#ffffff38", "mode": "atop"},
    ] + _arches(car)


def detail_shapes(car):
    """Everything that keeps its own colour: outline, arches, lights,
    bumpers, door line and handle."""
    body = car["body"]
    xs = [p[0] for p in body]
    x0, x1 = min(xs), max(xs)
    out = [{"poly": body, "outline": [7, INK]}]
    out += _arches(car)
    for x in car["wheels"]:
        out.append({"arc": [x, WHEEL_Y, ARCH_R, 0, 180], "width": 8, "color": INK})
        out.append({"arc": [x, WHEEL_Y, ARCH_R - 7, 8, 172], "width": 6, "color": "#00000040"})
    mid = (car["wheels"][0] + car["wheels"][1]) / 2
    out += [
        {"line": [[mid + 4, 124], [mid + 4, 196]], "width": 4, "color": "#2a254088"},
        {"rect": [mid + 16, 136, 24, 8], "radius": 4, "fill": STEEL, "outline": [3, INK]},
        # bumpers
        {"rect": [x1 - 26, 190, 36, 20], "radius": 9, "fill": STEEL, "outline": [5, INK]},
        {"rect": [x0 - 8, 190, 36, 20], "radius": 9, "fill": STEEL, "outline": [5, INK]},
        # head and tail lights
        {"ellipse": [x1 - 12, 160, 12, 14], "fill": "#fff6a0", "outline": [5, INK]},
        {"ellipse": [x1 - 14, 156, 4, 5], "fill": WHITE},
        {"rect": [x0 - 2, 148, 16, 24], "radius": 6, "fill": "#ff5a4a", "outline": [5, INK]},
    ]
    if car.get("spare"):
        out += [{"rect": [8, 104, 24, 76], "radius": 10, "fill": "#34343c", "outline": [5, INK]},
                {"rect": [14, 120, 12, 44], "radius": 5, "fill": GREY_HUB}]
    if car.get("bed"):
        out += [{"line": [[30, 128], [196, 128]], "width": 6, "color": "#2a254099"},
                {"rect": [40, 104, 150, 12], "radius": 5, "fill": STEEL, "outline": [4, INK]},
                {"line": [[60, 116], [60, 126]], "width": 5, "color": INK}, {"line": [[170, 116], [170, 126]], "width": 5, "color": INK}]
    if car.get("spoiler"):
        out += [{"rect": [14, 104, 86, 16], "radius": 6, "fill": DARK_WING, "outline": [5, INK]},
                {"rect": [40, 118, 10, 26], "fill": DARK_WING, "outline": [4, INK]},
                {"circle": [mid - 40, 172, 22], "fill": WHITE, "outline": [5, INK]},
                {"text": car["number"], "at": [mid - 40, 160], "px": 4, "align": "center", "fill": INK}]
    return out


GREY_HUB = "#8a929c"
DARK_WING = "#3d3d48"


def window_shapes(car):
    out = []
    for win in car["windows"]:
        ys = [p[1] for p in win]
        out.append({"poly": win, "fill": {"linear": [0, min(ys), 0, max(ys)], "stops": [[0, "#d8f3ff"], [1, "#7cc6f0"]]}, "outline": [6, INK]})
        xs = [p[0] for p in win]
        out.append({"line": [[min(xs) + 14, max(ys) - 10], [min(xs) + 30, min(ys) + 8]], "width": 7, "color": "#ffffffb0", "mode": "atop"})
    return out


def wheel_shapes(cx, cy, r=WHEEL_R, squash=1.0):
    """A tyre with a grey hub and five nuts. squash < 1 flattens the tyre
    (a flat tyre sits on the ground: the bottom stays, the top comes down)."""
    ry = r * squash
    cyy = cy + (r - ry)
    out = [
        {"ellipse": [cx, cyy, r, ry], "fill": "#30303a", "outline": [6, INK]},
        {"ellipse": [cx, cyy, r * 0.84, ry * 0.84], "outline": [3, "#50505c"]},
        {"ellipse": [cx, cyy, r * 0.58, min(r * 0.58, ry * 0.7)], "fill": GREY_HUB, "outline": [5, INK]},
    ]
    for i in range(5):
        a = math.radians(90 + 72 * i)
        out.append({"circle": [cx + r * 0.32 * math.cos(a), cyy - min(r * 0.32, ry * 0.4) * math.sin(a), 4], "fill": "#5a626c"})
    out.append({"circle": [cx, cyy, 7], "fill": "#c0c8d0", "outline": [3, INK]})
    return out


def rim(i, color, draw_fn, desc):
    c = 32
    shapes = [{"circle": [c, c, 30], "fill": color, "outline": [4, INK]}] + draw_fn(c) + [{"circle": [c, c, 6], "fill": WHITE, "outline": [3, INK]}]
    return sprite("Cars/Rims/Rim_%d" % i, (64, 64), shapes, desc)


def _spokes(n, width, color, length=26, start=90):
    def f(c):
        return [{"line": [[c, c], [c + length * math.cos(math.radians(start + 360 * k / n)), c - length * math.sin(math.radians(start + 360 * k / n))]], "width": width, "color": color} for k in range(n)]
    return f


RIMS = [
    rim(0, "#dfe6ee", lambda c: [{"circle": [c, c, 24], "fill": "#8d97a3"}] + _spokes(5, 9, "#dfe6ee", 25)(c), "rim 0: classic silver five-spoke"),
    rim(1, "#ffc83d", lambda c: [{"star": [c, c, 25, 11, 5], "fill": "#fff0a0", "outline": [3, "#b07800"]}], "rim 1: gold star"),
    rim(2, "#ff8fc0", lambda c: [{"circle": [c + 14 * math.cos(math.radians(90 + 60 * k)), c - 14 * math.sin(math.radians(90 + 60 * k)), 9], "fill": "#ffe0ef", "outline": [2, INK]} for k in range(6)], "rim 2: pink flower"),
    rim(3, "#3d7fe0", lambda c: [{"circle": [c, c, 22], "fill": "#9cc8ff"}] + [{"circle": [c + 15 * math.cos(math.radians(45 + 90 * k)), c - 15 * math.sin(math.radians(45 + 90 * k)), 4], "fill": "#1d4f9c"} for k in range(4)], "rim 3: blue disc with holes"),
    rim(4, "#e8443a", lambda c: [{"arc": [c + 8 * math.cos(math.radians(120 * k)), c - 8 * math.sin(math.radians(120 * k)), 16, 120 * k + 30, 120 * k + 150], "width": 6, "color": "#ffd0c8"} for k in range(3)], "rim 4: red turbine"),
    rim(5, "#9b59d0", lambda c: [{"heart": [c, c + 2, 20], "fill": "#f4d4ff", "outline": [3, INK]}], "rim 5: purple heart"),
    rim(6, "#4cbb47", lambda c: _spokes(8, 5, "#d6ffcf", 26, 0)(c), "rim 6: green eight-spoke"),
    rim(7, "#ffd23f", lambda c: [{"circle": [c - 9, c - 7, 4], "fill": INK}, {"circle": [c + 9, c - 7, 4], "fill": INK}, {"arc": [c, c - 2, 14, 200, 340], "width": 5, "color": INK}], "rim 7: yellow smiley"),
]


# ---------------------------------------------------------------- face

FW, FH = 156, 104
FACE_SCALE = 1.3  # the frames are drawn on a 120x80 grid and scaled up


def _eye(cx, cy, look=(3, 1), r=14, pupil=7):
    return [{"ellipse": [cx, cy, r - 2, r + 2], "fill": WHITE, "outline": [4, INK]},
            {"circle": [cx + look[0], cy + look[1], pupil], "fill": INK},
            {"circle": [cx + look[0] + 2, cy + look[1] - 3, 2.5], "fill": WHITE}]


def face_frames():
    l, r, ey = 38, 82, 26
    idle = _eye(l, ey) + _eye(r, ey) + [{"arc": [60, 48, 14, 210, 330], "width": 5, "color": INK}]
    closed = [{"arc": [l, ey + 4, 11, 200, 340], "width": 5, "color": INK}, {"arc": [r, ey + 4, 11, 200, 340], "width": 5, "color": INK},
              {"arc": [60, 50, 10, 220, 320], "width": 5, "color": INK}]
    fear = (_eye(l, ey, (0, 0), 16, 4) + _eye(r, ey, (0, 0), 16, 4)
            + [{"line": [[l - 12, 4], [l + 8, 8]], "width": 4, "color": INK}, {"line": [[r + 12, 4], [r - 8, 8]], "width": 4, "color": INK},
               {"ellipse": [60, 64, 8, 10], "fill": "#7a2030", "outline": [4, INK]}])
    sad = (_eye(l, ey + 2, (2, 4)) + _eye(r, ey + 2, (2, 4))
           + [{"line": [[l - 12, 12], [l + 10, 6]], "width": 4, "color": INK}, {"line": [[r + 12, 12], [r - 10, 6]], "width": 4, "color": INK},
              {"arc": [60, 76, 13, 50, 130], "width": 5, "color": INK}, {"ellipse": [l - 4, ey + 22, 4, 6], "fill": "#7cc6f0"}])
    happy = [{"arc": [l, ey + 6, 11, 20, 160], "width": 6, "color": INK}, {"arc": [r, ey + 6, 11, 20, 160], "width": 6, "color": INK},
             {"pie": [60, 50, 18, 180, 360], "fill": "#7a2030", "outline": [5, INK]}, {"ellipse": [60, 62, 9, 4], "fill": "#ff7f8f"},
             {"ellipse": [20, 48, 8, 5], "fill": "#ff7f8f88"}, {"ellipse": [100, 48, 8, 5], "fill": "#ff7f8f88"}]
    frames = [("Idle", idle), ("EyesClosed", closed), ("Fear", fear), ("Sad", sad), ("Happy", happy)]
    return [(name, [{"group": shapes, "scale": FACE_SCALE}]) for name, shapes in frames]


# ---------------------------------------------------------------- assets


def car_assets(car):
    n = car["name"]
    base = "Cars/%s/" % n
    kind = car["kind"]
    wheels = [{"group": wheel_shapes(x, WHEEL_Y)} for x in car["wheels"]]
    rims = [{"group": RIMS[0]["shapes"], "translate": [x - 32, WHEEL_Y - 32]} for x in car["wheels"]]
    fx, fy = car["face"]
    preview = (soft_shadow(W / 2, 246, 170, 12) + paint_shapes(car, car["color"]) + detail_shapes(car) + window_shapes(car) + wheels + rims
               + [{"group": face_frames()[0][1], "translate": [fx - FW / 2, fy - FH / 2]}])
    return [
        sprite(base + "Paint", (W, H), paint_shapes(car, WHITE), "%s (%s): body panels in white and light grey; tinted with the factory colour, and the layer the child paints on" % (n, kind)),
        sprite(base + "Body", (W, H), detail_shapes(car), "%s: outline, wheel arches, lights, bumpers, door (drawn over Paint)" % n),
        sprite(base + "Windows", (W, H), window_shapes(car), "%s: window glass (drawn over Body)" % n),
        sprite(base + "Shadow", (W, H), soft_shadow(W / 2, 246, 176, 14, 0x60), "%s: soft shadow under the car" % n),
        sprite(base + "Preview", (W, H), preview, "%s: the whole car in its factory colour with wheels and face, for icons and previews" % n),
    ]


ASSETS = (
    [a for car in CARS for a in car_assets(car)]
    + [
        sprite("Cars/Wheel", (104, 104), wheel_shapes(52, 52), "wheel: black tyre with a grey hub and nuts; rims go on top at its centre"),
        sheet("Cars/Face", (FW, FH), face_frames(), "car face: eyes and mouth, one frame per E_Animation trigger"),
    ]
    + RIMS
    + [
        sprite("Cars/Lock", (100, 120), [
            {"arc": [50, 50, 26, 0, 180], "width": 22, "color": INK},
            {"arc": [50, 50, 26, 0, 180], "width": 12, "color": STEEL},
            {"rect": [14, 48, 72, 62], "radius": 12, "fill": YELLOW, "outline": [6, INK]},
            {"circle": [50, 72, 9], "fill": INK}, {"rect": [46, 74, 8, 20], "radius": 3, "fill": INK},
        ], "padlock shown on a locked car"),
        sprite("Cars/PriceTag", (220, 90), [
            {"poly": rounded([(40, 8), (210, 8), (210, 82), (40, 82), (8, 45)], [4, 14, 14, 4, 8]), "fill": "#fff8e1", "outline": [6, INK]},
            {"circle": [34, 45, 7], "fill": WHITE, "outline": [4, INK]},
            {"circle": [70, 45, 22], "fill": YELLOW, "outline": [4, INK]},
            {"star": [70, 46, 12, 5, 5], "fill": "#fff3b0", "outline": [2, "#c98a00"]},
        ], "price tag of a locked car: cream tag with a coin; the price text goes right of the coin"),
    ]
)


# ---------------------------------------------------------------- face animation


def _still(frame):
    return {"clip": {"length": 0.1, "loop": False, "sprites": [{"path": "", "keys": [[0, "Cars/Face#" + frame]]}]}}


def face_controller(blink):
    """States named after the E_Animation triggers. Idle blinks when blink is
    set; every other expression holds until the next trigger."""
    states = {name: _still(name) for name in ("EyesClosed", "Fear", "Sad", "Happy")}
    if blink:
        states["Idle"] = {"clip": {"length": 3.2, "loop": True, "sprites": [{"path": "", "keys": [[0, "Cars/Face#Idle"], [3.0, "Cars/Face#EyesClosed"]]}]}}
    else:
        states["Idle"] = _still("Idle")
    return {
        "defaultState": "Idle",
        "states": states,
        "transitions": [{"from": "*", "trigger": t, "to": t} for t in ("Idle", "EyesClosed", "Fear", "Sad", "Happy")],
    }


ASSETS += [
    {"path": "Cars/Face", "kind": "json", "ext": ".controller.json", "data": face_controller(True),
     "desc": "face animator controller for a shown car: one state per E_Animation trigger, Idle blinks; the Animator sits on the face's own sprite object"},
    {"path": "Cars/FaceRest", "kind": "json", "ext": ".controller.json", "data": face_controller(False),
     "desc": "face animator controller for a reset car: the same states without blinking"},
]

def _place(x, y):
    return "(%d, %d) px = (%.2f, %.2f)" % (x, y, (x - W / 2) / 100, (H / 2 - y) / 100)


NOTES = [
    "### Car layout\n\n"
    "All layers of a car share a 400x260 canvas with the pivot in its centre; positions below are canvas pixels from the top-left "
    "and local units from the pivot (y up). Wheels are `Cars/Wheel` (radius 50 px) with a rim from "
    "`Cars/Rims/` (64x64) on top; the face is a frame of `Cars/Face` (156x104).\n\n"
    "| Car | Kind | Factory colour (`mc_startColor`) | Rear wheel | Front wheel | Face centre |\n|---|---|---|---|---|---|\n"
    + "\n".join("| %s | %s | %s | %s | %s | %s |" % (c["name"], c["kind"], c["color"], _place(c["wheels"][0], WHEEL_Y), _place(c["wheels"][1], WHEEL_Y), _place(*c["face"])) for c in CARS)
    + "\n\nBody outlines for a collider polygon, in local units (the rounded corners cut a little inside these points):\n\n"
    + "\n".join("- %s: %s" % (c["name"], ", ".join("(%.2f, %.2f)" % p for p in control_points(c))) for c in CARS)
    + "\n\nDraw order, back to front: Shadow, Paint (tinted), Body, Windows, wheels and rims, face. "
    "`Cars/Car_N/Preview` is that stack already drawn, in the factory colour."
]
