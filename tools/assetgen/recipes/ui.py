"""Game buttons (named after their E_Button action), coin, counter, fader,
help hand and particle sprites."""

import math

from assetgen.raster import shade
from .common import BLUE, DARK, GREEN, INK, ORANGE, PINK, PURPLE, RED, SHINE, STEEL, WHITE, YELLOW, arrow_poly, gear_shape, sprite

S = 160  # button canvas
C = S / 2


def round_button(color, icon):
    """A glossy round button with a white icon."""
    return [
        {"circle": [C, C + 5, 72], "fill": shade(color, -0.45)},
        {"circle": [C, C, 70], "fill": {"linear": [0, 10, 0, 150], "stops": [[0, shade(color, 0.25)], [1, shade(color, -0.15)]]}, "outline": [6, INK]},
        {"ellipse": [C, C - 38, 44, 18], "fill": "#ffffff55"},
        icon,
    ]


def white(shape, w=5):
    s = dict(shape)
    s.setdefault("fill", WHITE)
    s["outline"] = [w, INK]
    return s


def icon_cross():
    return [
        {"line": [[52, 52], [108, 108]], "width": 30, "color": INK},
        {"line": [[108, 52], [52, 108]], "width": 30, "color": INK},
        {"line": [[52, 52], [108, 108]], "width": 20, "color": WHITE},
        {"line": [[108, 52], [52, 108]], "width": 20, "color": WHITE},
    ]


def icon_gear():
    return gear_shape(C, C, 34, 8, WHITE, hole=13, tooth=11)


def icon_arrow(direction):
    return white({"poly": arrow_poly(C, C, 100, direction)})


def icon_house():
    return [
        white({"poly": [[C, 34], [124, 76], [112, 76], [112, 122], [48, 122], [48, 76], [36, 76]]}),
        {"rect": [70, 92, 20, 30], "radius": 4, "fill": shade(BLUE, -0.2), "outline": [4, INK]},
    ]


def curved_arrow(cx, cy, r, a0, a1, head_at_end=True, width=16):
    """A thick arc with a triangular head at its end."""
    a = math.radians(a1 if head_at_end else a0)
    hx, hy = cx + r * math.cos(a), cy - r * math.sin(a)
    # the head points along the arc's direction of travel
    t = a + (math.pi / 2 if a1 > a0 else -math.pi / 2)
    dx, dy = math.cos(t), -math.sin(t)
    nx, ny = -dy, dx
    h = width * 1.6
    head = [[hx + dx * h, hy + dy * h], [hx + nx * h, hy + ny * h], [hx - nx * h, hy - ny * h]]
    return [
        {"arc": [cx, cy, r, a0, a1], "width": width + 10, "color": INK},
        {"poly": head, "fill": WHITE, "outline": [5, INK]},
        {"arc": [cx, cy, r, a0, a1], "width": width, "color": WHITE},
    ]


def icon_back():
    return curved_arrow(C + 4, C + 8, 32, -60, 200)


def icon_restart():
    return curved_arrow(C, C, 34, 120, 410)


def icon_next():
    return [white({"poly": [[58, 46], [112, C], [58, 114]]}), white({"rect": [110, 46, 14, 68], "radius": 3})]


def icon_flag():
    cells = []
    for row in range(3):
        for col in range(4):
            cells.append({"rect": [62 + col * 14, 40 + row * 14, 14, 14], "fill": INK if (row + col) % 2 else WHITE})
    return [
        {"rect": [50, 34, 10, 92], "radius": 4, "fill": WHITE, "outline": [4, INK]},
        {"rect": [60, 40, 56, 42], "fill": WHITE, "outline": [5, INK]},
    ] + cells


def icon_rim():
    spokes = []
    for i in range(5):
        a = math.radians(90 + 72 * i)
        spokes.append({"line": [[C, C], [C + 30 * math.cos(a), C - 30 * math.sin(a)]], "width": 9, "color": INK})
    return [
        {"circle": [C, C, 46], "fill": INK},
        {"circle": [C, C, 32], "fill": WHITE, "outline": [4, INK]},
    ] + spokes + [{"circle": [C, C, 9], "fill": WHITE, "outline": [4, INK]}]


def icon_bucket():
    return [
        {"poly": [[44, 62], [116, 62], [106, 122], [54, 122]], "fill": WHITE, "outline": [5, INK]},
        {"ellipse": [C, 62, 36, 10], "fill": PINK, "outline": [5, INK]},
        {"poly": [[92, 66], [104, 66], [104, 92], [98, 98], [92, 92]], "fill": PINK, "outline": [4, INK]},
        {"arc": [C, 62, 34, 20, 160], "width": 6, "color": INK},
    ]


def icon_star():
    return white({"star": [C, C + 4, 44, 20, 5]})


def icon_cart():
    return [
        {"line": [[34, 50], [50, 50], [62, 100], [112, 100]], "width": 9, "color": INK},
        white({"poly": [[54, 60], [124, 60], [114, 92], [62, 92]]}),
        white({"circle": [68, 114, 9]}),
        white({"circle": [106, 114, 9]}),
    ]


BUTTONS = [
    ("Quit", RED, icon_cross(), "quit: red button with a white cross"),
    ("Rate", PURPLE, icon_gear(), "rate (settings): purple button with a gear"),
    ("ArrowChoiseLeft", ORANGE, icon_arrow(180), "arrowChoiseLeft: orange button, arrow left"),
    ("ArrowChoiseRight", ORANGE, icon_arrow(0), "arrowChoiseRight: orange button, arrow right"),
    ("BackMeny", BLUE, icon_house(), "backMeny: blue button with a house"),
    ("BackGarage", YELLOW, icon_back(), "backGarage (leave tool, back to the decor row): yellow button, curved arrow"),
    ("Next", BLUE, icon_next(), "next: blue button, play-to-end arrow"),
    ("Start", GREEN, icon_flag(), "start: green button with a chequered flag"),
    ("Diski", "#5c6bc0", icon_rim(), "diski (rims): indigo button with a wheel rim"),
    ("Paint", PINK, icon_bucket(), "paint: pink button with a paint bucket"),
    ("Decor", ORANGE, icon_star(), "decor (stickers): orange button with a star"),
    ("Restart", GREEN, icon_restart(), "restart (drive again): green button, circular arrow"),
]


def coin(size, desc, path):
    c = size / 2
    r = size * 0.44
    return sprite(path, (size, size), [
        {"circle": [c, c + size * 0.03, r], "fill": "#b8860b"},
        {"circle": [c, c, r], "fill": {"linear": [0, c - r, 0, c + r], "stops": [[0, "#ffe680"], [1, "#f0a800"]]}, "outline": [max(3, size // 25), INK]},
        {"circle": [c, c, r * 0.72], "outline": [max(2, size // 40), "#c98a00"]},
        {"star": [c, c + r * 0.05, r * 0.5, r * 0.22, 5], "fill": "#fff3b0", "outline": [max(2, size // 45), "#c98a00"]},
        {"ellipse": [c - r * 0.35, c - r * 0.45, r * 0.25, r * 0.12], "fill": "#ffffffaa", "rotate": 30},
    ], desc)


def help_hand():
    """A white glove pointing down; the fingertip is the pivot."""
    return sprite("UI/HelpHand", (120, 160), [
        {"rect": [34, 8, 56, 28], "radius": 8, "fill": BLUE, "outline": [5, INK]},
        {"rect": [24, 30, 76, 64], "radius": 26, "fill": WHITE, "outline": [6, INK]},
        {"ellipse": [96, 56, 14, 24], "fill": WHITE, "outline": [5, INK], "rotate": 20},
        {"rect": [48, 70, 26, 84], "radius": 13, "fill": WHITE, "outline": [6, INK]},
        {"rect": [52, 60, 18, 30], "fill": WHITE},
        {"line": [[36, 66], [44, 76]], "width": 4, "color": INK},
        {"line": [[82, 64], [80, 78]], "width": 4, "color": INK},
    ], "help hand: white glove pointing down; pivot at the fingertip", pivot=[0.5, 0.03])


def fx():
    return [
        sprite("FX/Dot", (32, 32), [{"circle": [16, 16, 15], "fill": {"radial": [16, 16, 15], "stops": [[0, "#ffffffff"], [0.5, "#ffffffcc"], [1, "#ffffff00"]]}}],
               "particle: soft white dot (tintable)"),
        sprite("FX/Star", (48, 48), [{"star": [24, 25, 23, 9, 5], "fill": WHITE}], "particle: white five-point star (tintable)"),
        sprite("FX/Sparkle", (48, 48), [{"star": [24, 24, 23, 5, 4], "fill": WHITE}, {"circle": [24, 24, 6], "fill": WHITE}],
               "particle: four-point white sparkle (tintable), glitter of the help ring"),
        sprite("FX/Puff", (128, 128), [
            {"circle": [44, 76, 30], "fill": "#e6e6e6"}, {"circle": [84, 76, 32], "fill": "#e6e6e6"}, {"circle": [64, 50, 34], "fill": "#f4f4f4"},
            {"circle": [64, 84, 28], "fill": "#eeeeee"}, {"circle": [56, 44, 12], "fill": WHITE},
        ], "puff of smoke: light grey cloud ball (tintable)"),
        sprite("FX/Smoke", (96, 96), [{"circle": [48, 48, 44], "fill": {"radial": [48, 48, 44], "stops": [[0, "#6a6a6acc"], [0.7, "#6a6a6a88"], [1, "#6a6a6a00"]]}}],
               "dark grey smoke ball (the broken gearbox, exhaust)"),
        sprite("FX/Ring", (64, 64), [{"ring": [32, 32, 30, 24], "fill": WHITE}], "particle: thin white ring (tintable)"),
    ]



def loading_logo():
    """The game's logo on its loading screen: a red toy car with a wrench over
    it and the name underneath."""
    w, h = 520, 300
    return sprite("UI/Loading/Logo", (w, h), [
        {"rect": [40, 20, 440, 190], "radius": 60, "fill": "#fff3d6", "outline": [8, INK]},
        # the wrench, behind the car's roof
        {"line": [[300, 46], [392, 100]], "width": 26, "color": INK},
        {"line": [[300, 46], [392, 100]], "width": 16, "color": STEEL},
        {"ring": [300, 46, 24, 11], "fill": STEEL, "outline": [5, INK]},
        # the car: body, cabin, window, wheels
        {"rect": [150, 70, 130, 60], "radius": 24, "fill": RED, "outline": [7, INK]},
        {"rect": [172, 82, 86, 36], "radius": 12, "fill": "#bfe6ff", "outline": [5, INK]},
        {"rect": [100, 112, 260, 62], "radius": 26, "fill": RED, "outline": [7, INK]},
        {"ellipse": [230, 124, 80, 8], "fill": SHINE},
        {"circle": [160, 176, 26], "fill": DARK, "outline": [6, INK]},
        {"circle": [300, 176, 26], "fill": DARK, "outline": [6, INK]},
        {"circle": [160, 176, 10], "fill": STEEL},
        {"circle": [300, 176, 10], "fill": STEEL},
        {"text": "TOY GARAGE", "at": [w / 2, 232], "px": 7, "align": "center", "fill": INK},
    ], "loading screen logo: a red toy car with a wrench in a cream panel, the name 'TOY GARAGE' underneath")


def loading_indicator():
    """Eight dots in a ring, fading round; the preloader turns it."""
    s, c = 120, 60
    shapes = []
    for i in range(8):
        a = math.radians(90 - i * 45)
        alpha = 255 - i * 26
        shapes.append({"circle": [c + 40 * math.cos(a), c - 40 * math.sin(a), 12 - i * 0.8],
                       "fill": "#ffd23f%02x" % alpha, "outline": [3, INK]})
    return sprite("UI/Loading/Indicator", (s, s), shapes,
                  "loading indicator: a ring of eight yellow dots fading round; turned while the game loads")

ASSETS = (
    [sprite("UI/Buttons/" + name, (S, S), round_button(color, icon), desc) for name, color, icon, desc in BUTTONS]
    + [
        sprite("UI/Buttons/BuyCar", (240, 120), [
            {"rect": [8, 14, 224, 100], "radius": 46, "fill": shade(GREEN, -0.45)},
            {"rect": [8, 8, 224, 100], "radius": 46, "fill": {"linear": [0, 8, 0, 108], "stops": [[0, shade(GREEN, 0.25)], [1, shade(GREEN, -0.15)]]}, "outline": [6, INK]},
            {"ellipse": [120, 30, 80, 12], "fill": "#ffffff55"},
            {"group": icon_cart(), "translate": [-22, -22], "scale": 0.9, "pivot": [C, C]},
            {"circle": [172, 58, 26], "fill": YELLOW, "outline": [5, INK]},
            {"star": [172, 59, 14, 6, 5], "fill": "#fff3b0", "outline": [3, "#c98a00"]},
        ], "buyCar: green pill with a shopping cart and a coin"),
        coin(100, "coin: gold coin with a star", "UI/Coin"),
        sprite("UI/CointPanel", (320, 110), [
            {"rect": [6, 10, 308, 92], "radius": 46, "fill": "#2a254099"},
            {"rect": [6, 6, 308, 92], "radius": 46, "fill": "#fff8e1", "outline": [6, INK]},
            {"circle": [52, 52, 34], "fill": YELLOW, "outline": [5, INK]},
            {"star": [52, 53, 18, 8, 5], "fill": "#fff3b0", "outline": [3, "#c98a00"]},
        ], "coin counter background: cream pill with a coin on the left; the number goes right of it"),
        sprite("UI/Fader", (4, 4), [{"rect": [0, 0, 4, 4], "fill": "#000"}], "fader: opaque black, stretched over the screen; the game changes only its alpha"),
        sprite("UI/WhitePixel", (4, 4), [{"rect": [0, 0, 4, 4], "fill": WHITE}], "plain white 4x4 for tinted rectangles"),
        help_hand(),
        loading_logo(),
        loading_indicator(),
    ]
    + fx()
)
