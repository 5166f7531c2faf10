"""Sound synthesis for the recipe's clips: tones, sweeps, noise bursts and
envelopes mixed into one mono buffer, written as 16-bit PCM WAV.

A clip is a dict:
  "dur": seconds, "loop": bool (render circularly: whatever runs past the end
  wraps to the start, so the clip repeats without a seam), "gain": peak level
  0..1 after normalising, "rms": optional loudness to lift quiet clips to,
  "layers": [layer, ...]
A layer is one of
  {"tone": f | [f0, f1], "wave": "sine|square|triangle|saw", "at": s, "len": s,
   "amp": a, "env": envelope, "sweep": "exp|lin", "vibrato": [rate, depth],
   "harmonics": [a2, a3, ...], "fm": [ratio, index], "tremolo": [rate, depth]}
  {"noise": "white|brown", "lowpass": hz, "highpass": hz, ... same timing,
   amplitude and envelope keys}
  {"notes": "C5:1 E5:1 G5:2 -:1 ...", "bpm": n, "at": s, ... tone keys}: a
   melody, each note NAME+octave:beats ("-" is a rest), played by the layer's
   tone settings with the envelope per note.
  {"drums": "k.h.s.h.", "bpm": n, "step": beats per character}: k kick,
   s snare, h hat, c clap, t tom, "." rest.
An envelope is [attack, decay, sustain, release] (seconds, level) or a list
of [time fraction, level] points over the layer's length.
"""

import math
import random
import struct
import wave

RATE = 22050

_NOTE = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def note_freq(name):
    """'A4' -> 440, 'C#5', 'Bb3'."""
    base = _NOTE[name[0].upper()]
    i = 1
    while i < len(name) and name[i] in "#b":
        base += 1 if name[i] == "#" else -1
        i += 1
    octave = int(name[i:])
    return 440.0 * 2 ** ((base + (octave - 4) * 12) / 12)


def _env_value(env, t, length):
    if env is None:
        return 1.0
    if isinstance(env[0], (list, tuple)):
        u = t / length if length > 0 else 1.0
        if u <= env[0][0]:
            return env[0][1]
        for (t0, v0), (t1, v1) in zip(env, env[1:]):
            if u <= t1:
                return v0 + (v1 - v0) * ((u - t0) / (t1 - t0) if t1 > t0 else 1.0)
        return env[-1][1]
    a, d, s, r = env
    if t < a:
        return t / a
    if t < a + d:
        return 1.0 - (1.0 - s) * (t - a) / d
    rel_start = length - r
    if t >= rel_start:
        return s * max(0.0, (length - t) / r) if r > 0 else 0.0
    return s


def _wave(kind, ph):
    """ph: phase in cycles."""
    f = ph - math.floor(ph)
    if kind == "sine":
        return math.sin(2 * math.pi * f)
    if kind == "square":
        return 1.0 if f < 0.5 else -1.0
    if kind == "triangle":
        return 4 * f - 1 if f < 0.5 else 3 - 4 * f
    if kind == "saw":
        return 2 * f - 1
    raise ValueError("unknown wave %r" % kind)


class Mixer:
    def __init__(self, dur, loop=False):
        self.n = max(1, int(round(dur * RATE)))
        self.buf = [0.0] * self.n
        self.loop = loop

    XFADE = int(0.08 * RATE)

    def _full(self, layer, at, length):
        """A loop layer that runs the whole clip is rendered a little longer
        and its tail crossfaded over its head, so filters and phases meet."""
        return self.loop and at is None and length is None and "len" not in layer and layer.get("at", 0.0) == 0.0

    def add_full(self, samples):
        x = min(self.XFADE, self.n // 4)
        n = self.n
        head = samples[:n]
        for i in range(x):
            k = i / x
            head[i] = head[i] * math.sqrt(k) + samples[n + i] * math.sqrt(1 - k)
        self.add(0, head)

    def add(self, start, samples):
        n = self.n
        buf = self.buf
        for i, v in enumerate(samples):
            j = start + i
            if j >= n:
                if not self.loop:
                    break
                j %= n
            buf[j] += v

    def tone(self, layer, at=None, length=None, freq=None):
        full = self._full(layer, at, length)
        at = layer.get("at", 0.0) if at is None else at
        length = layer.get("len", self.n / RATE - at) if length is None else length
        f = layer["tone"] if freq is None else freq
        f0, f1 = (f, f) if not isinstance(f, (list, tuple)) else f
        amp = layer.get("amp", 1.0)
        kind = layer.get("wave", "sine")
        env = layer.get("env")
        vib = layer.get("vibrato")
        trem = layer.get("tremolo")
        harm = layer.get("harmonics")
        fm = layer.get("fm")
        exp_sweep = layer.get("sweep", "exp") == "exp" and f0 > 0 and f1 > 0
        count = int(round(length * RATE)) + (self.XFADE if full else 0)
        out = [0.0] * count
        ph = 0.0
        mph = 0.0
        for i in range(count):
            t = i / RATE
            u = t / length if length > 0 else 0.0
            fr = f0 * (f1 / f0) ** u if exp_sweep else f0 + (f1 - f0) * u
            if vib:
                fr *= 1.0 + vib[1] * math.sin(2 * math.pi * vib[0] * t)
            if fm:
                mph += fr * fm[0] / RATE
                v = math.sin(2 * math.pi * ph + fm[1] * math.sin(2 * math.pi * mph))
            else:
                v = _wave(kind, ph)
            if harm:
                for k, ha in enumerate(harm):
                    v += ha * math.sin(2 * math.pi * ph * (k + 2))
            if trem:
                v *= 1.0 - trem[1] * (0.5 + 0.5 * math.sin(2 * math.pi * trem[0] * t))
            out[i] = v * amp * _env_value(env, min(t, length), length)
            ph += fr / RATE
        if full:
            self.add_full(out)
        else:
            self.add(int(round(at * RATE)), out)

    def noise(self, layer, rng, at=None, length=None):
        full = self._full(layer, at, length)
        at = layer.get("at", 0.0) if at is None else at
        length = layer.get("len", self.n / RATE - at) if length is None else length
        amp = layer.get("amp", 1.0)
        env = layer.get("env")
        kind = layer.get("noise", "white")
        lp = layer.get("lowpass")
        hp = layer.get("highpass")
        trem = layer.get("tremolo")
        count = int(round(length * RATE)) + (self.XFADE if full else 0)
        a_lp = 1.0 - math.exp(-2 * math.pi * lp / RATE) if lp else None
        a_hp = math.exp(-2 * math.pi * hp / RATE) if hp else None
        lp_state = 0.0
        hp_in = hp_out = 0.0
        brown = 0.0
        out = [0.0] * count
        for i in range(count):
            t = i / RATE
            v = rng.random() * 2 - 1
            if kind == "brown":
                brown = (brown + 0.04 * v) * 0.995
                v = brown * 6
            if a_lp is not None:
                lp_state += a_lp * (v - lp_state)
                v = lp_state
            if a_hp is not None:
                hp_out = a_hp * (hp_out + v - hp_in)
                hp_in = v
                v = hp_out
            if trem:
                v *= 1.0 - trem[1] * (0.5 + 0.5 * math.sin(2 * math.pi * trem[0] * t))
            out[i] = v * amp * _env_value(env, min(t, length), length)
        if full:
            self.add_full(out)
        else:
            self.add(int(round(at * RATE)), out)

    def notes(self, layer):
        beat = 60.0 / layer["bpm"]
        t = layer.get("at", 0.0)
        legato = layer.get("legato", 0.9)
        for tok in layer["notes"].split():
            name, _, beats = tok.partition(":")
            d = float(beats or 1) * beat
            if name != "-":
                chord = name.split("+")
                for nm in chord:
                    self.tone(layer, at=t, length=d * legato, freq=note_freq(nm))
            t += d

    def drums(self, layer, rng):
        beat = 60.0 / layer["bpm"]
        step = layer.get("step", 0.5) * beat
        amp = layer.get("amp", 1.0)
        t = layer.get("at", 0.0)
        for ch in layer["drums"].replace(" ", ""):
            if ch == "k":
                self.tone({"tone": [150, 45], "amp": amp, "env": [[0, 1], [0.3, 0.6], [1, 0]]}, at=t, length=0.18)
            elif ch == "s":
                self.noise({"amp": amp * 0.5, "lowpass": 5000, "highpass": 600, "env": [[0, 1], [1, 0]]}, rng, at=t, length=0.14)
                self.tone({"tone": [220, 160], "amp": amp * 0.3, "env": [[0, 1], [1, 0]]}, at=t, length=0.08)
            elif ch == "h":
                self.noise({"amp": amp * 0.22, "highpass": 6000, "env": [[0, 1], [1, 0]]}, rng, at=t, length=0.05)
            elif ch == "c":
                self.noise({"amp": amp * 0.45, "lowpass": 3500, "highpass": 900, "env": [[0, 1], [0.2, 0.3], [0.3, 0.9], [1, 0]]}, rng, at=t, length=0.12)
            elif ch == "t":
                self.tone({"tone": [260, 120], "amp": amp * 0.7, "env": [[0, 1], [1, 0]]}, at=t, length=0.2)
            elif ch != ".":
                raise ValueError("unknown drum %r" % ch)
            t += step


def synthesize(clip, seed):
    rng = random.Random(seed)
    mx = Mixer(clip["dur"], clip.get("loop", False))
    for layer in clip["layers"]:
        if "notes" in layer:
            mx.notes(layer)
        elif "drums" in layer:
            mx.drums(layer, rng)
        elif "tone" in layer:
            mx.tone(layer)
        elif "noise" in layer:
            mx.noise(layer, rng)
        else:
            raise ValueError("unknown layer %r" % layer)
    buf = mx.buf
    peak = max(max(buf), -min(buf)) or 1.0
    gain = clip.get("gain", 0.8) / peak
    if "rms" in clip:
        # quiet, clicky clips are lifted towards a common loudness, never past full scale
        rms = math.sqrt(sum(v * v for v in buf) / len(buf)) or 1.0
        gain = max(gain, min(0.98 / peak, clip["rms"] / rms))
    if not mx.loop:
        # a short fade at both ends so one-shots never click
        fade = min(len(buf) // 4, int(0.004 * RATE))
        for i in range(fade):
            k = i / fade
            buf[i] *= k
            buf[-1 - i] *= k
    return [max(-32767, min(32767, int(round(v * gain * 32767)))) for v in buf]


def wav_bytes(samples):
    import io

    bio = io.BytesIO()
    with wave.open(bio, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(samples), *samples))
    return bio.getvalue()
