#!/usr/bin/python3
"""Writes the 72 glyph pictures of the Maya, Assyrian, Korean and Hieratic rows, each
at its own size and two and three times as large.

    /usr/bin/python3 tools/pictures/make_pictures.py [OUTPUT_DIR] [--sheet PNG]

Each picture is drawn by the module of its row (maya.py, assyrian.py, korean.py,
hieratic.py) in 256 greys at exactly its size in the program's table (tools/row_table.py),
reduced to 16 greys and written as a single-frame GIF with one global colour table and
no transparent colour, under resources/pictures/NAME.gif by default. The same drawing
is made again on a grid two and three times finer, for screens with two or three device
pixels to a pixel, and written beside it as NAME@2x.gif and NAME@3x.gif: exactly twice
(three times) as wide and as tall, drawn at that size, never an enlarged NAME.gif. The
Korean syllables come from Debian's Noto Sans CJK (fonts-noto-cjk). Same inputs, same
bytes.

--sheet also writes a contact sheet of all pictures, four times enlarged, for review.
"""
import argparse
import io
import sys
from pathlib import Path

from PIL import Image, ImageDraw

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
import assyrian  # noqa: E402
import hieratic  # noqa: E402
import korean  # noqa: E402
import maya  # noqa: E402

ROWS = (maya, assyrian, korean, hieratic)
GREYS = 16
SCALES = (1, 2, 3)  # device pixels to a pixel of the window's layout
ROOT = Path(__file__).resolve().parents[2]


def to_palette(picture):
    """The picture in GREYS evenly spaced greys, as a palette image."""
    step = 255 / (GREYS - 1)
    indexed = picture.point(lambda v: round(v / step))
    indexed = indexed.convert("P")
    palette = []
    for i in range(GREYS):
        grey = round(i * step)
        palette += [grey, grey, grey]
    indexed.putpalette(palette)
    return indexed


def gif_bytes(picture):
    out = io.BytesIO()
    to_palette(picture).save(out, format="GIF")
    return out.getvalue()


def file_name(name, scale):
    """NAME.gif at the picture's own size, NAME@2x.gif and NAME@3x.gif larger."""
    return f"{name}.gif" if scale == 1 else f"{name}@{scale}x.gif"


def draw_all(scale=1):
    """NAME -> the picture, `scale` times its listed size."""
    pictures = {}
    for row in ROWS:
        for name, (width, height) in row.SIZES.items():
            picture = row.draw(name, scale)
            size = (width * scale, height * scale)
            if picture.size != size or picture.mode != "L":
                raise ValueError(f"{name} at {scale}x: drawn {picture.mode} {picture.size}, "
                                 f"wanted {size}")
            pictures[name] = picture
    return pictures


def contact_sheet(pictures, zoom=4, columns=12):
    cell_w, cell_h = 52 * zoom, 44 * zoom
    rows = (len(pictures) + columns - 1) // columns
    sheet = Image.new("L", (columns * cell_w, rows * cell_h), 230)
    draw = ImageDraw.Draw(sheet)
    for i, (name, picture) in enumerate(pictures.items()):
        x, y = (i % columns) * cell_w, (i // columns) * cell_h
        sheet.paste(picture.resize((picture.width * zoom, picture.height * zoom), Image.NEAREST),
                    (x + 4, y + 16))
        draw.text((x + 4, y + 2), name, fill=0)
    return sheet


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("output", nargs="?", default=ROOT / "resources" / "pictures", type=Path)
    parser.add_argument("--sheet", type=Path)
    args = parser.parse_args()
    args.output.mkdir(parents=True, exist_ok=True)
    for scale in SCALES:
        pictures = draw_all(scale)
        for name, picture in pictures.items():
            (args.output / file_name(name, scale)).write_bytes(gif_bytes(picture))
        if args.sheet and scale == 1:
            contact_sheet(pictures).save(args.sheet)


if __name__ == "__main__":
    main()
