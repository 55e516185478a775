"""Checks of the Hieratic row's pictures: every sign is drawn at the size the row lays
it out with, uses its box, and can be told apart from every other sign.

Run with /usr/bin/python3 (Debian's python3-pil) from this directory:
    /usr/bin/python3 -m unittest test_hieratic
NUMORAL_ROOT names the source tree.
"""
import itertools
import os
import sys
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageStat

ROOT = Path(os.environ.get("NUMORAL_ROOT", Path(__file__).resolve().parents[2]))
sys.path[:0] = [str(ROOT / "tools"), str(ROOT / "tools" / "pictures")]
import hieratic  # noqa: E402  (the row's drawing code)

# The sizes of the program's table, which the row lays the signs out with.
from test_pictures import HIERATIC as EXPECTED  # noqa: E402

INK = 128        # a pixel darker than this is ink
EDGE = 2         # ink must come within this many pixels of each edge of the box
COMMON = 32      # signs are compared after scaling to COMMON x COMMON pixels
NEARLY_SAME = 12  # mean difference (of 255) below which two scaled signs look alike

pictures = {}


def setUpModule():
    pictures.update((name, hieratic.draw(name)) for name in EXPECTED)


def ink_box(picture):
    return picture.point(lambda v: 255 if v < INK else 0).getbbox()


class Sizes(unittest.TestCase):
    def test_a_sign_is_written_for_every_picture_of_the_table_and_no_other(self):
        self.assertEqual(sorted(hieratic.WRITERS), sorted(EXPECTED))

    def test_every_sign_is_drawn_in_greys_at_its_listed_size(self):
        for name, size in EXPECTED.items():
            with self.subTest(name=name):
                self.assertEqual((pictures[name].mode, pictures[name].size), ("L", size))


class Ink(unittest.TestCase):
    def test_every_sign_is_dark_ink_on_a_white_ground(self):
        for name, picture in pictures.items():
            with self.subTest(name=name):
                darkest, lightest = picture.getextrema()
                self.assertLessEqual(darkest, 40)
                self.assertEqual(lightest, 255)
                inked = sum(picture.histogram()[:INK]) / (picture.width * picture.height)
                self.assertTrue(0.05 < inked < 2 / 3, f"{inked:.0%} of the box is ink")

    def test_ink_reaches_near_every_edge_of_the_box(self):
        for name, picture in pictures.items():
            with self.subTest(name=name):
                box = ink_box(picture)
                self.assertIsNotNone(box, "no ink")
                left, top, right, bottom = box
                gaps = {"left": left, "top": top, "right": picture.width - right,
                        "bottom": picture.height - bottom}
                self.assertLessEqual(max(gaps.values()), EDGE, gaps)


class LargerScales(unittest.TestCase):
    def test_drawn_larger_every_sign_keeps_its_ink_and_reaches_its_edges(self):
        for scale in (2, 3):
            for name, (width, height) in EXPECTED.items():
                with self.subTest(name=name, scale=scale):
                    picture = hieratic.draw(name, scale)
                    self.assertEqual(picture.size, (width * scale, height * scale))
                    darkest, lightest = picture.getextrema()
                    self.assertLessEqual(darkest, 40)
                    self.assertEqual(lightest, 255)
                    inked = sum(picture.histogram()[:INK]) / (picture.width * picture.height)
                    self.assertTrue(0.05 < inked < 2 / 3, f"{inked:.0%} of the box is ink")
                    left, top, right, bottom = ink_box(picture)
                    gaps = (left, top, picture.width - right, picture.height - bottom)
                    self.assertLessEqual(max(gaps), (EDGE + 1) * scale - 1, gaps)


class Drawing(unittest.TestCase):
    def test_drawing_again_gives_the_same_pixels(self):
        for name in ("H1", "H90", "H700", "H9000", "H10000"):
            with self.subTest(name=name):
                self.assertEqual(hieratic.draw(name).tobytes(), pictures[name].tobytes())


class Distinct(unittest.TestCase):
    def test_no_two_signs_of_one_size_are_pixel_identical(self):
        for a, b in itertools.combinations(pictures, 2):
            if pictures[a].size == pictures[b].size:
                with self.subTest(pair=(a, b)):
                    self.assertNotEqual(pictures[a].tobytes(), pictures[b].tobytes())

    def test_no_two_signs_look_nearly_alike_at_a_common_size(self):
        scaled = {name: picture.resize((COMMON, COMMON), Image.BOX)
                  for name, picture in pictures.items()}
        for a, b in itertools.combinations(scaled, 2):
            difference = ImageStat.Stat(ImageChops.difference(scaled[a], scaled[b])).mean[0]
            with self.subTest(pair=(a, b)):
                self.assertGreater(difference, NEARLY_SAME)


if __name__ == "__main__":
    unittest.main()
