"""Zentlardy digits 0 to 9, for the "Zentlardy" row: this program's own design, made
after the military world of the Zentradi of "Macross", whose writing on screen is
hard-edged and geometric. No published digit forms are followed.

The digits are rank chevrons, counted in fives. 1 to 4 are one to four chevrons
pointing up, stacked as on a sleeve; 6 to 9 are one to four chevrons pointing down.
5 is where the two meet, an up and a down chevron closed into a hollow lozenge, and 0
is an empty badge, a hollow square. Every stroke has the same thickness and is cut
square, with sharp corners: no round ends anywhere.
"""
import math

from signs import Drawing
from strokes import Shape

WIDTH = 640  # width of a chevron
RISE = 170  # how far a chevron's point stands above its ends
THICK = 125  # a chevron's thickness, measured upright
SIDE = 90  # side bearing on each side
PITCH = (1000 - RISE - THICK) / 3  # four chevrons fill the height
SQUARE = 640
# The thickness of a chevron's arm across the arm, which every other stroke keeps.
STROKE = THICK * math.cos(math.atan2(RISE, WIDTH / 2))
ADVANCE = WIDTH + 2 * SIDE


def chevron(shape, bottom):
    """A chevron pointing up, its ends' lower corners at height bottom."""
    top = bottom + THICK
    return shape.polygon((SIDE, bottom), (SIDE, top), (SIDE + WIDTH / 2, top + RISE),
                         (SIDE + WIDTH, top), (SIDE + WIDTH, bottom),
                         (SIDE + WIDTH / 2, bottom + RISE))


def chevrons(count):
    """count chevrons pointing up, the stack centred on the digits' middle."""
    height = RISE + THICK + (count - 1) * PITCH
    shape = Shape()
    for index in range(count):
        chevron(shape, 500 - height / 2 + index * PITCH)
    return shape


def lozenge():
    """An up and a down chevron closed on each other: a hollow lozenge, its sides as
    thick as a chevron's arms."""
    middle, half_w, half_h = ADVANCE / 2, WIDTH / 2, 500
    # The inner lozenge is the outer one shrunk about the centre, by the stroke's share
    # of the distance from the centre to a side.
    to_side = half_w * half_h / math.hypot(half_w, half_h)
    k = 1 - STROKE / to_side
    outer = [(middle, 1000), (middle + half_w, 500), (middle, 0), (middle - half_w, 500)]
    inner = [(middle + k * (x - middle), 500 + k * (y - 500)) for x, y in outer]
    return Shape().polygon(*outer).cut(Shape().polygon(*inner))


def badge():
    """The zero: an empty square."""
    bottom = 500 - SQUARE / 2
    return Shape().frame(SIDE, bottom, SIDE + SQUARE, bottom + SQUARE, STROKE)


def digit(value):
    if value == 0:
        shape = badge()
    elif value == 5:
        shape = lozenge()
    elif value < 5:
        shape = chevrons(value)
    else:
        shape = chevrons(value - 5).transformed(lambda p: (p[0], 1000 - p[1]))
    return Drawing(shape, ADVANCE, published=False)


def digits():
    """The digits 0 to 9."""
    return [digit(value) for value in range(10)]
