"""Ecclemony digits 0 to 15: no published form is known; this is the program's own
script for the system's base 16.

A digit is written as two base-4 digits on one upright stem: the head at the top of the
stem shows the digit's fours (0 to 3), the foot at the bottom its ones (0 to 3). Head and
foot use the same four forms: the stem ends straight for 0, curls to the right for 1,
curls to the left for 2 and splits into both curls for 3. A short bar across the middle
of the stem divides head from foot and marks the sign as a digit, so that 0 (a plain
barred stem) reads as a sign of its own. So 5 (one four, one one) curls right at both
ends, 15 curls both ways at both ends, like an anchor.
"""
from signs import Drawing
from strokes import Shape

STROKE = 110
HEIGHT = 1000
CURL = (190, 250)  # horizontal and vertical radius of a curl
CURL_END = 25  # where a curl ends, in degrees below its level line
BAR = 130  # half the length of the middle bar
STEM_X = 480
ADVANCE = 2 * STEM_X
TOP, BOTTOM = HEIGHT - STROKE / 2, STROKE / 2  # centre line of the ink's top and bottom


def curls(count, top):
    """The curls of a head (top=True) or foot showing a base-4 digit: 1 right, 2 left."""
    shape = Shape()
    rx, ry = CURL
    y = TOP - ry if top else BOTTOM + ry
    for side in (1, -1):
        if count & (1 if side == 1 else 2):
            # Drawn as a right curl, then mirrored about the stem for a left one.
            if top:
                curl = Shape().arc((STEM_X + rx, y), CURL, 180, -CURL_END, width=STROKE)
            else:
                curl = Shape().arc((STEM_X + rx, y), CURL, 180, 360 + CURL_END, width=STROKE)
            shape.add(curl if side == 1 else curl.mirrored(STEM_X))
    return shape


def digit(value):
    fours, ones = divmod(value, 4)
    _, ry = CURL
    stem_top = TOP - ry if fours else TOP
    stem_bottom = BOTTOM + ry if ones else BOTTOM
    shape = (Shape().line((STEM_X, stem_bottom), (STEM_X, stem_top), width=STROKE)
             .line((STEM_X - BAR, HEIGHT / 2), (STEM_X + BAR, HEIGHT / 2), width=STROKE))
    shape.add(curls(fours, top=True)).add(curls(ones, top=False))
    return Drawing(shape, ADVANCE, published=False)


def digits():
    """The digits 0 to 15."""
    return [digit(value) for value in range(16)]
