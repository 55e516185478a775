"""Stargate-Antik, the digits of the Ancients' script: this program's own design. No
digit forms of the script are known to this program, so the digits are drawn after
the script's best-known object, the gate: a ring that locks its chevrons one by one.

Every digit is the gate ring; its lit chevrons count the digit in fives, as a hand
counts. The master chevron, a large V over the top of the ring, counts five (and reads
as the Roman V); small chevrons under the ring count the ones, 1 to 4, spread evenly
over the lower arc so that their number reads at a glance. Every chevron points at the
ring's middle, as the gate's chevrons do. Zero is the gate with no chevron lit.
"""
import math

from signs import Drawing
from strokes import Shape

STROKE = 90
RADIUS = 330               # the gate ring, to the middle of its stroke
CENTRE_Y = 500
SIDE = 600                 # x of the ring's middle; the advance leaves a gap after it
ADVANCE = 2 * SIDE + 200
# A chevron is a solid arrowhead across the ring, its point inside, its base outside:
# (depth inside the ring's middle line, height outside it, width of the base, notch cut
# into the base). The master chevron is larger and notched into a V.
ONE = (110, 230, 300, 0)
FIVE = (150, 300, 460, 100)
ONES_ARC = 150             # the ones share the lower arc, centred under the ring


def chevron(shape, angle, size):
    """A chevron on the ring at the angle (degrees, anticlockwise from the right),
    pointing at the ring's middle."""
    depth, height, width, notch = size
    out = (math.cos(math.radians(angle)), math.sin(math.radians(angle)))
    across = (-out[1], out[0])

    def at(radius, side=0.0):
        return (SIDE + out[0] * radius + across[0] * side,
                CENTRE_Y + out[1] * radius + across[1] * side)

    base = RADIUS + height
    return shape.polygon(at(RADIUS - depth), at(base, width / 2), at(base - notch),
                         at(base, -width / 2))


def ones_angles(count):
    """Where the chevrons of the ones sit: spread evenly over the lower arc."""
    if count == 1:
        return [-90]
    step = ONES_ARC / (count - 1)
    return [-90 - ONES_ARC / 2 + i * step for i in range(count)]


def digit(value):
    fives, ones = divmod(value, 5)
    shape = Shape().ring((SIDE, CENTRE_Y), RADIUS, STROKE)
    if fives:
        chevron(shape, 90, FIVE)
    for angle in ones_angles(ones) if ones else []:
        chevron(shape, angle, ONE)
    return Drawing(shape, ADVANCE, published=False)


def digits():
    return [digit(d) for d in range(10)]
