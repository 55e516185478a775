"""Tenctonese digits 0 to 9, for the "Tenctonese" row: this program's own design, made
after the look of the Tenctonese writing seen in "Alien Nation", a round hand of curls
and spirals. No published digit forms are followed.

The digits count in fives. A digit is an upright stem drawn with one round pen; its
units (1 to 4) are spirals curling in at the stem's ends, added in a fixed order: top
right, bottom left, top left, bottom right. So 1 is a crozier, 2 an S-scroll, 4 a stem
with a spiral at each corner. Five is a wave crossing the middle of the stem; 5 is the
crossed stem alone, 6 to 9 add one to four spirals to it. 0 is a lone snail spiral, a
curl with no stem.
"""
import math

from signs import Drawing
from strokes import Shape

STROKE = 95
CURL = 175  # radius of a spiral where it leaves the stem
TURN = 290  # degrees a spiral turns after leaving the stem
INNER = 0.5  # a spiral's radius at its end, as a share of where it starts
SWASH = 2 * CURL  # half the length of the wave that marks five
STEM_X = 2 * CURL + STROKE / 2 + 40
ADVANCE = 2 * STEM_X + 120
# The corners a unit's spiral goes to, in the order units are added: (top?, right?).
CORNERS = ((True, True), (False, False), (True, False), (False, True))


def spiral_points(centre, radius, start, turn, inner=INNER, steps=40):
    """Points of a spiral from angle start, turning by turn degrees (clockwise when
    negative) while its radius shrinks to inner * radius."""
    points = []
    for i in range(steps + 1):
        t = i / steps
        r = radius * (1 - (1 - inner) * t)
        angle = math.radians(start + turn * t)
        points.append((centre[0] + r * math.cos(angle), centre[1] + r * math.sin(angle)))
    return points


def top_right_curl():
    """A spiral leaving the stem's top to the right and curling in clockwise; the
    other corners are this one mirrored or turned."""
    top = 1000 - STROKE / 2
    centre = (STEM_X + CURL, top - CURL)
    return spiral_points(centre, CURL, 180, -(TURN + 90))


def stem(units, five):
    """The stem with the spirals of its units and, for five, the wave."""
    shape = Shape()
    top, bottom = 1000 - STROKE / 2, STROKE / 2
    shape.line((STEM_X, top - CURL), (STEM_X, bottom + CURL), width=STROKE)
    for top_end, right in CORNERS[:units]:
        curl = Shape().line(*top_right_curl(), width=STROKE)
        if not right:
            curl = curl.mirrored(STEM_X)
        if not top_end:
            curl = curl.rotated(180, about=(STEM_X, 500)).mirrored(STEM_X)
        shape.add(curl)
    # An end without a spiral is drawn straight to the top or the baseline.
    if not any(top_end for top_end, _ in CORNERS[:units]):
        shape.line((STEM_X, top), (STEM_X, top - CURL), width=STROKE)
    if not any(not top_end for top_end, _ in CORNERS[:units]):
        shape.line((STEM_X, bottom), (STEM_X, bottom + CURL), width=STROKE)
    if five:
        shape.curve((STEM_X - SWASH, 430), (STEM_X - SWASH / 2, 780), (STEM_X + SWASH / 2, 220),
                    (STEM_X + SWASH, 570), width=STROKE)
    return shape


def snail():
    """The zero: a spiral of one and a half turns, open at its outer end."""
    radius = 500 - STROKE / 2
    points = spiral_points((STEM_X, 500), radius, 90, -560, inner=0.2, steps=64)
    return Shape().line(*points, width=STROKE)


def digit(value):
    shape = snail() if value == 0 else stem(value % 5, value >= 5)
    return Drawing(shape, ADVANCE, published=False)


def digits():
    """The digits 0 to 9."""
    return [digit(value) for value in range(10)]
