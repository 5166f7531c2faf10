"""Turns the recipe's shape dictionaries into strokes and fills on a Canvas.

A shape is a dict with one geometry key and optional paint keys:

  geometry  "rect": [x, y, w, h] (+ "radius"), "circle": [cx, cy, r],
            "ellipse": [cx, cy, rx, ry], "poly": [[x, y], ...],
            "ring": [cx, cy, r_out, r_in], "pie": [cx, cy, r, a0, a1],
            "arc": [cx, cy, r, a0, a1] (stroke), "line": [[x, y], ...] (stroke),
            "star": [cx, cy, r_out, r_in, points], "heart": [cx, cy, size],
            "text": "HELLO" with "at": [x, y], "px": cell size, "align",
            "group": [shapes] with "translate", "rotate", "scale", "pivot"
  paint     "fill": colour | {"linear": [x0, y0, x1, y1], "stops": [[t, c], ...]}
                          | {"radial": [cx, cy, r], "stops": [...]}
            "outline": [width, colour] (drawn after the fill),
            "width" + "color" for "line" and "arc",
            "mode": "over" (default), "atop" (only where the canvas already
            has paint: shading and details) or "erase" (cuts holes),
            "holes": [shapes] (cut out of this shape's fill),
            "rotate": degrees counter-clockwise about "pivot" (default: centre).

Coordinates are canvas pixels, x right, y down. Angles are degrees
counter-clockwise on screen, 0 pointing right.
"""

from . import font
from .raster import (
    Canvas,
    LinearGradient,
    RadialGradient,
    Solid,
    capsule_contours,
    ellipse_points,
    heart_points,
    mat_rotate,
    mat_scale,
    mat_translate,
    mat_mul,
    oriented,
    rrect_points,
    star_points,
)

_GEOMETRY = ("rect", "circle", "ellipse", "poly", "ring", "pie", "arc", "line", "star", "heart", "text", "group")


def make_paint(spec):
    if isinstance(spec, dict):
        if "linear" in spec:
            x0, y0, x1, y1 = spec["linear"]
            return LinearGradient((x0, y0), (x1, y1), spec["stops"])
        if "radial" in spec:
            cx, cy, r = spec["radial"]
            return RadialGradient((cx, cy), r, spec["stops"])
        raise ValueError("unknown paint %r" % spec)
    return Solid(spec)


def _kind(shape):
    for k in _GEOMETRY:
        if k in shape:
            return k
    raise ValueError("shape without geometry: %r" % shape)


def outline_path(shape):
    """Closed point list of a shape's boundary (for outlines and holes)."""
    k = _kind(shape)
    g = shape[k]
    if k == "rect":
        return rrect_points(g[0], g[1], g[2], g[3], shape.get("radius", 0))
    if k == "circle":
        return ellipse_points(g[0], g[1], g[2], g[2])
    if k == "ellipse":
        return ellipse_points(g[0], g[1], g[2], g[3])
    if k == "poly":
        return [tuple(p) for p in g]
    if k == "star":
        return star_points(g[0], g[1], g[2], g[3], int(g[4]) if len(g) > 4 else 5, shape.get("spin", 90))
    if k == "heart":
        return heart_points(g[0], g[1], g[2])
    if k == "pie":
        cx, cy, r, a0, a1 = g
        return [(cx, cy)] + ellipse_points(cx, cy, r, r, a0, a1)
    raise ValueError("%s has no closed outline" % k)


def _center(shape):
    k = _kind(shape)
    g = shape[k]
    if k == "rect":
        return g[0] + g[2] / 2, g[1] + g[3] / 2
    if k in ("circle", "ellipse", "ring", "star", "heart", "pie", "arc"):
        return g[0], g[1]
    pts = outline_path(shape) if k == "poly" else [tuple(p) for p in g] if k == "line" else [(0, 0)]
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2


def _offset_shape(shape, d):
    """The same shape grown by d pixels (negative shrinks), where that is
    exact: rectangles, circles and ellipses. None otherwise."""
    k = _kind(shape)
    g = shape[k]
    if k == "rect":
        r = shape.get("radius", 0)
        return rrect_points(g[0] - d, g[1] - d, g[2] + 2 * d, g[3] + 2 * d, max(0, r + d) if r else 0)
    if k == "circle":
        return ellipse_points(g[0], g[1], max(0.1, g[2] + d), max(0.1, g[2] + d))
    if k == "ellipse":
        return ellipse_points(g[0], g[1], max(0.1, g[2] + d), max(0.1, g[3] + d))
    return None


def draw(canvas, shape):
    if isinstance(shape, (list, tuple)):
        for s in shape:
            draw(canvas, s)
        return
    if shape is None:
        return
    pushed = False
    if shape.get("rotate"):
        px, py = shape.get("pivot") or _center(shape)
        canvas.push(mat_rotate(shape["rotate"], px, py))
        pushed = True
    try:
        _draw_plain(canvas, shape)
    finally:
        if pushed:
            canvas.pop()


def _draw_plain(canvas, shape):
    k = _kind(shape)
    g = shape[k]
    mode = shape.get("mode", "over")
    if k == "group":
        m = mat_translate(*shape.get("translate", (0, 0)))
        if "scale" in shape:
            s = shape["scale"]
            px, py = shape.get("pivot", (0, 0))
            sx, sy = (s, s) if not isinstance(s, (list, tuple)) else s
            m = mat_mul(m, mat_mul(mat_translate(px, py), mat_mul(mat_scale(sx, sy), mat_translate(-px, -py))))
        canvas.push(m)
        try:
            draw(canvas, g)
        finally:
            canvas.pop()
        return
    if k == "text":
        contours = font.text_contours(g, shape.get("at", (0, 0)), shape.get("px", 4), shape.get("align", "left"))
        canvas.fill_contours(contours, make_paint(shape.get("fill", "#000")), mode)
        return
    if k == "line":
        pts = [tuple(p) for p in g]
        canvas.fill_contours(capsule_contours(pts, shape.get("width", 4), shape.get("closed", False)), make_paint(shape.get("color", "#000")), mode)
        return
    if k == "arc":
        cx, cy, r, a0, a1 = g
        pts = ellipse_points(cx, cy, r, r, a0, a1)
        canvas.fill_contours(capsule_contours(pts, shape.get("width", 4)), make_paint(shape.get("color", "#000")), mode)
        return
    if k == "ring":
        cx, cy, ro, ri = g
        contours = [oriented(ellipse_points(cx, cy, ro, ro)), oriented(ellipse_points(cx, cy, ri, ri), False)]
        if "fill" in shape:
            canvas.fill_contours(contours, make_paint(shape["fill"]), mode)
        if "outline" in shape:
            w, c = shape["outline"]
            for r in (ro, ri):
                ring = [oriented(ellipse_points(cx, cy, r + w / 2, r + w / 2)), oriented(ellipse_points(cx, cy, max(0.1, r - w / 2), max(0.1, r - w / 2)), False)]
                canvas.fill_contours(ring, make_paint(c), mode)
        return
    if "fill" in shape:
        contours = [oriented(outline_path(shape))]
        for hole in shape.get("holes", ()):
            contours.append(oriented(outline_path(hole), False))
        canvas.fill_contours(contours, make_paint(shape["fill"]), mode)
    if "outline" in shape:
        w, c = shape["outline"]
        outer = _offset_shape(shape, w / 2)
        if outer is not None:
            inner = _offset_shape(shape, -w / 2)
            contours = [oriented(outer), oriented(inner, False)]
        else:
            contours = capsule_contours(outline_path(shape), w, closed=True)
        canvas.fill_contours(contours, make_paint(c), mode)


def render(width, height, shapes, background=None):
    canvas = Canvas(width, height, background)
    draw(canvas, shapes)
    return canvas
