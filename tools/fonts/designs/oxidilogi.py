"""Oxidilogi digits 0 to 5: this program's own design (no published form is followed).

The system counts to ten on a five: 6 to 9 are written as 1 to 4 followed by the
sign of 5. The design follows that idea: a digit 0 to 4 is a cup holding as many
pebbles (0 = the empty cup), laid out as on a die; 5 is the lid, a narrower arch that
closes the cup before it, so that "1, 5" reads as one pebble put to a five.
"""
from signs import Drawing
from strokes import Shape

STROKE = 110
HEIGHT = 1000
CUP_WIDTH = 820         # outer width of the cup
LEFT = 60               # side bearing before a cup or the lid
GAP = 130               # side bearing after it
LID_WIDTH = 440
PEBBLE = 95             # radius of a pebble
# Pebble places inside the cup, as fractions of its inner width and of the height.
PEBBLES = {
    0: [],
    1: [(0.5, 0.33)],
    2: [(0.25, 0.33), (0.75, 0.33)],
    3: [(0.25, 0.33), (0.75, 0.33), (0.5, 0.66)],
    4: [(0.25, 0.33), (0.75, 0.33), (0.25, 0.66), (0.75, 0.66)],
}


def u_shape(left, width, height):
    """A U: two upright sides joined by a half round, its outer ink from left to
    left + width and from 0 to height."""
    radius = (width - STROKE) / 2
    centre = (left + width / 2, STROKE / 2 + radius)
    return (Shape()
            .line((left + STROKE / 2, height - STROKE / 2), (left + STROKE / 2, centre[1]),
                  width=STROKE, cap="square")
            .arc(centre, radius, 180, 360, width=STROKE)
            .line((left + width - STROKE / 2, centre[1]),
                  (left + width - STROKE / 2, height - STROKE / 2), width=STROKE, cap="square"))


def cup(count):
    shape = u_shape(LEFT, CUP_WIDTH, HEIGHT)
    inner_left, inner_width = LEFT + STROKE, CUP_WIDTH - 2 * STROKE
    for fx, fy in PEBBLES[count]:
        shape.disc((inner_left + fx * inner_width, fy * HEIGHT), PEBBLE)
    return Drawing(shape, LEFT + CUP_WIDTH + GAP, published=False)


def lid():
    arch = u_shape(0, LID_WIDTH, HEIGHT).rotated(180, about=(LID_WIDTH / 2, HEIGHT / 2))
    return Drawing(arch.moved(LEFT, 0), LEFT + LID_WIDTH + GAP, published=False)


def digits():
    """The digits 0 to 5."""
    return [cup(n) for n in range(5)] + [lid()]
