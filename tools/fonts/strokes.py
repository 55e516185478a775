"""Shapes drawn in code, for the numerals that no font holds: strokes, arcs, discs and
filled polygons, joined into one clean outline.

A Shape collects ink (and cuts) as polygons in design units: y grows upwards, the
baseline is y = 0. Every method adds to the shape and returns it, so a sign reads as a
chain of strokes:

    Shape().line((100, 0), (100, 800), width=90).arc((300, 400), 200, 90, 270, width=90)

`contours()` unites the ink, removes the cuts (pyclipper, Debian's python3-pyclipper)
and gives TrueType contours: outer ones clockwise, holes anticlockwise. Curves are
flattened finely enough that no facet shows at the rows' sizes.
"""
import math

import pyclipper

# Segments of a full circle; at the rows' sizes a facet stays well under a pixel.
CIRCLE_STEPS = 48
CURVE_STEPS = 24
# Design units are kept to a quarter unit when the polygons are united.
PRECISION = 4


def _circle_points(centre, radius, start=0.0, end=360.0, steps=None):
    rx, ry = (radius, radius) if isinstance(radius, (int, float)) else radius
    span = end - start
    steps = steps or max(2, math.ceil(CIRCLE_STEPS * abs(span) / 360))
    return [(centre[0] + rx * math.cos(math.radians(start + span * i / steps)),
             centre[1] + ry * math.sin(math.radians(start + span * i / steps)))
            for i in range(steps + 1)]


def bezier(*controls, steps=CURVE_STEPS):
    """Points along the Bézier curve of the given control points (any degree)."""
    points = []
    for i in range(steps + 1):
        t = i / steps
        level = list(controls)
        while len(level) > 1:
            level = [((1 - t) * a[0] + t * b[0], (1 - t) * a[1] + t * b[1])
                     for a, b in zip(level, level[1:])]
        points.append(level[0])
    return points


def _segment(a, b, width):
    """The rectangle a stroke of the given width covers from a to b (flat ends)."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    if length == 0:
        return None
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    return [(a[0] + nx, a[1] + ny), (b[0] + nx, b[1] + ny),
            (b[0] - nx, b[1] - ny), (a[0] - nx, a[1] - ny)]


class Shape:
    def __init__(self):
        self.ink = []
        self.cuts = []

    # Strokes -----------------------------------------------------------------------
    def line(self, *points, width, cap="round"):
        """A stroke through the points. Joins are round; ends are "round", "flat" or
        "square" (flat, but reaching half the width beyond the end point)."""
        points = list(points)
        if cap == "square" and len(points) > 1:
            points[0] = _extend(points[1], points[0], width / 2)
            points[-1] = _extend(points[-2], points[-1], width / 2)
        for a, b in zip(points, points[1:]):
            segment = _segment(a, b, width)
            if segment:
                self.ink.append(segment)
        joints = points[1:-1] if cap != "round" else points
        for point in joints:
            self.ink.append(_circle_points(point, width / 2)[:-1])
        return self

    def curve(self, *controls, width, cap="round"):
        """A stroke along the Bézier curve of the control points."""
        return self.line(*bezier(*controls), width=width, cap=cap)

    def arc(self, centre, radius, start, end, width, cap="round"):
        """A stroke along a circular (or, with radius (rx, ry), elliptical) arc from
        angle start to end in degrees, anticlockwise from the right."""
        return self.line(*_circle_points(centre, radius, start, end), width=width, cap=cap)

    def ring(self, centre, radius, width):
        """A closed circle (or ellipse) drawn with a stroke of the given width."""
        rx, ry = (radius, radius) if isinstance(radius, (int, float)) else radius
        outer = _circle_points(centre, (rx + width / 2, ry + width / 2))[:-1]
        inner = _circle_points(centre, (rx - width / 2, ry - width / 2))[:-1]
        self._add_holed(outer, inner)
        return self

    # Filled shapes -----------------------------------------------------------------
    def disc(self, centre, radius):
        self.ink.append(_circle_points(centre, radius)[:-1])
        return self

    def polygon(self, *points):
        self.ink.append(list(points))
        return self

    def box(self, left, bottom, right, top, radius=0):
        """A filled rectangle, its corners rounded by the radius."""
        if radius <= 0:
            return self.polygon((left, bottom), (left, top), (right, top), (right, bottom))
        r = min(radius, (right - left) / 2, (top - bottom) / 2)
        points = []
        for (cx, cy), start in (((right - r, top - r), 0), ((left + r, top - r), 90),
                                ((left + r, bottom + r), 180), ((right - r, bottom + r), 270)):
            points += _circle_points((cx, cy), r, start, start + 90, steps=12)
        self.ink.append(points)
        return self

    def frame(self, left, bottom, right, top, width, radius=0):
        """The outline of a (rounded) rectangle, stroked inwards by the width."""
        outer = Shape().box(left, bottom, right, top, radius).ink[0]
        inner = Shape().box(left + width, bottom + width, right - width, top - width,
                            max(0, radius - width)).ink[0]
        self._add_holed(outer, inner)
        return self

    # Combining ---------------------------------------------------------------------
    def add(self, other):
        self.ink.append(("united", other._resolved()))
        return self

    def cut(self, other):
        """Erases the other shape's ink from everything drawn so far."""
        self.cuts.append(("united", other._resolved()))
        return self

    def _add_holed(self, outer, hole):
        # A hole belongs to its own outline only: it is kept as a pair, so that other
        # ink can still cross it.
        self.ink.append(("holed", outer, hole))

    def transformed(self, function):
        """A new shape with every point moved by function((x, y)) -> (x, y)."""
        (ax, ay), (bx, by), (cx, cy) = function((0, 0)), function((1, 0)), function((0, 1))
        flips = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax) < 0
        result = Shape()
        result.ink = [_map_polygon(p, function, flips) for p in self.ink]
        result.cuts = [_map_polygon(p, function, flips) for p in self.cuts]
        return result

    def moved(self, dx, dy):
        return self.transformed(lambda p: (p[0] + dx, p[1] + dy))

    def rotated(self, degrees, about=(0, 0)):
        """Turned anticlockwise by the angle about the point."""
        c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        return self.transformed(lambda p: (about[0] + (p[0] - about[0]) * c - (p[1] - about[1]) * s,
                                           about[1] + (p[0] - about[0]) * s + (p[1] - about[1]) * c))

    def mirrored(self, axis_x):
        """Mirrored left to right about the vertical line x = axis_x."""
        return self.transformed(lambda p: (2 * axis_x - p[0], p[1]))

    # Result ------------------------------------------------------------------------
    def _resolved(self):
        """The ink as simple polygons, holes already taken out of their outlines."""
        polygons = _expand(self.ink)
        if self.cuts:
            polygons = _clip(_clip(polygons, [], pyclipper.CT_UNION), _expand(self.cuts),
                             pyclipper.CT_DIFFERENCE)
        return polygons

    def contours(self):
        """TrueType contours (RecordingPen values) of the united ink."""
        united = _clip(self._resolved(), [], pyclipper.CT_UNION)
        result = []
        for polygon in united:
            # Clipper gives outer contours anticlockwise; TrueType wants them clockwise.
            points = list(reversed(polygon))
            result.append((("moveTo", (points[0],)),)
                          + tuple(("lineTo", (p,)) for p in points[1:])
                          + (("closePath", ()),))
        return tuple(c for contour in result for c in contour)



def widened(polygons, by):
    """The filled area of the polygons (non-zero winding, any direction), grown by `by`
    on every side with round corners; as united polygons, holes clockwise."""
    united = _clip(polygons, [], pyclipper.CT_UNION)
    offset = pyclipper.PyclipperOffset()
    offset.ArcTolerance = 0.25 * PRECISION
    offset.AddPaths([[(round(x * PRECISION), round(y * PRECISION)) for x, y in p] for p in united],
                    pyclipper.JT_ROUND, pyclipper.ET_CLOSEDPOLYGON)
    return [[(x / PRECISION, y / PRECISION) for x, y in p]
            for p in offset.Execute(by * PRECISION) if len(p) >= 3]


# The items of a shape's ink and cuts: a polygon as drawn; ("holed", outline, hole), a
# closed figure with its hole; ("united", polygons), another shape already united, whose
# clockwise polygons are holes.
def _expand(items):
    polygons = []
    for item in items:
        if isinstance(item, tuple) and item[0] == "holed":
            polygons += _clip([_anticlockwise(item[1])], [_anticlockwise(item[2])],
                              pyclipper.CT_DIFFERENCE)
        elif isinstance(item, tuple) and item[0] == "united":
            polygons += item[1]
        else:
            polygons.append(_anticlockwise(item))
    return polygons


def _map_polygon(item, function, flips):
    if isinstance(item, tuple) and item[0] == "holed":
        return ("holed", [function(p) for p in item[1]], [function(p) for p in item[2]])
    if isinstance(item, tuple) and item[0] == "united":
        # A mirroring turns every polygon round: turn them back so holes stay holes.
        return ("united", [[function(p) for p in (polygon[::-1] if flips else polygon)]
                           for polygon in item[1]])
    return [function(p) for p in item]


def _anticlockwise(polygon):
    """The polygon turned to run anticlockwise, so that every stroke counts as ink
    whichever way round it was drawn. (Polygons that already went through the union
    keep their turn: there a clockwise one is a hole.)"""
    area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(polygon, polygon[1:] + polygon[:1]))
    return polygon if area >= 0 else polygon[::-1]


def _extend(a, b, distance):
    """b moved further away from a by the distance."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy) or 1
    return b[0] + dx / length * distance, b[1] + dy / length * distance


def _clip(subjects, clips, operation):
    clipper = pyclipper.Pyclipper()
    scaled = [[(round(x * PRECISION), round(y * PRECISION)) for x, y in p] for p in subjects]
    scaled = [p for p in scaled if len(p) >= 3]
    if not scaled:
        return []
    clipper.AddPaths(scaled, pyclipper.PT_SUBJECT, True)
    clip_paths = [[(round(x * PRECISION), round(y * PRECISION)) for x, y in p] for p in clips]
    clip_paths = [p for p in clip_paths if len(p) >= 3]
    if clip_paths:
        clipper.AddPaths(clip_paths, pyclipper.PT_CLIP, True)
    result = clipper.Execute(operation, pyclipper.PFT_NONZERO, pyclipper.PFT_NONZERO)
    result = pyclipper.CleanPolygons(result)
    return [[(x / PRECISION, y / PRECISION) for x, y in p] for p in result if len(p) >= 3]
