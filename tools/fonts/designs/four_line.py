"""Four Line digits 0 to 15: this program's own design, made after the system's name.

A hexadecimal digit is written as four horizontal lines stacked one above the other,
one line per bit: the top line stands for 8, then 4, 2 and the bottom line for 1. A set
bit is a full-width line; a clear bit is the same line shortened to a short dash in the
middle. So 0 is a small column of four dashes, 15 four full lines, and every digit has
ink on all four lines, which keeps the lines' places (and so the bits' values) readable
in a row of digits. All lines are drawn with one stroke and round ends.
"""
from signs import Drawing
from strokes import Shape

STROKE = 120
HEIGHT = 1000
FULL = 640  # length of a line for a set bit, between its end centres
DASH = 150  # length of the dash for a clear bit
SIDE = 150  # side bearing on each side of the full lines' ink
ADVANCE = FULL + STROKE + 2 * SIDE
BITS = (8, 4, 2, 1)  # top line to bottom line


def line_heights():
    """The centre heights of the four lines, top first, ink spanning 0..HEIGHT."""
    step = (HEIGHT - STROKE) / 3
    return [HEIGHT - STROKE / 2 - i * step for i in range(4)]


def digit(value):
    middle = ADVANCE / 2
    shape = Shape()
    for bit, y in zip(BITS, line_heights()):
        half = (FULL if value & bit else DASH) / 2 + STROKE / 2
        # A box rounded by half the stroke: a line with round ends.
        shape.box(middle - half, y - STROKE / 2, middle + half, y + STROKE / 2, STROKE / 2)
    return Drawing(shape, ADVANCE, published=False)


def digits():
    """The digits 0 to 15."""
    return [digit(value) for value in range(16)]
