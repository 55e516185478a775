"""Narn digits 0 to 9, for the "Narn" row: this program's own design, made after the
spotted hide of the Narn of "Babylon 5" and the heavy, brush-like writing of their
books. No published digit forms are followed.

The digits count in fives and are drawn in solid ink only, no thin lines. Every digit
hangs from a heavy bar along the top, a brush stroke that ends in a point, so that the
digits of a number read as one hanging line. Under the bar, the units 1 to 4 are spots
laid out as on a die: one in the middle, two and three on a falling diagonal, four in
the corners. Five is a fang, a tall curved wedge hanging from the bar's left end down
to a point on the baseline; 5 is the fang alone and 6 to 9 are the fang with one to
four spots on its right. 0 is an empty spot, a ring.
"""
from signs import Drawing
from strokes import Shape, bezier

SPOT = 115  # radius of a spot
RING = 100  # stroke of the empty spot
SPREAD = 175  # a spot's distance left or right of the middle of the die
ROWS = (130, 400, 670)  # heights of the die's bottom, middle and top spots
FANG_TOP = 230  # width of the fang at its top
BAR = 110  # thickness of the bar every digit hangs from
FANG_GAP = 90
SIDE = 70  # side bearing on each side
DIE_WIDTH = 2 * (SPREAD + SPOT)

# Spots of each unit count, as (column, row): column -1, 0 or 1 from left to right,
# row 0, 1 or 2 from the bottom.
DIE = {
    1: ((0, 1),),
    2: ((1, 2), (-1, 0)),
    3: ((1, 2), (0, 1), (-1, 0)),
    4: ((-1, 2), (1, 2), (-1, 0), (1, 0)),
}


def fang(shape, left):
    """The five: a wedge from a broad top down to a point on the baseline, its back
    curved like a tooth."""
    tip = (left + FANG_TOP * 0.7, 0)
    back = bezier((left, 1000), (left - 20, 450), tip, steps=24)
    edge = bezier(tip, (left + FANG_TOP + 30, 450), (left + FANG_TOP, 1000), steps=24)
    return shape.polygon(*back, *edge[1:])


def bar(shape, left, right):
    """The bar every digit hangs from: a brush stroke along the top, square where the
    brush comes down and running out in a point to the right."""
    top, bottom = 1000, 1000 - BAR
    return shape.polygon((left, bottom), (left, top), (right - BAR, top),
                         (right + BAR * 0.6, top - BAR * 0.4), (right - BAR, bottom))


def die(shape, units, middle):
    """The spots of 1 to 4 units, the die's middle at x = middle."""
    for column, row in DIE[units]:
        shape.disc((middle + column * SPREAD, ROWS[row]), SPOT)
    return shape


def digit(value):
    shape = Shape()
    left = SIDE
    if value >= 5:
        fang(shape, left)
        left += FANG_TOP + FANG_GAP
    units = value % 5
    if value == 0:
        shape.ring((left + DIE_WIDTH / 2, ROWS[1]), 170, width=RING)
        left += DIE_WIDTH
    elif units:
        die(shape, units, left + DIE_WIDTH / 2)
        left += DIE_WIDTH
    bar(shape, SIDE, left)
    return Drawing(shape, left + SIDE, published=False)


def digits():
    """The digits 0 to 9."""
    return [digit(value) for value in range(10)]
