#!/usr/bin/python3
"""Writes the 72 glyph pictures of the Maya, Assyrian, Korean and Hieratic rows.

    /usr/bin/python3 tools/pictures/make_pictures.py [OUTPUT_DIR] [--sheet PNG]

Each picture is drawn by the module of its row (maya.py, assyrian.py, korean.py,
hieratic.py) in 256 greys at exactly its size in the program's table (tools/row_table.py),
reduced to 16 greys and written as a single-frame GIF with one global colour table and
no transparent colour, under resources/pictures/NAME.gif by default. The Korean syllables come from Debian's Noto
Sans CJK (fonts-noto-cjk). Same inputs, same bytes.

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


def draw_all():
    pictures = {}
    for row in ROWS:
        for name, size in row.SIZES.items():
            picture = row.draw(name)
            if picture.size != size or picture.mode != "L":
                raise ValueError(f"{name}: drawn {picture.mode} {picture.size}, listed {size}")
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
    pictures = draw_all()
    args.output.mkdir(parents=True, exist_ok=True)
    for name, picture in pictures.items():
        (args.output / f"{name}.gif").write_bytes(gif_bytes(picture))
    if args.sheet:
        contact_sheet(pictures).save(args.sheet)


if __name__ == "__main__":
    main()
