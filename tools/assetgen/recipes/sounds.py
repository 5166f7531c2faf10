"""Music, clicks and sound effects. Every clip is 22050 Hz mono 16-bit.

Loops are rendered circularly (see assetgen/audio.py) and last a whole
number of their rhythm's beats, so they repeat without a seam."""

import random

_rng = random.Random(7)


def clip(path, dur, layers, loop=False, gain=0.8, rms=0.2, desc=None):
    c = {"dur": dur, "loop": loop, "gain": gain, "layers": layers}
    if rms:
        c["rms"] = rms
    return {"path": path, "kind": "wav", "clip": c, "desc": desc or DESC[path]}


def pluck(d=0.02, r=0.25):
    return [0.005, d, 0.6, r]


def bell(f, at=0.0, ln=0.5, amp=1.0, ratio=3.5, index=2.0):
    return {"tone": f, "fm": [ratio, index], "at": at, "len": ln, "amp": amp, "env": [[0, 0], [0.02, 1], [0.3, 0.35], [1, 0]]}


def burst(at, ln, amp, lowpass=None, highpass=None, env=None):
    layer = {"noise": "white", "at": at, "len": ln, "amp": amp, "env": env or [[0, 1], [1, 0]]}
    if lowpass:
        layer["lowpass"] = lowpass
    if highpass:
        layer["highpass"] = highpass
    return layer


def tick(at, amp=1.0, f=2500):
    return [burst(at, 0.012, amp, highpass=f), {"tone": f * 0.6, "at": at, "len": 0.02, "amp": amp * 0.4, "env": [[0, 1], [1, 0]]}]


DESC = {
    "Sound/BG/Start": "menu music: a sunny march in C, square lead",
    "Sound/BG/Garage_0": "repair music 1: bouncy tune in G, marimba",
    "Sound/BG/Garage_1": "repair music 2: lazy whistled tune in F",
    "Sound/BG/Garage_2": "repair music 3: quick jig in A, bell lead",
    "Sound/BG/Garage_3": "repair music 4: gentle tune in Bb, marimba",
    "Sound/BG/Race": "road music: fast driving tune in E, brass lead",
    "Sound/Clik/Arrow": "arrow buttons: rising swish with a tick",
    "Sound/Clik/BuyCar": "buy a car: register clack and three rising chimes",
    "Sound/Clik/Choise": "touching the menu car: springy boing",
    "Sound/Clik/Quit": "quit button: two falling notes",
    "Sound/Clik/Rate": "settings button: three quick gear ticks",
    "Sound/Clik/ButtonBack": "back, next, start, restart: soft falling pop",
    "Sound/Clik/ChoiseInstrument": "taking a tool from the bar: metallic clink",
    "Sound/Clik/Wheel": "rims, paint, stickers buttons: rising bloop",
    "Sound/Clik/Refuse": "a refused tap (too dear, locked, not now): soft low double bonk",
    "Sound/Other/ParticleCar": "a car appears: sparkling chime arpeggio",
    "Sound/Other/ShopActiv": "a decor panel opens: slide whistle and swish",
    "Sound/Other/TakeItems": "pick up or put back a tool or part: two-note blip",
    "Sound/Other/Particle": "particle burst: pop with a twinkle",
    "Sound/Other/ButtonActiv": "a button pops in or out: bubble pop",
    "Sound/Other/Pathches": "a patch or part is put on: thud and sticky rip",
    "Sound/Other/Sponge": "sponge loop: squishy wet bubbles (1 s)",
    "Sound/Other/Hammer": "hammer blow: knock with a metal ring",
    "Sound/Other/Spray": "spray can loop: steady hiss (1 s)",
    "Sound/Other/Pump": "pump stroke: air whoosh ending in a knock",
    "Sound/Other/Gas": "fuel nozzle loop: gurgling fuel (1 s)",
    "Sound/Other/Forceps": "forceps open or close: two snips",
    "Sound/Other/Welding": "welder loop: buzzing crackle (1 s)",
    "Sound/Other/Needle": "needle loop: sewing ticks, 8 a second (1 s)",
    "Sound/Other/Rag": "rag loop: dry rubbing swish (1 s)",
    "Sound/Other/Sealant": "sealant gun loop: gooey wobble (1 s)",
    "Sound/Other/LampWork": "lamps and wires: electric buzz then a ding",
    "Sound/Other/RengenActiv": "X-ray scanner comes in: warbling power-up",
    "Sound/Other/RengenWork": "X-ray scanner finds a fault: two beeps",
    "Sound/Other/Key_0": "wrench and ignition key loop: ratchet clicks (1 s)",
    "Sound/Other/Key_1": "spare wrench clank (not played by the game)",
    "Sound/Other/Transmission": "gear knob shifts: clunk and click",
    "Sound/Other/Water": "water hose loop: running water (2 s)",
    "Sound/Other/Brush": "brush loop: scrubbing strokes, 4 a second (1 s)",
    "Sound/Other/Oil": "oil can loop: slow glugs (1 s)",
    "Sound/Other/Gears": "gearbox loop: whirr with tooth clicks (1 s)",
    "Sound/Road/MuveMedium": "underbody lift loop: electric motor hum (2 s)",
    "Sound/Road/Coint": "played for a fuel can picked up on the road: rising gulp",
    "Sound/Road/Fuel": "played for a coin picked up on the road: two-note chime",
    "Sound/Road/Muve": "car driving loop: putt-putt engine (1 s)",
    "Sound/Road/MuveBottom": "brake pedal, end of the trip: engine winding down",
    "Sound/Road/MuveUp": "gas pedal: engine revving up",
    "Sound/Road/Tormoz": "the car stops: tyre squeal",
    "Sound/Road/Win": "finish screen: short fanfare",
}

# ---------------------------------------------------------------- music
# Each tune: lead melody, bass, chord pad and drums, lengths in whole bars.


def tune(path, bpm, bars, lead, bass, chords, drums, lead_voice, bass_wave="triangle"):
    """A loop of whole bars: lead melody, bass, chord pad and a drum pattern."""
    beat = 60.0 / bpm
    dur = bars * 4 * beat
    for voice in (lead, bass, chords):
        beats = sum(float(tok.partition(":")[2] or 1) for tok in voice.split())
        if abs(beats - bars * 4) > 1e-6:
            raise ValueError("%s: a voice has %g beats, the tune %d" % (path, beats, bars * 4))
    layers = [
        dict(lead_voice, notes=lead, bpm=bpm),
        {"notes": bass, "bpm": bpm, "wave": bass_wave, "amp": 0.45, "env": [0.01, 0.08, 0.7, 0.05], "legato": 0.85},
        {"notes": chords, "bpm": bpm, "wave": "sine", "amp": 0.12, "harmonics": [0.3], "env": [0.05, 0.2, 0.6, 0.2], "legato": 0.95},
        {"drums": drums * bars, "bpm": bpm, "step": 0.5, "amp": 0.6},
    ]
    return clip(path, dur, layers, loop=True, gain=0.7, rms=None)


def bounce(chords):
    """An eighth-note bass that jumps between each chord's root and its octave."""
    out = []
    for tok in chords.split():
        names, _, beats = tok.partition(":")
        root = names.split("+")[0]
        letter = root.rstrip("0123456789")
        for _ in range(int(float(beats) * 2) // 2):
            out.append("%s2:0.5 %s3:0.5" % (letter, letter))
    return " ".join(out)


_RACE_CHORDS = (
    "E4+G#4+B4:4 A3+C#4+E4:2 B3+D#4+F#4:2 F#3+A3+C#4:4 B3+D#4+F#4:4 E4+G#4+B4:4 A3+C#4+E4:2 B3+D#4+F#4:2 "
    "B3+D#4+F#4:2 E4+G#4+B4:2 E4+G#4+B4:4 E4+G#4+B4:2 A3+C#4+E4:2 C#4+E4+G#4:4 B3+D#4+F#4:4 E4+G#4+B4:2 B3+D#4+F#4:2"
)

_LEAD_SQUARE = {"wave": "square", "amp": 0.22, "env": [0.01, 0.1, 0.6, 0.06]}
_LEAD_MARIMBA = {"wave": "sine", "amp": 0.5, "harmonics": [0.0, 0.25, 0.0, 0.1], "env": [[0, 0], [0.03, 1], [0.4, 0.3], [1, 0]], "legato": 1.0}
_LEAD_WHISTLE = {"wave": "sine", "amp": 0.5, "vibrato": [6, 0.012], "env": [0.04, 0.1, 0.8, 0.08]}
_LEAD_BELL = {"wave": "sine", "amp": 0.5, "fm": [2.0, 1.2], "env": [[0, 0], [0.02, 1], [0.5, 0.3], [1, 0]], "legato": 1.0}
_LEAD_BRASS = {"wave": "saw", "amp": 0.2, "env": [0.02, 0.08, 0.7, 0.05]}

MUSIC = [
    # menu: a sunny march in C
    tune(
        "Sound/BG/Start", 116, 8,
        "E5:1 G5:1 C6:1 G5:1 A5:1 G5:1 E5:2 F5:1 E5:1 D5:1 E5:1 C5:2 -:2 "
        "E5:1 G5:1 C6:1 D6:1 E6:2 D6:1 C6:1 A5:1 C6:1 G5:1 E5:1 D5:2 -:2",
        "C3:2 G2:2 F2:2 C3:2 G2:2 G2:2 C3:2 G2:2 C3:2 E3:2 A2:2 E3:2 C3:2 G2:2 G2:2 D3:2",
        "C4+E4+G4:4 F3+A3+C4:4 G3+B3+D4:4 C4+E4+G4:4 C4+E4+G4:4 A3+C4+E4:4 C4+E4+G4:4 G3+B3+D4:4",
        "k.h.s.h.", _LEAD_SQUARE,
    ),
    # garage 0: bouncy in G with a marimba
    tune(
        "Sound/BG/Garage_0", 128, 8,
        "G5:0.5 B5:0.5 D6:1 B5:0.5 G5:0.5 A5:1 F#5:1 D5:1 E5:0.5 F#5:0.5 G5:1 A5:0.5 B5:0.5 A5:3 "
        "B5:0.5 D6:0.5 E6:1 D6:0.5 B5:0.5 C6:1 A5:1 F#5:1 G5:0.5 A5:0.5 B5:1 A5:0.5 F#5:0.5 G5:3 "
        "D6:1 C6:1 B5:1 A5:1 G5:2 -:2",
        "G2:1 D3:1 G2:1 D3:1 D3:1 A2:1 D3:1 A2:1 C3:1 G2:1 D3:1 A2:1 G2:1 D3:1 G2:1 D3:1 E3:1 B2:1 C3:1 G2:1 D3:1 A2:1 G2:2 "
        "C3:1 G2:1 D3:1 A2:1 G2:2 G2:2",
        "G3+B3+D4:4 D4+F#4+A4:4 C4+E4+G4:2 D4+F#4+A4:2 G3+B3+D4:4 E4+G4+B4:2 C4+E4+G4:2 D4+F#4+A4:4 C4+E4+G4:2 D4+F#4+A4:2 G3+B3+D4:4",
        "k.hhs.hk", _LEAD_MARIMBA,
    ),
    # garage 1: a lazy whistle in F
    tune(
        "Sound/BG/Garage_1", 112, 8,
        "C5:1.5 F5:0.5 A5:1 G5:1 F5:1.5 D5:0.5 C5:2 Bb4:1 D5:1 F5:1 A5:1 G5:3 -:1 "
        "A5:1.5 Bb5:0.5 C6:1 A5:1 G5:1 F5:1 D5:1 F5:1 E5:1 G5:1 C5:1 E5:1 F5:3 -:1",
        "F2:2 C3:2 F2:2 A2:2 Bb2:2 F2:2 C3:2 C3:2 F2:2 C3:2 Bb2:2 D3:2 C3:2 E3:2 F2:2 F2:2",
        "F3+A3+C4:4 F3+A3+C4:4 Bb3+D4+F4:4 C4+E4+G4:4 F3+A3+C4:4 Bb3+D4+F4:4 C4+E4+G4:4 F3+A3+C4:4",
        "k.h.s.hh", _LEAD_WHISTLE,
    ),
    # garage 2: quick tool-box jig in A with a bell lead
    tune(
        "Sound/BG/Garage_2", 138, 8,
        "A5:0.5 C#6:0.5 E6:0.5 C#6:0.5 A5:0.5 E5:0.5 A5:1 B5:0.5 D6:0.5 F#6:0.5 D6:0.5 B5:1 G#5:1 "
        "A5:0.5 C#6:0.5 E6:1 F#6:0.5 E6:0.5 C#6:1 B5:0.5 A5:0.5 G#5:0.5 B5:0.5 A5:2 "
        "E6:0.5 D6:0.5 C#6:0.5 B5:0.5 A5:1 C#6:1 D6:0.5 C#6:0.5 B5:0.5 A5:0.5 G#5:1 E5:1 "
        "A5:0.5 B5:0.5 C#6:0.5 D6:0.5 E6:1 C#6:1 B5:1 G#5:1 A5:2",
        "A2:1 E3:1 A2:1 E3:1 B2:1 F#3:1 E3:1 E2:1 A2:1 E3:1 F#2:1 C#3:1 D3:1 E3:1 A2:2 "
        "A2:1 E3:1 A2:1 E3:1 D3:1 A2:1 E3:1 E2:1 A2:1 E3:1 D3:1 E3:1 A2:2 A2:2",
        "A3+C#4+E4:4 B3+D4+F#4:2 E4+G#4+B4:2 A3+C#4+E4:2 F#3+A3+C#4:2 D4+F#4+A4:2 A3+C#4+E4:2 "
        "A3+C#4+E4:4 D4+F#4+A4:2 E4+G#4+B4:2 A3+C#4+E4:2 D4+F#4+A4:2 E4+G#4+B4:2 A3+C#4+E4:2",
        "k.h.khs.", _LEAD_BELL,
    ),
    # garage 3: a gentle lullaby-waltz feel in Bb, played as 4/4 with dotted notes
    tune(
        "Sound/BG/Garage_3", 112, 8,
        "Bb4:1 D5:1 F5:1.5 Eb5:0.5 D5:1 C5:1 Bb4:2 C5:1 Eb5:1 G5:1.5 F5:0.5 Eb5:1 D5:1 C5:2 "
        "D5:1 F5:1 Bb5:1.5 A5:0.5 G5:1 F5:1 Eb5:1 G5:1 F5:1 D5:1 C5:1 A4:1 Bb4:4",
        "Bb2:2 F2:2 Bb2:2 F2:2 Eb2:2 Bb2:2 F2:2 F2:2 Bb2:2 D3:2 Eb3:2 C3:2 F2:2 F2:2 Bb2:2 Bb2:2",
        "Bb3+D4+F4:4 Bb3+D4+F4:4 Eb4+G4+Bb4:4 F3+A3+C4:4 Bb3+D4+F4:4 Eb4+G4+Bb4:4 F3+A3+C4:4 Bb3+D4+F4:4",
        "k...s.h.", _LEAD_MARIMBA,
    ),
    # road: a fast driving tune in E
    tune(
        "Sound/BG/Race", 168, 12,
        "E5:0.5 E5:0.5 G#5:0.5 B5:0.5 E6:1 B5:1 C#6:0.5 B5:0.5 A5:0.5 G#5:0.5 F#5:2 "
        "F#5:0.5 F#5:0.5 A5:0.5 C#6:0.5 F#6:1 C#6:1 D#6:0.5 C#6:0.5 B5:0.5 A5:0.5 G#5:2 "
        "E5:0.5 G#5:0.5 B5:0.5 E6:0.5 D#6:0.5 C#6:0.5 B5:1 A5:0.5 C#6:0.5 E6:0.5 C#6:0.5 B5:2 "
        "G#5:0.5 A5:0.5 B5:0.5 C#6:0.5 D#6:1 F#6:1 E6:2 -:2 "
        "B5:0.5 B5:0.5 B5:0.5 A5:0.5 G#5:1 E5:1 F#5:0.5 G#5:0.5 A5:0.5 B5:0.5 C#6:2 "
        "B5:0.5 A5:0.5 G#5:0.5 F#5:0.5 E5:1 G#5:1 F#5:2 B4:2",
        bounce(_RACE_CHORDS),
        _RACE_CHORDS,
        "khshkhsh", _LEAD_BRASS, bass_wave="square",
    ),
]

# ---------------------------------------------------------------- clicks

CLICKS = [
    clip("Sound/Clik/Arrow", 0.12, [{"tone": [700, 1400], "len": 0.09, "wave": "triangle", "env": [[0, 0], [0.1, 1], [1, 0]]}] + tick(0.0, 0.6)),
    clip("Sound/Clik/BuyCar", 0.75, [
        burst(0.0, 0.06, 0.7, highpass=3000),
        {"tone": 180, "len": 0.08, "amp": 0.6, "env": [[0, 1], [1, 0]]},
        bell(1318.5, 0.05, 0.5, 0.8), bell(1975.5, 0.17, 0.55, 0.8), bell(2637.0, 0.3, 0.45, 0.6),
    ]),
    clip("Sound/Clik/Choise", 0.3, [{"tone": [320, 960], "len": 0.26, "wave": "sine", "vibrato": [18, 0.05], "env": [[0, 0], [0.05, 1], [0.6, 0.7], [1, 0]]}]),
    clip("Sound/Clik/Quit", 0.34, [
        {"tone": 659.3, "len": 0.14, "wave": "square", "amp": 0.5, "env": pluck(0.03, 0.05)},
        {"tone": 440.0, "at": 0.15, "len": 0.18, "wave": "square", "amp": 0.5, "env": pluck(0.03, 0.08)},
    ]),
    clip("Sound/Clik/Rate", 0.22, tick(0.0, 1, 3000) + tick(0.07, 0.8, 2600) + tick(0.14, 0.9, 3200)),
    clip("Sound/Clik/ButtonBack", 0.13, [{"tone": [520, 240], "len": 0.12, "env": [[0, 0], [0.08, 1], [1, 0]]}, burst(0.0, 0.01, 0.4, highpass=2000)]),
    clip("Sound/Clik/ChoiseInstrument", 0.25, [bell(1567.98, 0.0, 0.24, 1.0, 2.76, 1.5), tick(0.0, 0.5)[0]]),
    clip("Sound/Clik/Wheel", 0.2, [{"tone": [220, 760], "len": 0.18, "wave": "triangle", "sweep": "lin", "env": [[0, 0], [0.1, 1], [0.7, 0.8], [1, 0]]}]),
    clip("Sound/Clik/Refuse", 0.3, [
        {"tone": [330, 250], "len": 0.11, "wave": "triangle", "amp": 0.6, "env": pluck(0.02, 0.06)},
        {"tone": [290, 200], "at": 0.14, "len": 0.13, "wave": "triangle", "amp": 0.6, "env": pluck(0.02, 0.08)},
    ], rms=0.12),
]

# ---------------------------------------------------------------- other sounds


def crackle(dur, count, amp, seed_rng, hp=1500):
    return [burst(seed_rng.random() * dur, 0.004 + seed_rng.random() * 0.01, amp * (0.4 + 0.6 * seed_rng.random()), highpass=hp) for _ in range(count)]


def every(dur, rate, make):
    """make(t) for rate evenly spaced times over dur."""
    n = int(round(dur * rate))
    out = []
    for i in range(n):
        out.extend(make(i * dur / n))
    return out


OTHER = [
    clip("Sound/Other/ParticleCar", 0.8, [bell(f, i * 0.07, 0.45, 0.6, 3.0, 1.0) for i, f in enumerate((1568, 1976, 2349, 2637, 3136, 3951))]
         + [burst(0.0, 0.8, 0.15, highpass=5000, env=[[0, 0], [0.2, 1], [1, 0]])]),
    clip("Sound/Other/ShopActiv", 0.42, [
        {"tone": [300, 900], "len": 0.35, "wave": "sine", "vibrato": [9, 0.02], "env": [[0, 0], [0.2, 1], [0.8, 0.8], [1, 0]]},
        burst(0.0, 0.3, 0.25, lowpass=3000, highpass=500, env=[[0, 0], [0.5, 1], [1, 0]]),
    ]),
    clip("Sound/Other/TakeItems", 0.16, [
        {"tone": 1318.5, "len": 0.06, "wave": "triangle", "env": pluck(0.01, 0.02)},
        {"tone": 1760.0, "at": 0.06, "len": 0.09, "wave": "triangle", "env": pluck(0.01, 0.04)},
    ]),
    clip("Sound/Other/Particle", 0.5, [burst(0.0, 0.08, 0.9, lowpass=4000), {"tone": [200, 80], "len": 0.1, "amp": 0.7, "env": [[0, 1], [1, 0]]},
                                       bell(2093, 0.05, 0.4, 0.5), bell(3136, 0.12, 0.35, 0.4)]),
    clip("Sound/Other/ButtonActiv", 0.1, [{"tone": [950, 320], "len": 0.09, "env": [[0, 0], [0.1, 1], [1, 0]]}]),
    clip("Sound/Other/Pathches", 0.3, [
        {"tone": [140, 70], "len": 0.12, "amp": 0.9, "env": [[0, 1], [1, 0]]},
        burst(0.02, 0.25, 0.5, lowpass=2500, highpass=300, env=[[0, 1], [0.1, 0.3], [0.2, 0.8], [0.3, 0.3], [0.45, 0.7], [1, 0]]),
    ]),
    clip("Sound/Other/Sponge", 1.0, [
        {"noise": "white", "lowpass": 900, "amp": 1.0, "tremolo": [4, 0.8]},
    ] + [{"tone": [300 + 40 * i, 500 + 30 * i], "at": i * 0.25 + 0.05, "len": 0.06, "amp": 0.25, "env": [[0, 0], [0.3, 1], [1, 0]]} for i in range(4)], loop=True),
    clip("Sound/Other/Hammer", 0.35, [
        {"tone": [190, 70], "len": 0.18, "amp": 1.0, "env": [[0, 1], [1, 0]]},
        bell(880, 0.0, 0.32, 0.5, 2.4, 3.0),
        burst(0.0, 0.02, 0.9, highpass=1500),
    ]),
    clip("Sound/Other/Spray", 1.0, [{"noise": "white", "highpass": 4000, "amp": 1.0, "tremolo": [6, 0.15]}], loop=True, gain=0.55),
    clip("Sound/Other/Pump", 0.5, [
        {"noise": "white", "len": 0.38, "lowpass": 6000, "highpass": 900, "amp": 0.9, "env": [[0, 0], [0.2, 1], [0.8, 0.6], [1, 0]]},
        {"tone": [120, 90], "at": 0.38, "len": 0.1, "amp": 0.8, "env": [[0, 1], [1, 0]]},
        burst(0.38, 0.015, 0.7, highpass=2000),
    ]),
    clip("Sound/Other/Gas", 1.0, [{"noise": "brown", "lowpass": 400, "amp": 0.6}]
         + [{"tone": [150 + 25 * (i % 3), 260 + 30 * (i % 2)], "at": i / 6, "len": 0.07, "amp": 0.6, "env": [[0, 0], [0.3, 1], [1, 0]]} for i in range(6)], loop=True),
    clip("Sound/Other/Forceps", 0.16, tick(0.0, 1.0, 4000) + tick(0.07, 0.9, 3400) + [bell(3500, 0.0, 0.12, 0.2, 1.4, 1.0)]),
    clip("Sound/Other/Welding", 1.0, [{"tone": 100, "wave": "square", "amp": 0.12}, {"noise": "white", "highpass": 2500, "amp": 0.25, "tremolo": [13, 0.7]}]
         + crackle(1.0, 40, 1.0, _rng), loop=True, gain=0.6),
    clip("Sound/Other/Needle", 1.0, [{"tone": 180, "wave": "triangle", "amp": 0.12}] + every(1.0, 8, lambda t: tick(t, 0.9, 1800)), loop=True),
    clip("Sound/Other/Rag", 1.0, [{"noise": "white", "lowpass": 5000, "highpass": 1500, "amp": 1.0, "tremolo": [3, 0.9]}], loop=True, gain=0.5),
    clip("Sound/Other/Sealant", 1.0, [
        {"tone": 130, "wave": "triangle", "vibrato": [2, 0.15], "amp": 0.6},
        {"noise": "brown", "lowpass": 700, "amp": 0.4, "tremolo": [2, 0.6]},
    ], loop=True),
    clip("Sound/Other/LampWork", 0.45, [
        {"tone": 120, "len": 0.16, "wave": "square", "amp": 0.35, "env": [[0, 1], [1, 0.6]]},
        burst(0.0, 0.16, 0.3, highpass=3000, env=[[0, 1], [0.5, 0.4], [1, 1]]),
        bell(1500, 0.17, 0.28, 0.8, 2.0, 0.6),
    ]),
    clip("Sound/Other/RengenActiv", 0.6, [{"tone": [200, 1200], "len": 0.58, "wave": "sine", "tremolo": [20, 0.5], "env": [[0, 0], [0.1, 1], [0.85, 1], [1, 0]]}]),
    clip("Sound/Other/RengenWork", 0.42, [
        {"tone": 1046.5, "len": 0.14, "wave": "square", "amp": 0.45, "env": pluck(0.01, 0.03)},
        {"tone": 1046.5, "at": 0.22, "len": 0.18, "wave": "square", "amp": 0.45, "env": pluck(0.01, 0.05)},
    ]),
    clip("Sound/Other/Key_0", 1.0, every(1.0, 10, lambda t: tick(t, 1.0, 3500) + [bell(2400, t, 0.06, 0.25, 1.5, 1.0)]), loop=True),
    clip("Sound/Other/Key_1", 0.3, [bell(620, 0.0, 0.28, 0.9, 2.7, 4.0), bell(930, 0.04, 0.24, 0.6, 2.7, 3.0), burst(0.0, 0.03, 0.8, highpass=1200)]),
    clip("Sound/Other/Transmission", 0.4, [
        {"tone": [110, 60], "len": 0.15, "amp": 1.0, "env": [[0, 1], [1, 0]]},
        burst(0.0, 0.03, 0.9, lowpass=3000),
        tick(0.16, 0.9, 2000)[0], tick(0.16, 0.9, 2000)[1],
        {"tone": [80, 100], "at": 0.16, "len": 0.2, "wave": "square", "amp": 0.2, "env": [[0, 1], [1, 0]]},
    ]),
    clip("Sound/Other/Water", 2.0, [{"noise": "brown", "lowpass": 1500, "amp": 1.0}, {"noise": "white", "highpass": 3000, "lowpass": 7000, "amp": 0.15}]
         + [{"tone": [600 + 900 * _rng.random(), 1400 + 900 * _rng.random()], "at": _rng.random() * 2.0, "len": 0.03, "amp": 0.2, "env": [[0, 0], [0.3, 1], [1, 0]]} for _ in range(24)],
         loop=True, gain=0.6),
    clip("Sound/Other/Brush", 1.0, every(1.0, 4, lambda t: [burst(t, 0.2, 1.0, highpass=2000, lowpass=8000, env=[[0, 0], [0.2, 1], [0.6, 0.7], [1, 0]])]), loop=True, gain=0.55),
    clip("Sound/Other/Oil", 1.0, [{"noise": "brown", "lowpass": 250, "amp": 0.5}]
         + [{"tone": [90 + 15 * (i % 2), 170], "at": i / 4 + 0.02, "len": 0.12, "amp": 0.8, "env": [[0, 0], [0.3, 1], [1, 0]]} for i in range(4)], loop=True),
    clip("Sound/Other/Gears", 1.0, [{"tone": 330, "wave": "saw", "amp": 0.07, "vibrato": [4, 0.01]}] + every(1.0, 12, lambda t: tick(t, 0.8, 1300)), loop=True),
    clip("Sound/Road/MuveMedium", 2.0, [
        {"tone": 70, "wave": "saw", "amp": 0.3, "tremolo": [4, 0.15]},
        {"tone": 140, "wave": "square", "amp": 0.06},
        {"tone": 420, "wave": "sine", "amp": 0.1, "vibrato": [1, 0.01]},
    ], loop=True, gain=0.6),
    # The game plays Coint for a fuel can and Fuel for a coin, so each
    # clip sounds like the pick-up it is played for.
    clip("Sound/Road/Coint", 0.55, [
        {"tone": [200, 620], "len": 0.3, "wave": "sine", "tremolo": [25, 0.6], "env": [[0, 0], [0.1, 1], [1, 0.3]]},
        {"tone": [330, 500], "at": 0.25, "len": 0.28, "wave": "triangle", "amp": 0.8, "env": [[0, 0], [0.1, 1], [1, 0]]},
    ]),
    clip("Sound/Road/Fuel", 0.5, [bell(987.8, 0.0, 0.12, 0.9, 4.0, 1.5), bell(1318.5, 0.08, 0.42, 1.0, 4.0, 1.5)]),
    clip("Sound/Road/Muve", 1.0, [
        {"tone": 64, "wave": "square", "amp": 0.35, "tremolo": [8, 0.6]},
        {"tone": 128, "wave": "saw", "amp": 0.12, "tremolo": [8, 0.4]},
        {"noise": "brown", "lowpass": 300, "amp": 0.4},
    ], loop=True, gain=0.6),
    clip("Sound/Road/MuveBottom", 0.6, [
        {"tone": [300, 90], "len": 0.58, "wave": "saw", "amp": 0.4, "tremolo": [16, 0.5], "env": [[0, 0], [0.05, 1], [0.7, 0.7], [1, 0]]},
        {"noise": "brown", "len": 0.58, "lowpass": 400, "amp": 0.4, "env": [[0, 0], [0.1, 1], [1, 0]]},
    ]),
    clip("Sound/Road/MuveUp", 0.6, [
        {"tone": [90, 320], "len": 0.58, "wave": "saw", "amp": 0.4, "tremolo": [18, 0.5], "env": [[0, 0], [0.1, 1], [0.8, 1], [1, 0]]},
        {"tone": [180, 640], "len": 0.58, "wave": "square", "amp": 0.08, "env": [[0, 0], [0.1, 1], [0.8, 1], [1, 0]]},
    ]),
    clip("Sound/Road/Tormoz", 0.7, [
        {"tone": [2300, 2000], "len": 0.65, "wave": "sine", "vibrato": [30, 0.02], "amp": 0.6, "env": [[0, 0], [0.1, 1], [0.7, 0.8], [1, 0]]},
        {"tone": [2300 * 1.5, 2000 * 1.5], "len": 0.65, "wave": "sine", "amp": 0.2, "env": [[0, 0], [0.1, 1], [0.7, 0.8], [1, 0]]},
        burst(0.0, 0.65, 0.3, highpass=2000, env=[[0, 0], [0.1, 1], [1, 0]]),
    ], gain=0.6),
    clip("Sound/Road/Win", 1.0, [
        {"notes": "C5:0.5 E5:0.5 G5:0.5 C6:1.5", "bpm": 240, "wave": "square", "amp": 0.35, "env": [0.01, 0.05, 0.7, 0.06], "legato": 0.95},
        {"notes": "C4+G4:0.5 E4+C5:0.5 G4+E5:0.5 C5+G5+E5:1.5", "bpm": 240, "wave": "saw", "amp": 0.12, "env": [0.01, 0.05, 0.7, 0.1], "legato": 0.95},
        burst(0.375, 0.6, 0.2, highpass=5000),
    ]),
]

# Sounds of scene objects outside the three tables (set in the scene).
EXTRA = [
    clip("Sound/Extra/Crackle", 1.0, [{"tone": 50, "wave": "square", "amp": 0.05}] + crackle(1.0, 26, 1.0, _rng, 800)
         + [burst(0.31, 0.09, 0.5, highpass=2000, env=[[0, 1], [0.5, 0.3], [1, 0]]), burst(0.72, 0.06, 0.4, highpass=2500)], loop=True,
         desc="broken light fitting loop: sparking crackle (1 s)"),
    clip("Sound/Extra/Rattle", 1.0, every(1.0, 6, lambda t: [burst(t, 0.03, 0.8, lowpass=3000, highpass=400), {"tone": [300, 240], "at": t, "len": 0.05, "amp": 0.4, "env": [[0, 1], [1, 0]]}]),
         loop=True, desc="missing transmission part loop: a loose rattle (1 s)"),
]

ASSETS = MUSIC + CLICKS + OTHER + EXTRA
