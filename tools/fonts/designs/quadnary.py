"""Quadnary digits 0 to 3, base 4.

No published form: this program's own design. Each digit is a square cell cut into four
quarters, and the digit counts the filled quarters, which fill anticlockwise from the
bottom left: 0 a cell with no quarter filled, 1 its bottom-left quarter, 2 the bottom
half, 3 all but the top-left quarter. A cell never fills up completely, as 4 is the
next place. The zero shows its four empty quarters, parted by a thin cross, so that it
is not taken for a bare box, the look of a missing glyph.
"""
from signs import Drawing
from strokes import Shape

SIDE = 1000
WALL = 95
GAP = 70  # the light between the wall and the filled quarters, and between quarters
HAIRLINE = 55  # the zero's cross, about a pixel at the row's size
ADVANCE = SIDE + 200

# The quarters in the order they fill: bottom left, bottom right, top right.
QUARTERS = [(0, 0), (1, 0), (1, 1)]


def quarter(column, row):
    inner = SIDE - 2 * (WALL + GAP)
    half = (inner - GAP) / 2
    left = WALL + GAP + column * (half + GAP)
    bottom = WALL + GAP + row * (half + GAP)
    return Shape().box(left, bottom, left + half, bottom + half)


def digit(value):
    shape = Shape().frame(0, 0, SIDE, SIDE, WALL)
    if value == 0:
        shape.box((SIDE - HAIRLINE) / 2, WALL, (SIDE + HAIRLINE) / 2, SIDE - WALL)
        shape.box(WALL, (SIDE - HAIRLINE) / 2, SIDE - WALL, (SIDE + HAIRLINE) / 2)
    for column, row in QUARTERS[:value]:
        shape.add(quarter(column, row))
    return shape.moved((ADVANCE - SIDE) / 2, 0)


def digits():
    """The Quadnary digits 0 to 3."""
    return [Drawing(digit(value), ADVANCE, published=False) for value in range(4)]
