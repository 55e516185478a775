"""Checks of the 72 committed glyph pictures: their names, format and sizes, the dots
and bars of the Maya numerals counted from their pixels, and that the generator makes
the same bytes again.

Run by CTest with /usr/bin/python3 (Debian's python3-pil); NUMORAL_ROOT names the
source tree.
"""
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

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
    def test_exactly_the_72_pictures(self):
        self.assertEqual(len(ALL), 72)
        self.assertEqual(sorted(p.stem for p in PICTURES.glob("*.gif")), sorted(ALL))
        self.assertEqual(sorted(p.name for p in PICTURES.iterdir()),
                         sorted(f"{name}.gif" for name in ALL))

    def test_single_frame_opaque_gifs_of_their_size(self):
        for name, size in ALL.items():
            with self.subTest(name=name):
                data = (PICTURES / f"{name}.gif").read_bytes()
                self.assertIn(data[:6], (b"GIF87a", b"GIF89a"))
                flags = data[10]
                self.assertTrue(flags & 0x80, "a global colour table")
                colours = 2 << (flags & 0x07)
                self.assertTrue(2 <= colours <= 64, colours)
                # No graphic control extension says "transparent".
                self.assertNotIn(b"\x21\xF9\x04\x01", data)
                with Image.open(PICTURES / f"{name}.gif") as picture:
                    self.assertEqual(picture.size, size)
                    self.assertEqual(getattr(picture, "n_frames", 1), 1)
                    self.assertNotIn("transparency", picture.info)
                    self.assertEqual(picture.tile[0][1], (0, 0) + size, "the frame covers it all")

    def test_maya_dots_and_bars_counted_from_the_pixels(self):
        for value in range(1, 11):
            name = f"MA{value}"
            with self.subTest(name=name), Image.open(PICTURES / f"{name}.gif") as picture:
                parts = dark_components(picture)
                self.assertEqual(parts.count((5, 5)), value % 5, parts)
                self.assertEqual(parts.count((4, 23)), value // 5, parts)
                self.assertEqual(len(parts), value % 5 + value // 5, parts)

    def test_maya_dots_stand_left_of_the_bars(self):
        with Image.open(PICTURES / "MA8.gif") as picture:
            grey = picture.convert("L")
            dot_columns = [x for x in range(5) if grey.getpixel((x, 11)) < 128]
            bar_columns = [x for x in range(11) if grey.getpixel((x, 0)) < 255]
        self.assertTrue(dot_columns)
        self.assertEqual(bar_columns, [7, 8, 9, 10])

    def test_the_shell_and_every_other_picture_has_ink(self):
        for name in ALL:
            with self.subTest(name=name), Image.open(PICTURES / f"{name}.gif") as picture:
                self.assertLess(min(picture.convert("L").getdata()), 64)


@unittest.skipUnless(NOTO_CJK.exists(), "fonts-noto-cjk is not installed: the Korean syllables "
                     "cannot be drawn, regeneration not checked")
class Regeneration(unittest.TestCase):
    def test_generator_makes_the_committed_bytes(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([sys.executable, str(GENERATOR), out], check=True)
            for name in ALL:
                with self.subTest(name=name):
                    self.assertEqual((Path(out) / f"{name}.gif").read_bytes(),
                                     (PICTURES / f"{name}.gif").read_bytes())


if __name__ == "__main__":
    unittest.main()
