"""Checks of the 72 committed glyph pictures and of their variants two and three times
as large (NAME@2x.gif, NAME@3x.gif): their names, format and sizes, the dots and bars
of the Maya numerals counted from their pixels, that a variant is drawn anew and not
enlarged, and that the generator makes the same bytes again.

Run by CTest with /usr/bin/python3 (Debian's python3-pil); NUMORAL_ROOT names the
source tree.
"""
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageStat

ROOT = Path(os.environ.get("NUMORAL_ROOT", Path(__file__).resolve().parents[2]))
PICTURES = ROOT / "resources" / "pictures"
GENERATOR = ROOT / "tools" / "pictures" / "make_pictures.py"
NOTO_CJK = Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")

sys.path.insert(0, str(ROOT / "tools"))
import row_table  # noqa: E402  (the program's row table and picture sizes)

# Every picture the rows ask for, with its size in the program's table; the sizes
# decide where the next picture of a row lands.
MAYA = row_table.picture_sizes("ma")
ASSYRIAN = row_table.picture_sizes("ass")
KOREAN = row_table.picture_sizes("korea")
HIERATIC = row_table.picture_sizes("h")
ALL = MAYA | ASSYRIAN | KOREAN | HIERATIC
SCALES = (1, 2, 3)  # the pictures' own size and the variants for finer screens


def file_name(name, scale):
    return f"{name}.gif" if scale == 1 else f"{name}@{scale}x.gif"


def variants():
    """(name, scale, file name, size) of every committed picture."""
    return [(name, scale, file_name(name, scale), (w * scale, h * scale))
            for scale in SCALES for name, (w, h) in ALL.items()]


def grey(name, scale=1):
    with Image.open(PICTURES / file_name(name, scale)) as picture:
        return picture.convert("L")


def dark_components(picture):
    """The bounding boxes (width, height) of the 4-connected groups of dark pixels."""
    grey = picture.convert("L")
    width, height = grey.size
    dark = {(x, y) for y in range(height) for x in range(width) if grey.getpixel((x, y)) < 128}
    boxes = []
    while dark:
        stack = [dark.pop()]
        xs, ys = [], []
        while stack:
            x, y = stack.pop()
            xs.append(x)
            ys.append(y)
            for neighbour in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if neighbour in dark:
                    dark.remove(neighbour)
                    stack.append(neighbour)
        boxes.append((max(xs) - min(xs) + 1, max(ys) - min(ys) + 1))
    return boxes


class CommittedPictures(unittest.TestCase):
    def test_exactly_the_72_pictures_at_three_scales(self):
        self.assertEqual(len(ALL), 72)
        self.assertEqual(sorted(p.name for p in PICTURES.iterdir()),
                         sorted(file for _, _, file, _ in variants()))

    def test_single_frame_opaque_gifs_of_their_size(self):
        for name, scale, file, size in variants():
            with self.subTest(file=file):
                data = (PICTURES / file).read_bytes()
                self.assertIn(data[:6], (b"GIF87a", b"GIF89a"))
                flags = data[10]
                self.assertTrue(flags & 0x80, "a global colour table")
                colours = 2 << (flags & 0x07)
                self.assertTrue(2 <= colours <= 64, colours)
                # No graphic control extension says "transparent".
                self.assertNotIn(b"\x21\xF9\x04\x01", data)
                with Image.open(PICTURES / file) as picture:
                    self.assertEqual(picture.size, size)
                    self.assertEqual(getattr(picture, "n_frames", 1), 1)
                    self.assertNotIn("transparency", picture.info)
                    self.assertEqual(picture.tile[0][1], (0, 0) + size, "the frame covers it all")

    def test_maya_dots_and_bars_counted_from_the_pixels(self):
        for scale in SCALES:
            for value in range(1, 11):
                name = f"MA{value}"
                with self.subTest(name=name, scale=scale):
                    parts = dark_components(grey(name, scale))
                    dot, bar = (5 * scale, 5 * scale), (4 * scale, 23 * scale)
                    self.assertEqual(parts.count(dot), value % 5, parts)
                    self.assertEqual(parts.count(bar), value // 5, parts)
                    self.assertEqual(len(parts), value % 5 + value // 5, parts)

    def test_maya_dots_stand_left_of_the_bars(self):
        for scale in SCALES:
            with self.subTest(scale=scale):
                picture = grey("MA8", scale)
                dot_columns = [x for x in range(5 * scale)
                               if picture.getpixel((x, 11 * scale + scale // 2)) < 128]
                bar_columns = [x for x in range(11 * scale)
                               if picture.getpixel((x, 2 * scale)) < 128]
                self.assertTrue(dot_columns)
                self.assertEqual(bar_columns, list(range(7 * scale, 11 * scale)))

    def test_the_shell_and_every_other_picture_has_ink(self):
        for name, scale, file, _ in variants():
            with self.subTest(file=file):
                self.assertLess(min(grey(name, scale).getdata()), 64)

    def test_a_variant_shows_the_same_sign_drawn_anew_not_enlarged(self):
        for name, scale, file, _ in variants():
            if scale == 1:
                continue
            with self.subTest(file=file):
                own, variant = grey(name), grey(name, scale)
                enlarged = own.resize(variant.size, Image.NEAREST)
                self.assertFalse(variant.tobytes() == enlarged.tobytes(),
                                 "the picture enlarged pixel by pixel")
                # Reduced to the picture's own size, the variant comes closer to its
                # picture than to any other of that size: the same sign, in its place.
                reduced = variant.resize(own.size, Image.BOX)
                distances = {other: ImageStat.Stat(ImageChops.difference(reduced, grey(other)))
                             .mean[0] for other, size in ALL.items() if size == own.size}
                self.assertEqual(min(distances, key=distances.get), name, distances)


@unittest.skipUnless(NOTO_CJK.exists(), "fonts-noto-cjk is not installed: the Korean syllables "
                     "cannot be drawn, regeneration not checked")
class Regeneration(unittest.TestCase):
    def test_generator_makes_the_committed_bytes(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([sys.executable, str(GENERATOR), out], check=True)
            self.assertEqual(len(list(Path(out).iterdir())), len(variants()))
            for _, _, file, _ in variants():
                with self.subTest(file=file):
                    self.assertEqual((Path(out) / file).read_bytes(),
                                     (PICTURES / file).read_bytes())


if __name__ == "__main__":
    unittest.main()
