"""Outlines taken from Debian's Noto fonts, and the few shapes drawn here.

An Outline is a list of recorded contours, each with the affine transform that places
it and whether its curves are cubic (CFF sources) or quadratic (TrueType sources). It
is only turned into a TrueType glyph at the very end, so that every source is scaled
exactly once.
"""
import functools
import json
import subprocess
from dataclasses import dataclass, field
from pathlib import Path

from fontTools.misc.transform import Identity, Transform
from fontTools.pens.basePen import BasePen
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.recordingPen import DecomposingRecordingPen, RecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

NOTO_DIR = Path("/usr/share/fonts/truetype/noto")
NOTO_CJK = Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
# Faces of the CJK collection.
CJK_JP, CJK_TC = 0, 3


@dataclass(frozen=True)
class Part:
    contours: tuple  # a RecordingPen's value
    transform: Transform
    cubic: bool


@dataclass(frozen=True)
class Outline:
    parts: tuple = ()
    advance: float = 0

    def transformed(self, transform, advance=None):
        return Outline(tuple(Part(p.contours, transform.transform(p.transform), p.cubic)
                             for p in self.parts),
                       self.advance if advance is None else advance)

    def __add__(self, other):
        return Outline(self.parts + other.parts, max(self.advance, other.advance))

    def bounds(self):
        """(xMin, yMin, xMax, yMax) of the ink, or None for an empty outline."""
        pen = BoundsPen(None)
        for part in self.parts:
            _replay(part.contours, TransformPen(pen, part.transform))
        return pen.bounds

    def tt_glyph(self):
        pen = TTGlyphPen(None)
        for part in self.parts:
            # CFF outlines run the other way round; cu2qu turns them as it converts.
            target = Cu2QuPen(pen, max_err=1.0, reverse_direction=True) if part.cubic else pen
            _replay(part.contours, TransformPen(target, part.transform))
        return pen.glyph()


class _FlatteningPen(BasePen):
    """Collects an outline as polygons, its curves cut into short straight pieces."""
    STEPS = 16

    def __init__(self):
        super().__init__(None)
        self.polygons = []

    def _moveTo(self, point):
        self.polygons.append([point])

    def _lineTo(self, point):
        self.polygons[-1].append(point)

    def _qCurveToOne(self, control, point):
        start = self._getCurrentPoint()
        for i in range(1, self.STEPS + 1):
            t = i / self.STEPS
            self.polygons[-1].append(tuple((1 - t) ** 2 * a + 2 * (1 - t) * t * b + t ** 2 * c
                                           for a, b, c in zip(start, control, point)))

    def _curveToOne(self, control1, control2, point):
        start = self._getCurrentPoint()
        for i in range(1, self.STEPS + 1):
            t = i / self.STEPS
            self.polygons[-1].append(tuple(
                (1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t ** 2 * c + t ** 3 * d
                for a, b, c, d in zip(start, control1, control2, point)))


def flattened(outline):
    """The outline's contours as polygons (lists of points), its transforms applied."""
    pen = _FlatteningPen()
    for part in outline.parts:
        _replay(part.contours, TransformPen(pen, part.transform))
    return [polygon for polygon in pen.polygons if len(polygon) >= 3]


def _replay(contours, pen):
    recording = RecordingPen()
    recording.value = list(contours)
    recording.replay(pen)


@functools.cache
def open_font(path, face=-1):
    return TTFont(str(path), fontNumber=face, lazy=False)


def glyph_outline(font, glyph_name):
    glyph_set = font.getGlyphSet()
    recording = DecomposingRecordingPen(glyph_set)
    glyph_set[glyph_name].draw(recording)
    cubic = "CFF " in font
    return Outline((Part(tuple(recording.value), Identity, cubic),) if recording.value else (),
                   glyph_set[glyph_name].width)


def char_outline(path, code_point, face=-1):
    font = open_font(path, face)
    name = font.getBestCmap().get(code_point)
    if name is None:
        raise KeyError(f"{path.name} has no glyph for U+{code_point:04X}")
    return glyph_outline(font, name)


def shaped_outline(path, text):
    """The text shaped by HarfBuzz (hb-shape of libharfbuzz-bin) into one outline."""
    result = subprocess.run(
        ["hb-shape", "--output-format=json", "--no-glyph-names", str(path), text],
        check=True, capture_output=True, text=True)
    font = open_font(path)
    outline, pen_x = Outline(), 0
    for glyph in json.loads(result.stdout):
        piece = glyph_outline(font, font.getGlyphName(glyph["g"]))
        outline += piece.transformed(Transform(1, 0, 0, 1, pen_x + glyph["dx"], glyph["dy"]), 0)
        pen_x += glyph["ax"]
    return Outline(outline.parts, pen_x)


def polygon(*points):
    """A closed polygon; give the points clockwise for ink, anticlockwise for a hole."""
    return (("moveTo", (points[0],)),) + tuple(("lineTo", (p,)) for p in points[1:]) + \
        (("closePath", ()),)


def rectangle(left, bottom, right, top, hole=False):
    points = [(left, bottom), (left, top), (right, top), (right, bottom)]
    return polygon(*(reversed(points) if hole else points))


def drawn(*contour_lists, advance):
    contours = tuple(c for contours in contour_lists for c in contours)
    return Outline((Part(contours, Identity, False),), advance)
