"""A drawing surface for the glyph pictures: shapes are drawn eight times larger and
the result is reduced to the picture's size, so that edges come out smooth.

Coordinates are in pixels of the picture at its own size (floats allowed), x to the
right and y downwards; ink is black on white. A canvas made with `scale` 2 or 3 draws
the same shapes for a screen with two or three device pixels to a pixel: its result is
that many times wider and taller, sharp at that size rather than enlarged.
"""
import math

from PIL import Image, ImageDraw

SCALE = 8


class Canvas:
    def __init__(self, width, height, scale=1):
        self.width, self.height, self.scale = width, height, scale
        self.factor = SCALE * scale  # drawing pixels to a pixel of the picture's own size
        self.image = Image.new("L", (width * self.factor, height * self.factor), 255)
        self.draw = ImageDraw.Draw(self.image)

    def _scaled(self, points):
        return [(x * self.factor, y * self.factor) for x, y in points]

    def polygon(self, points, ink=0):
        self.draw.polygon(self._scaled(points), fill=ink)

    def rectangle(self, left, top, right, bottom, ink=0):
        """Fills the pixels from (left, top) up to, not including, (right, bottom)."""
        f = self.factor
        self.draw.rectangle((left * f, top * f, right * f - 1, bottom * f - 1), fill=ink)

    def rounded_rectangle(self, left, top, right, bottom, radius, ink=0):
        """A rectangle like `rectangle` whose corners are rounded with `radius`."""
        f = self.factor
        self.draw.rounded_rectangle((left * f, top * f, right * f - 1, bottom * f - 1),
                                    radius=radius * f, fill=ink)

    def ellipse(self, left, top, right, bottom, ink=0):
        f = self.factor
        self.draw.ellipse((left * f, top * f, right * f - 1, bottom * f - 1), fill=ink)

    def disc(self, x, y, diameter, ink=0):
        r = diameter / 2
        self.ellipse(x - r, y - r, x + r, y + r, ink)

    def stroke(self, points, widths, ink=0):
        """A brush stroke along the polyline `points`, `widths[i]` wide at point i: a
        quadrilateral for every segment and a round joint at every point."""
        if isinstance(widths, (int, float)):
            widths = [widths] * len(points)
        for (x0, y0), (x1, y1), w0, w1 in zip(points, points[1:], widths, widths[1:]):
            length = math.hypot(x1 - x0, y1 - y0) or 1
            nx, ny = -(y1 - y0) / length, (x1 - x0) / length
            self.polygon([(x0 + nx * w0 / 2, y0 + ny * w0 / 2), (x1 + nx * w1 / 2, y1 + ny * w1 / 2),
                          (x1 - nx * w1 / 2, y1 - ny * w1 / 2), (x0 - nx * w0 / 2, y0 - ny * w0 / 2)],
                         ink)
        for (x, y), w in zip(points, widths):
            self.disc(x, y, w, ink)

    def curve(self, control_points, widths, steps=24, ink=0):
        """A brush stroke along a quadratic or cubic Bézier curve; the width runs from
        widths[0] to widths[-1] (or follows all of `widths` evenly)."""
        points = [bezier(control_points, i / steps) for i in range(steps + 1)]
        if isinstance(widths, (int, float)):
            widths = [widths]
        ws = [interpolate(widths, i / steps) for i in range(steps + 1)]
        self.stroke(points, ws, ink)

    def spline(self, points, widths, steps=8, ink=0):
        """A brush stroke along a smooth curve through every one of `points` (a
        Catmull-Rom spline); the width follows `widths` evenly along the curve's length,
        so that a stroke can swell and taper wherever its points lie."""
        if isinstance(widths, (int, float)):
            widths = [widths]
        path = catmull_rom(points, steps)
        lengths = [0.0]
        for (x0, y0), (x1, y1) in zip(path, path[1:]):
            lengths.append(lengths[-1] + math.hypot(x1 - x0, y1 - y0))
        total = lengths[-1] or 1
        self.stroke(path, [interpolate(widths, s / total) for s in lengths], ink)

    def result(self):
        """The picture at its own size times the canvas's scale, in 256 greys."""
        return self.image.resize((self.width * self.scale, self.height * self.scale), Image.BOX)


def bezier(points, t):
    while len(points) > 1:
        points = [((1 - t) * x0 + t * x1, (1 - t) * y0 + t * y1)
                  for (x0, y0), (x1, y1) in zip(points, points[1:])]
    return points[0]


def interpolate(values, t):
    if len(values) == 1:
        return values[0]
    position = t * (len(values) - 1)
    index = min(int(position), len(values) - 2)
    fraction = position - index
    return values[index] * (1 - fraction) + values[index + 1] * fraction


def catmull_rom(points, steps):
    """Points along the Catmull-Rom curve through `points`, `steps` per span (two
    points give a straight line); the ends are continued straight, so that the curve
    starts and stops at the first and last point."""
    if len(points) == 2:
        (x0, y0), (x1, y1) = points
        return [(x0 + (x1 - x0) * k / steps, y0 + (y1 - y0) * k / steps)
                for k in range(steps + 1)]
    if len(points) < 2:
        return list(points)
    (ax, ay), (bx, by) = points[0], points[1]
    (yx, yy), (zx, zy) = points[-2], points[-1]
    ext = [(2 * ax - bx, 2 * ay - by)] + list(points) + [(2 * zx - yx, 2 * zy - yy)]
    path = []
    for i in range(1, len(ext) - 2):
        p0, p1, p2, p3 = ext[i - 1], ext[i], ext[i + 1], ext[i + 2]
        for k in range(steps):
            t = k / steps
            path.append(tuple(
                0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t
                       + (3 * b - a - 3 * c + d) * t * t * t)
                for a, b, c, d in zip(p0, p1, p2, p3)))
    path.append(tuple(points[-1]))
    return path
