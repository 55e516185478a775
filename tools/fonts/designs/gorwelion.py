"""Gorwelion ("horizons"): this program's own design, no published digit forms are
known to it. Every sign stands on one horizon line that runs through the whole number,
from the opening frame to the closing one, so a number reads as a single landscape.

The digits count in fives, like a tally: one to four upright posts rise above the
horizon, and a sun half sunk below it adds five (5 is the sun alone, 9 the sun and four
posts). Zero is the whole sun standing in the empty horizon, a ring the line runs
through. The frames are brackets as tall as the posts, the horizon running out of them.
"""
from signs import Drawing
from strokes import Shape

STROKE = 110
ADVANCE = 960          # one digit; the horizon spans it edge to edge
HORIZON = 360          # height of the horizon's middle; at 27 px it fills whole pixel rows
TOP = 1000             # top of the posts and of the frames
POST_PITCH = 200       # posts stand apart by a clear gap, the groups further still
SUN_RADIUS = 300       # the sunk sun: its lowest ink touches the baseline
ZERO_RADIUS = 210
FRAME_ADVANCE = 420
FRAME_BAR = 130        # left edge of the opening bracket's upright
FRAME_ARM = 230        # how far the bracket's arms reach in


def horizon(shape, left, right):
    # A little past both edges, so that neighbouring signs join without a seam.
    return shape.box(left - 5, HORIZON - STROKE / 2, right + 5, HORIZON + STROKE / 2)


def digit(value):
    middle = ADVANCE / 2
    shape = horizon(Shape(), 0, ADVANCE)
    if value == 0:
        shape.ring((middle, HORIZON), ZERO_RADIUS, STROKE)
    posts = value % 5
    first = middle - (posts - 1) * POST_PITCH / 2
    for i in range(posts):
        x = first + i * POST_PITCH
        shape.box(x - STROKE / 2, HORIZON, x + STROKE / 2, TOP)
    if value >= 5:
        shape.arc((middle, HORIZON), SUN_RADIUS, 180, 360, STROKE, cap="flat")
    return Drawing(shape, ADVANCE, published=False)


def digits():
    return [digit(d) for d in range(10)]


def frames():
    """The opening and the closing frame sign."""
    left, right = FRAME_BAR, FRAME_BAR + STROKE
    shape = horizon(Shape(), right, FRAME_ADVANCE)
    shape.box(left, 0, right, TOP)
    shape.box(left, 0, left + FRAME_ARM, STROKE)
    shape.box(left, TOP - STROKE, left + FRAME_ARM, TOP)
    opening = Drawing(shape, FRAME_ADVANCE, published=False)
    closing = Drawing(shape.mirrored(FRAME_ADVANCE / 2), FRAME_ADVANCE, published=False)
    return [opening, closing]
