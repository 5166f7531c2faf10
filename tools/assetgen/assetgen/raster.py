"""A small anti-aliased 2D rasteriser: shapes become polygon contours, the
contours are scan-converted into coverage runs, and runs are painted onto an
RGBA canvas. Interior runs are filled with slice copies, so the cost grows
with the outline length rather than the area."""

import math

SUBROWS = 5  # vertical samples per pixel row; horizontal coverage is exact


def parse_color(c):
    """'#rrggbb', '#rrggbbaa' or a tuple of 3-4 ints -> (r, g, b, a)."""
    if isinstance(c, str):
        h = c.lstrip("#")
        if len(h) in (3, 4):
            h = "".join(ch * 2 for ch in h)
        if len(h) == 6:
            h += "ff"
        if len(h) != 8:
            raise ValueError("bad colour %r" % c)
        return tuple(int(h[i : i + 2], 16) for i in (0, 2, 4, 6))
    c = tuple(int(v) for v in c)
    return c if len(c) == 4 else c + (255,)


def mix(c1, c2, t):
    a, b = parse_color(c1), parse_color(c2)
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(4))


def shade(c, f):
    """Lighter (f > 0, towards white) or darker (f < 0, towards black)."""
    r, g, b, a = parse_color(c)
    if f >= 0:
        return (round(r + (255 - r) * f), round(g + (255 - g) * f), round(b + (255 - b) * f), a)
    f = -f
    return (round(r * (1 - f)), round(g * (1 - f)), round(b * (1 - f)), a)


def with_alpha(c, a):
    r, g, b, _ = parse_color(c)
    return (r, g, b, round(a * 255) if isinstance(a, float) else a)


# ---------------------------------------------------------------- geometry


def _segments_for(r):
    return max(12, min(256, int(2 * math.pi * r / 2.5)))


def ellipse_points(cx, cy, rx, ry, a0=0.0, a1=360.0, n=None):
    """Points on an ellipse from angle a0 to a1 (degrees, counter-clockwise on
    screen, 0 = right). A full turn gives a closed ring without a repeat."""
    full = abs(a1 - a0) >= 360
    if n is None:
        n = max(3, int(_segments_for(max(rx, ry)) * abs(a1 - a0) / 360))
    pts = []
    count = n if full else n + 1
    for i in range(count):
        t = math.radians(a0 + (a1 - a0) * i / n)
        pts.append((cx + rx * math.cos(t), cy - ry * math.sin(t)))
    return pts


def rrect_points(x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    if r <= 0:
        return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    pts = []
    corners = [(x + w - r, y + r, 0), (x + r, y + r, 90), (x + r, y + h - r, 180), (x + w - r, y + h - r, 270)]
    n = max(3, _segments_for(r) // 4)
    for cx, cy, a in corners:
        pts.extend(ellipse_points(cx, cy, r, r, a, a + 90, n))
    return pts


def star_points(cx, cy, r_out, r_in, n=5, rot=90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        t = math.radians(rot + 180.0 * i / n)
        pts.append((cx + r * math.cos(t), cy - r * math.sin(t)))
    return pts


def heart_points(cx, cy, s, n=64):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * s / 17, cy - y * s / 17))
    return pts


def signed_area(pts):
    a = 0.0
    for i in range(len(pts)):
        x0, y0 = pts[i - 1]
        x1, y1 = pts[i]
        a += x0 * y1 - x1 * y0
    return a / 2


def oriented(pts, positive=True):
    if (signed_area(pts) >= 0) != positive:
        return list(reversed(pts))
    return list(pts)


def capsule_contours(pts, width, closed=False):
    """Union (under the non-zero rule) of round-capped segments along pts."""
    hw = width / 2
    out = []
    n = len(pts)
    segs = [(pts[i], pts[(i + 1) % n]) for i in range(n if closed else n - 1)]
    for (x0, y0), (x1, y1) in segs:
        dx, dy = x1 - x0, y1 - y0
        ln = math.hypot(dx, dy)
        if ln < 1e-9:
            continue
        nx, ny = -dy / ln * hw, dx / ln * hw
        out.append(oriented([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]))
    joints = pts if not closed else pts
    cn = max(8, _segments_for(hw))
    for x, y in joints:
        out.append(oriented(ellipse_points(x, y, hw, hw, n=cn)))
    return out


def transform_points(pts, m):
    a, b, c, d, e, f = m
    return [(a * x + c * y + e, b * x + d * y + f) for x, y in pts]


def mat_mul(m1, m2):
    """m1 after m2 (apply m2 first)."""
    a1, b1, c1, d1, e1, f1 = m1
    a2, b2, c2, d2, e2, f2 = m2
    return (
        a1 * a2 + c1 * b2,
        b1 * a2 + d1 * b2,
        a1 * c2 + c1 * d2,
        b1 * c2 + d1 * d2,
        a1 * e2 + c1 * f2 + e1,
        b1 * e2 + d1 * f2 + f1,
    )


IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


def mat_translate(x, y):
    return (1.0, 0.0, 0.0, 1.0, float(x), float(y))


def mat_scale(sx, sy=None):
    return (float(sx), 0.0, 0.0, float(sx if sy is None else sy), 0.0, 0.0)


def mat_rotate(deg, cx=0.0, cy=0.0):
    """Counter-clockwise on screen (y down) by deg about (cx, cy)."""
    t = math.radians(-deg)
    c, s = math.cos(t), math.sin(t)
    r = (c, s, -s, c, 0.0, 0.0)
    return mat_mul(mat_translate(cx, cy), mat_mul(r, mat_translate(-cx, -cy)))


# ------------------------------------------------------------ scan conversion


def coverage_rows(contours, width, height):
    """Yields (y, runs) with runs a list of (x0, x1, coverage) for the non-zero
    fill of the contours, clipped to the canvas."""
    edges = []
    for pts in contours:
        n = len(pts)
        for i in range(n):
            x0, y0 = pts[i - 1]
            x1, y1 = pts[i]
            if y0 == y1:
                continue
            if y0 < y1:
                edges.append((y0, y1, x0, (x1 - x0) / (y1 - y0), 1))
            else:
                edges.append((y1, y0, x1, (x0 - x1) / (y0 - y1), -1))
    if not edges:
        return
    edges.sort()
    ymin = max(0, int(math.floor(edges[0][0])))
    ymax = min(height, int(math.ceil(max(e[1] for e in edges))))
    active = []
    nxt = 0
    ne = len(edges)
    inv = 1.0 / SUBROWS
    for y in range(ymin, ymax):
        while nxt < ne and edges[nxt][0] < y + 1:
            active.append(edges[nxt])
            nxt += 1
        active = [e for e in active if e[1] > y]
        if not active:
            continue
        diff = {}
        frac = {}
        for k in range(SUBROWS):
            ys = y + (k + 0.5) * inv
            xs = []
            for ey0, ey1, ex, slope, wdir in active:
                if ey0 <= ys < ey1:
                    xs.append((ex + (ys - ey0) * slope, wdir))
            if not xs:
                continue
            xs.sort()
            wind = 0
            start = 0.0
            for x, wdir in xs:
                was = wind
                wind += wdir
                if was == 0 and wind != 0:
                    start = x
                elif was != 0 and wind == 0:
                    a = max(0.0, start)
                    b = min(float(width), x)
                    if b <= a:
                        continue
                    ia = int(a)
                    ib = int(b)
                    if ia == ib:
                        frac[ia] = frac.get(ia, 0.0) + (b - a) * inv
                        continue
                    frac[ia] = frac.get(ia, 0.0) + (ia + 1 - a) * inv
                    diff[ia + 1] = diff.get(ia + 1, 0.0) + inv
                    diff[ib] = diff.get(ib, 0.0) - inv
                    if b > ib:
                        frac[ib] = frac.get(ib, 0.0) + (b - ib) * inv
        if not diff and not frac:
            continue
        keys = sorted(set(diff) | set(frac))
        runs = []
        level = 0.0
        for i, k in enumerate(keys):
            level += diff.get(k, 0.0)
            if k >= width:
                break
            f = frac.get(k)
            if f is not None:
                _add_run(runs, k, k + 1, level + f)
                s0 = k + 1
            else:
                s0 = k
            end = min(keys[i + 1] if i + 1 < len(keys) else width, width)
            if end > s0 and level > 1e-6:
                _add_run(runs, s0, end, level)
        if runs:
            yield y, runs


def _add_run(runs, x0, x1, c):
    if c <= 1e-6:
        return
    c = min(1.0, c)
    if c > 0.999:
        c = 1.0
    if runs and runs[-1][1] == x0 and abs(runs[-1][2] - c) < 1e-9:
        runs[-1] = (runs[-1][0], x1, c)
    else:
        runs.append((x0, x1, c))


# -------------------------------------------------------------------- canvas


class Canvas:
    def __init__(self, width, height, fill=None):
        self.w = int(width)
        self.h = int(height)
        px = bytes(parse_color(fill)) if fill is not None else b"\0\0\0\0"
        self.rows = [bytearray(px * self.w) for _ in range(self.h)]
        self.matrix = IDENTITY
        self._stack = []

    # transforms apply to every later shape until popped
    def push(self, m):
        self._stack.append(self.matrix)
        self.matrix = mat_mul(self.matrix, m)

    def pop(self):
        self.matrix = self._stack.pop()

    def fill_contours(self, contours, paint, mode="over"):
        if self.matrix != IDENTITY:
            contours = [transform_points(c, self.matrix) for c in contours]
        for y, runs in coverage_rows(contours, self.w, self.h):
            row = self.rows[y]
            for x0, x1, c in runs:
                paint.apply(row, x0, x1, y, c, mode)

    def rgba_rows(self):
        return self.rows


def _blend_px(dst, o, r, g, b, sa):
    da = dst[o + 3] / 255.0
    oa = sa + da * (1 - sa)
    if oa <= 0:
        dst[o : o + 4] = b"\0\0\0\0"
        return
    k = da * (1 - sa)
    dst[o] = round((r * sa + dst[o] * k) / oa)
    dst[o + 1] = round((g * sa + dst[o + 1] * k) / oa)
    dst[o + 2] = round((b * sa + dst[o + 2] * k) / oa)
    dst[o + 3] = round(oa * 255)


def _atop_px(dst, o, r, g, b, sa):
    if dst[o + 3] == 0:
        return
    dst[o] = round(r * sa + dst[o] * (1 - sa))
    dst[o + 1] = round(g * sa + dst[o + 1] * (1 - sa))
    dst[o + 2] = round(b * sa + dst[o + 2] * (1 - sa))


def _erase_px(dst, o, r, g, b, sa):
    dst[o + 3] = round(dst[o + 3] * (1 - sa))


_MODES = {"over": _blend_px, "atop": _atop_px, "erase": _erase_px}


class Solid:
    def __init__(self, color):
        self.c = parse_color(color)

    def color_at(self, x, y):
        return self.c

    def apply(self, row, x0, x1, y, cov, mode):
        r, g, b, a = self.color_at(x0, y)
        _apply_run(row, x0, x1, r, g, b, cov * a / 255.0, mode)


def _apply_run(row, x0, x1, r, g, b, sa, mode):
    n = x1 - x0
    o0, o1 = x0 * 4, x1 * 4
    if mode == "over":
        if sa >= 0.999:
            row[o0:o1] = bytes((r, g, b, 255)) * n
            return
        seg = row[o0:o1]
        if not any(seg[3::4]):
            row[o0:o1] = bytes((r, g, b, round(sa * 255))) * n
            return
    if n > 1:
        seg = row[o0:o1]
        first = seg[:4]
        if seg == first * n:
            _MODES[mode](first, 0, r, g, b, sa)
            row[o0:o1] = first * n
            return
    fn = _MODES[mode]
    for o in range(o0, o1, 4):
        fn(row, o, r, g, b, sa)


class LinearGradient(Solid):
    """Colour stops [(t, colour), ...] along the line p0 -> p1 (canvas pixels,
    before any transform)."""

    def __init__(self, p0, p1, stops):
        self.p0, self.p1 = p0, p1
        self.stops = [(t, parse_color(c)) for t, c in stops]
        dx, dy = p1[0] - p0[0], p1[1] - p0[1]
        self.dx, self.dy = dx, dy
        self.ll = dx * dx + dy * dy or 1.0
        self.vertical = abs(dx) < 1e-9

    def _at_t(self, t):
        st = self.stops
        if t <= st[0][0]:
            return st[0][1]
        for (t0, c0), (t1, c1) in zip(st, st[1:]):
            if t <= t1:
                f = (t - t0) / (t1 - t0) if t1 > t0 else 1.0
                return tuple(round(c0[i] + (c1[i] - c0[i]) * f) for i in range(4))
        return st[-1][1]

    def color_at(self, x, y):
        t = ((x + 0.5 - self.p0[0]) * self.dx + (y + 0.5 - self.p0[1]) * self.dy) / self.ll
        return self._at_t(t)

    def apply(self, row, x0, x1, y, cov, mode):
        if self.vertical:
            r, g, b, a = self.color_at(x0, y)
            _apply_run(row, x0, x1, r, g, b, cov * a / 255.0, mode)
            return
        for x in range(x0, x1):
            r, g, b, a = self.color_at(x, y)
            _apply_run(row, x, x + 1, r, g, b, cov * a / 255.0, mode)


class RadialGradient(LinearGradient):
    def __init__(self, center, radius, stops):
        self.cx, self.cy = center
        self.r = radius or 1.0
        self.stops = [(t, parse_color(c)) for t, c in stops]

    def color_at(self, x, y):
        return self._at_t(math.hypot(x + 0.5 - self.cx, y + 0.5 - self.cy) / self.r)

    def apply(self, row, x0, x1, y, cov, mode):
        for x in range(x0, x1):
            r, g, b, a = self.color_at(x, y)
            _apply_run(row, x, x + 1, r, g, b, cov * a / 255.0, mode)
