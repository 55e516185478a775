"""Ath-Seikai digits: this program's own design (no published form is followed).

The idea is a tally tree, base 10 counted in threes: every digit 1 to 9 is a stem
with branches rising to the right for the ones (1 to 3) and branches rising to the
left for the threes (0 to 2), so that d = 3 x left + right. Zero is the seed, a
lozenge without a stem. All signs share one stem, one branch angle and one stroke.
"""
from signs import Drawing
from strokes import Shape

STROKE = 110
HEIGHT = 1000
STEM_X = 300            # the stem stands between the left and the right branches
REACH = 240             # how far a branch reaches sideways from the stem
RISE = 240              # how far it climbs over that reach
PITCH = 270             # vertical distance between two branches on one side
ADVANCE = 2 * STEM_X + 90


def branches(shape, count, side):
    """count branches leaving the stem upwards to one side (+1 right, -1 left); the
    top one ends at the top of the stem."""
    for i in range(count):
        tip_y = HEIGHT - STROKE / 2 - i * PITCH
        shape.line((STEM_X, tip_y - RISE), (STEM_X + side * REACH, tip_y), width=STROKE)
    return shape


def digit(value):
    if value == 0:
        middle = HEIGHT / 2
        half_height = HEIGHT / 2 - STROKE / 2
        half_width = REACH + STROKE / 4
        seed = Shape().line((STEM_X, middle - half_height), (STEM_X + half_width, middle),
                            (STEM_X, middle + half_height), (STEM_X - half_width, middle),
                            (STEM_X, middle - half_height), width=STROKE)
        return Drawing(seed, ADVANCE, published=False)
    threes, ones = divmod(value - 1, 3)
    shape = Shape().line((STEM_X, STROKE / 2), (STEM_X, HEIGHT - STROKE / 2), width=STROKE,
                         cap="square")
    branches(shape, ones + 1, +1)
    branches(shape, threes, -1)
    return Drawing(shape, ADVANCE, published=False)


def digits():
    """The digits 0 to 9."""
    return [digit(d) for d in range(10)]
