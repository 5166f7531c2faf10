"""Placeholder art for the service screens: panels, close button, banner
strip, switch, music and sound icons, the ad layouts' textures and the
rating stars."""

from .common import GREEN, INK, WHITE, YELLOW, sheet, sprite

U = "Zelo/UI/"


def star(size_w, size_h, fill):
    cx, cy = size_w / 2, size_h / 2 + 2
    r = min(size_w, size_h) * 0.48
    return [{"star": [cx, cy, r, r * 0.45, 5], "fill": fill, "outline": [4, "#c98a00"]}, {"star": [cx - r * 0.1, cy - r * 0.12, r * 0.3, r * 0.13, 5], "fill": "#fff6c0"}]


def cross(c, r, color, width):
    return [{"line": [[c - r, c - r], [c + r, c + r]], "width": width, "color": color}, {"line": [[c + r, c - r], [c - r, c + r]], "width": width, "color": color}]


ASSETS = [
    sprite(U + "Panel", (180, 180), [{"rect": [0, 0, 180, 180], "radius": 58, "fill": WHITE}],
           "white rounded panel for dialogs, backgrounds and button plates, nine-slice border 60", border=[60, 60, 60, 60]),
    sprite(U + "PanelSquare", (180, 180), [{"rect": [0, 0, 180, 180], "radius": 14, "fill": WHITE}],
           "white panel with small corners, for full-screen backgrounds, lines and bars, nine-slice border 60", border=[60, 60, 60, 60]),
    sprite(U + "Close", (128, 128), [{"circle": [64, 64, 60], "fill": "#e6e9ef"}, {"circle": [64, 64, 52], "fill": WHITE}] + cross(64, 22, "#5a6070", 14),
           "close button: white disc with a grey cross"),
    sprite(U + "Banner", (256, 64), [{"rect": [0, 0, 256, 64], "radius": 16, "fill": WHITE}], "banner strip, white, nine-slice border 24 (tinted by the service layer)", border=[24, 24, 24, 24]),
    sprite(U + "SwitchBg", (200, 100), [{"rect": [0, 0, 200, 100], "radius": 50, "fill": WHITE}], "settings switch track (tinted)"),
    sprite(U + "SwitchPoint", (100, 100), [{"circle": [50, 50, 48], "fill": WHITE, "outline": [4, "#d0d4dc"]}], "settings switch knob"),
    sprite(U + "Music", (160, 160), [{"circle": [52, 118, 26], "fill": WHITE}, {"circle": [118, 102, 26], "fill": WHITE},
                                     {"rect": [64, 30, 14, 90], "fill": WHITE}, {"rect": [130, 16, 14, 88], "fill": WHITE},
                                     {"poly": [[64, 30], [144, 14], [144, 40], [64, 56]], "fill": WHITE}], "music icon: a white double note"),
    sprite(U + "Sound", (160, 160), [{"poly": [[20, 60], [56, 60], [96, 24], [96, 136], [56, 100], [20, 100]], "fill": WHITE},
                                     {"arc": [96, 80, 30, -45, 45], "width": 12, "color": WHITE}, {"arc": [96, 80, 54, -45, 45], "width": 12, "color": WHITE}],
           "sound icon: a white speaker"),
    sprite(U + "AdMark", (228, 40), [{"rect": [0, 0, 228, 40], "radius": 10, "fill": "#00000080"}, {"text": "AD", "at": [114, 10], "px": 3, "align": "center", "fill": WHITE}],
           "ad mark shown on the own-network ads"),
    sprite(U + "BannerInstall", (256, 256), [{"rect": [8, 8, 240, 240], "radius": 50, "fill": GREEN}, {"poly": [[128, 60], [190, 140], [150, 140], [150, 196], [106, 196], [106, 140], [66, 140]], "fill": WHITE, "rotate": 180}],
           "install button of the own banner: green with a down arrow"),
    sprite(U + "InterClosed", (128, 128), [{"circle": [64, 64, 60], "fill": "#00000040"}, {"circle": [64, 64, 54], "fill": "#ffffffe6"}],
           "close button plate of the own interstitial: the countdown shows on it, the cross once it closes"),
    sprite(U + "InterClosedIcon", (55, 56), [{"circle": [27.5, 28, 26], "fill": "#00000080"}] + cross(27.5, 10, WHITE, 7), "small close icon of the own interstitial"),
    sprite(U + "InterStar", (110, 100), star(110, 100, YELLOW), "rating star of the own interstitial"),
    sprite(U + "InterInstallPortrait", (300, 100), [{"rect": [4, 4, 292, 92], "radius": 46, "fill": GREEN}],
           "install button of the own interstitial (portrait); the layout draws its label"),
] + [
    sprite("Zelo/Services/Frames/Rate/Stars/%d_on" % n, (90, 86), star(90, 86, YELLOW), "rating star %d, lit" % n) for n in range(1, 6)
]

# Language badges for the language screen, by the localisation's language
# ids: a coloured plate with the language's two-letter code.
LANGUAGES = [
    (0, "AF"), (1, "AR"), (3, "BE"), (4, "BG"), (7, "CS"), (8, "DA"), (9, "NL"), (10, "EN"), (11, "ET"), (13, "FI"), (14, "FR"), (15, "DE"),
    (16, "EL"), (17, "HE"), (18, "HU"), (20, "ID"), (21, "IT"), (22, "JA"), (23, "KO"), (24, "LV"), (26, "NO"), (27, "PL"), (28, "PT"),
    (29, "RO"), (30, "RU"), (32, "SK"), (33, "SL"), (34, "ES"), (35, "SV"), (36, "TH"), (37, "TR"), (38, "UK"), (39, "VI"), (40, "ZH"), (41, "ZT"), (42, "HI"),
]
_BADGE = ["#e8443a", "#f7931e", "#4cbb47", "#2f8fe8", "#9b59d0", "#ff6fa8", "#1fb5a8"]


def _badge(i, code):
    return [{"rect": [4, 4, 88, 56], "radius": 14, "fill": _BADGE[i % len(_BADGE)], "outline": [4, INK]},
            {"text": code, "at": [48, 14], "px": 5, "align": "center", "fill": WHITE}]


ASSETS.append(sheet("Zelo/Setting/iconFlag", (96, 64), [("%d_%s" % (lid, code), _badge(i, code)) for i, (lid, code) in enumerate(LANGUAGES)],
                    "language badges: one sub-sprite per language, named '<language id>_<code>' (10_EN is English)"))
