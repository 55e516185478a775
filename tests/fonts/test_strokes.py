"""Checks of the stroke toolkit the drawn numerals are made with: strokes and figures
count as ink whichever way round they are drawn, holes stay holes when shapes are
combined, mirrored or turned, and cuts erase.

Run by CTest with /usr/bin/python3 (Debian's python3-pyclipper).
"""
import os
import sys
import unittest
from pathlib import Path

ROOT = Path(os.environ.get("NUMORAL_ROOT", Path(__file__).resolve().parents[2]))
sys.path.insert(0, str(ROOT / "tools" / "fonts"))
from strokes import Shape  # noqa: E402


def contours(shape):
    """The shape's contours as lists of points."""
    result = []
    for command, points in shape.contours():
        if command == "moveTo":
            result.append([points[0]])
        elif command == "lineTo":
            result[-1].append(points[0])
    return result


def inked(shape, point):
    """Whether the point lies in ink: the winding number of the TrueType contours
    (clockwise ink, anticlockwise holes) is not zero."""
    x, y = point
    winding = 0
    for contour in contours(shape):
        for (x0, y0), (x1, y1) in zip(contour, contour[1:] + contour[:1]):
            if (y0 <= y) != (y1 <= y):
                crossing = x0 + (y - y0) * (x1 - x0) / (y1 - y0)
                if crossing > x:
                    winding += 1 if y1 > y0 else -1
    return winding != 0


RING = Shape().ring((0, 0), 300, 60)


class Strokes(unittest.TestCase):
    def test_a_stroke_with_joints_and_caps_is_one_solid_outline(self):
        for shape in (Shape().line((0, 0), (1000, 0), width=100),
                      Shape().line((0, 0), (1000, 0), (500, 800), width=100),
                      Shape().arc((0, 0), 400, 0, 270, width=80),
                      Shape().box(0, 0, 100, 100).box(50, 50, 200, 200, radius=20)):
            with self.subTest(shape=shape):
                self.assertEqual(len(contours(shape)), 1)
        # The round cap and the joint are ink, not cancelled by the straight pieces.
        line = Shape().line((0, 0), (1000, 0), (500, 800), width=100)
        for point in ((-40, 0), (1000, 0), (1030, 10), (500, 800), (250, 2)):
            self.assertTrue(inked(line, point), point)

    def test_holes_survive_combining_mirroring_and_turning(self):
        for name, shape in (("ring", RING), ("added", Shape().add(RING)),
                            ("mirrored", Shape().add(RING).mirrored(0)),
                            ("turned", Shape().add(Shape().add(RING)).rotated(30)),
                            ("frame", Shape().frame(-400, -400, 400, 400, 50, radius=80))):
            with self.subTest(shape=name):
                self.assertFalse(inked(shape, (0, 0)))
                self.assertTrue(inked(shape, (0, 300)) or inked(shape, (0, 380)))

    def test_ink_crossing_a_hole_fills_it_there(self):
        shape = Shape().ring((0, 0), 300, 60).line((-400, 0), (400, 0), width=50)
        self.assertTrue(inked(shape, (0, 0)))
        self.assertFalse(inked(shape, (0, 100)))

    def test_a_cut_erases_only_its_own_ink(self):
        disc = Shape().disc((0, 0), 300)
        disc.cut(Shape().ring((0, 0), 150, 40))
        self.assertFalse(inked(disc, (150, 0)))
        self.assertTrue(inked(disc, (0, 0)))  # inside the cut ring's hole
        self.assertTrue(inked(disc, (250, 0)))


if __name__ == "__main__":
    unittest.main()
