"""Checks of the eleven cuneiform pictures of the Assyrian row: their sizes, the wedges
each sign is made of and how they are arranged, that the ink fills each box, and that
the signs differ from one another.

Run with /usr/bin/python3 (Debian's python3-pil) from this directory:
    /usr/bin/python3 -m unittest -v test_assyrian
NUMORAL_ROOT names the source tree.
"""
import os
import sys
import unittest
from pathlib import Path

ROOT = Path(os.environ.get("NUMORAL_ROOT", Path(__file__).resolve().parents[2]))
sys.path[:0] = [str(ROOT / "tools"), str(ROOT / "tools" / "pictures")]
import assyrian  # noqa: E402  (the drawing code)

DARK = 128      # a pixel darker than this is ink
GREYS = 16      # the pictures are written with this many greys
# Width and height of every picture, as the row lays them out.
from test_pictures import ASSYRIAN as SIZES  # noqa: E402

# The wedges of every sign, row by row from the top: the empty-place sign is two small
# wedges one above the other, the units rows of at most three, ten one corner wedge.
ROWS = {
    "ASS0": (1, 1), "ASS1": (1,), "ASS2": (2,), "ASS3": (3,), "ASS4": (3, 1),
    "ASS5": (3, 2), "ASS6": (3, 3), "ASS7": (3, 3, 1), "ASS8": (3, 3, 2),
    "ASS9": (3, 3, 3), "ASS10": (1,),
}
# The strip the row draws on sits 2 px down in a 38 px box, so its rows from here on
# are not seen.
VISIBLE_ROWS = 36
EDGE_REACH = 2  # ink reaches within this many pixels of every edge


def quantised(picture):
    """The picture as it is written: GREYS evenly spaced greys."""
    step = 255 / (GREYS - 1)
    return picture.point(lambda v: round(round(v / step) * step))


def wedges(picture, rows=None):
    """The wedges of a picture: the 8-connected groups of ink pixels, each as a list of
    (x, y), within its first `rows` pixel rows (all by default)."""
    width, height = picture.size
    height = min(height, rows or height)
    pixels = picture.load()
    ink = {(x, y) for x in range(width) for y in range(height) if pixels[x, y] < DARK}
    groups = []
    while ink:
        todo = [ink.pop()]
        group = []
        while todo:
            x, y = todo.pop()
            group.append((x, y))
            for nx in (x - 1, x, x + 1):
                for ny in (y - 1, y, y + 1):
                    if (nx, ny) in ink:
                        ink.remove((nx, ny))
                        todo.append((nx, ny))
        groups.append(group)
    return groups


def row_counts(groups, tolerance=3):
    """How many wedges stand in each row, from the top: wedges whose top lies within
    `tolerance` pixels of the row's first one share its row."""
    tops = sorted(min(y for _, y in group) for group in groups)
    counts, row_top = [], None
    for top in tops:
        if row_top is None or top - row_top > tolerance:
            counts.append(0)
            row_top = top
        counts[-1] += 1
    return tuple(counts)


class Pictures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pictures = {name: quantised(assyrian.draw(name)) for name in SIZES}

    def test_every_name_with_its_size(self):
        for name, size in SIZES.items():
            with self.subTest(name=name):
                picture = assyrian.draw(name)
                self.assertEqual((picture.mode, picture.size), ("L", size))
                self.assertEqual(picture.tobytes(), assyrian.draw(name).tobytes())

    def test_white_ground_and_dark_ink(self):
        for name, picture in self.pictures.items():
            with self.subTest(name=name):
                low, high = picture.getextrema()
                self.assertEqual(high, 255)
                self.assertLess(low, 64)
                histogram = picture.histogram()
                self.assertGreater(histogram[255], picture.width * picture.height // 3)

    def test_wedges_in_their_rows(self):
        for name, rows in ROWS.items():
            with self.subTest(name=name):
                groups = wedges(self.pictures[name])
                self.assertEqual(len(groups), sum(rows))
                self.assertEqual(row_counts(groups), rows)

    def test_upright_wedges_have_their_head_at_the_top(self):
        for name in (f"ASS{n}" for n in range(1, 10)):
            for group in wedges(self.pictures[name]):
                with self.subTest(name=name, wedge=min(group)):
                    top = min(y for _, y in group)
                    height = max(y for _, y in group) - top + 1
                    widths = {}
                    for _, y in group:
                        widths[y] = widths.get(y, 0) + 1
                    widest = max(widths.values())
                    self.assertGreaterEqual(widest, 7)
                    head_rows = [y for y, w in widths.items() if w == widest]
                    self.assertLess(max(head_rows) - top, height / 3)
                    self.assertLessEqual(widths[max(widths)], 3)  # a thin tail at the foot

    def test_the_corner_wedge_points_left(self):
        picture = self.pictures["ASS10"]
        width, height = picture.size
        pixels = picture.load()

        def ink_rows(x):
            return [y for y in range(height) if pixels[x, y] < DARK]

        point, opening = ink_rows(0) or ink_rows(1), ink_rows(width - 1) or ink_rows(width - 2)
        self.assertLess(max(point) - min(point), height / 4)
        self.assertLess(abs((min(point) + max(point)) / 2 - height / 2), 3)
        self.assertGreater(max(opening) - min(opening), height * 3 / 4)
        middle = [y for y in opening if abs(y - height / 2) < 3]
        self.assertEqual(middle, [])  # the notch in the open side

    def test_the_empty_place_wedges_slant(self):
        for group in wedges(self.pictures["ASS0"]):
            with self.subTest(wedge=min(group)):
                n = len(group)
                mx = sum(x for x, _ in group) / n
                my = sum(y for _, y in group) / n
                sxx = sum((x - mx) ** 2 for x, _ in group)
                syy = sum((y - my) ** 2 for _, y in group)
                sxy = sum((x - mx) * (y - my) for x, y in group)
                self.assertGreater(sxy / (sxx * syy) ** 0.5, 0.3)  # down to the right

    def test_ink_reaches_every_edge(self):
        for name, picture in self.pictures.items():
            width, height = picture.size
            xs = [x for x, _ in sum(wedges(picture), [])]
            ys = [y for _, y in sum(wedges(picture), [])]
            with self.subTest(name=name):
                self.assertLessEqual(min(xs), EDGE_REACH)
                self.assertLessEqual(min(ys), EDGE_REACH)
                self.assertGreaterEqual(max(xs), width - 1 - EDGE_REACH)
                self.assertGreaterEqual(max(ys), height - 1 - EDGE_REACH)

    def test_nothing_but_tail_ends_where_the_window_cuts_the_row(self):
        for name, picture in self.pictures.items():
            if picture.height <= VISIBLE_ROWS:
                continue
            with self.subTest(name=name):
                pixels = picture.load()
                hidden = [pixels[x, y] for x in range(picture.width)
                          for y in range(VISIBLE_ROWS, picture.height)]
                self.assertGreater(min(hidden), DARK)
                self.assertEqual(len(wedges(picture, VISIBLE_ROWS)), sum(ROWS[name]))

    def test_drawn_larger_the_wedges_keep_their_rows_and_reach_the_edges(self):
        for scale in (2, 3):
            for name, rows in ROWS.items():
                with self.subTest(name=name, scale=scale):
                    picture = quantised(assyrian.draw(name, scale))
                    width, height = SIZES[name]
                    self.assertEqual(picture.size, (width * scale, height * scale))
                    groups = wedges(picture)
                    self.assertEqual(row_counts(groups, tolerance=3 * scale), rows)
                    xs = [x for group in groups for x, _ in group]
                    ys = [y for group in groups for _, y in group]
                    # Within EDGE_REACH pixels of the picture's own size of every edge.
                    reach = (EDGE_REACH + 1) * scale - 1
                    self.assertLessEqual(min(xs), reach)
                    self.assertLessEqual(min(ys), reach)
                    self.assertGreaterEqual(max(xs), picture.width - 1 - reach)
                    self.assertGreaterEqual(max(ys), picture.height - 1 - reach)

    def test_all_signs_differ(self):
        drawn = {}
        for name, picture in self.pictures.items():
            key = (picture.size, picture.tobytes())
            self.assertNotIn(key, drawn, f"{name} looks like {drawn.get(key)}")
            drawn[key] = name


if __name__ == "__main__":
    unittest.main()
