"""Semaphore digits: a small signaller, seen from the front, holding two flags.

The arm positions follow published flag semaphore: after the numeral sign, the digits
1 to 9 are the letters A to I and 0 is K (J stands for "letters follow"). Seen by the
viewer, with one flag hanging down (S), the other arm goes round the circle in 45°
steps: A (1) low to the left, B (2) horizontal, C (3) high, D (4) straight up, E (5)
high to the right, F (6) horizontal to the right, G (7) low to the right. H (8), I (9)
and K (0) keep the low arm of A and bring the other arm to the B and C positions across
the body, or straight up as D's. Each flag is a square at the end of its staff, divided
corner to corner with one half filled, as the two-coloured flags of the signaller. The
figure's proportions are this program's own.
"""
import math

from signs import Drawing
from strokes import Shape

# Directions as seen by the viewer, in degrees anticlockwise from the right.
S, SW, W, NW, N, NE, E, SE = 270, 225, 180, 135, 90, 45, 0, 315

# Per digit: (direction, shoulder) of each arm; shoulder -1 is the one on the viewer's
# left, +1 the other. An arm pointing to the far side crosses the body.
POSITIONS = {
    1: ((SW, -1), (S, +1)), 2: ((W, -1), (S, +1)), 3: ((NW, -1), (S, +1)),
    4: ((N, -1), (S, +1)), 5: ((S, -1), (NE, +1)), 6: ((S, -1), (E, +1)),
    7: ((S, -1), (SE, +1)), 8: ((SW, -1), (W, +1)), 9: ((SW, -1), (NW, +1)),
    0: ((SW, -1), (N, +1)),
}

LIMB = 80         # arms and body
LEG = 66
STAFF = 45
SHOULDER_Y, SHOULDER_X = 560, 150
ARM = 240         # shoulder to hand
STAFF_LENGTH = 310  # hand to the staff's end; the flag sits at that end
FLAG = 230        # side of the square flag
FLAG_EDGE = 38    # outline of the flag's open half
HEAD_Y, HEAD_R = 745, 95
HIP_Y, FOOT_X = 270, 78
REACH = SHOULDER_X + ARM + STAFF_LENGTH + 20  # half width the arms can span
ADVANCE = 2 * REACH + 120
MIDDLE_X = ADVANCE / 2


def flag(shape, hand, direction):
    """The staff from the hand outward, and the square flag at its end, on the side of
    the staff away from the body (above it when the staff lies level)."""
    dx, dy = math.cos(math.radians(direction)), math.sin(math.radians(direction))
    tip = (hand[0] + dx * STAFF_LENGTH, hand[1] + dy * STAFF_LENGTH)
    shape.line(hand, tip, width=STAFF)
    # The perpendicular pointing away from the body's middle line (or upwards).
    side = (-dy, dx)
    if abs(dx) < 0.01:
        outward = -1 if tip[0] < MIDDLE_X else 1
        side = (outward, 0)
    elif side[1] < 0 or (abs(side[1]) < 0.01 and side[0] * (tip[0] - MIDDLE_X) < 0):
        side = (-side[0], -side[1])
    base = (tip[0] - dx * FLAG, tip[1] - dy * FLAG)
    corners = [base, tip, (tip[0] + side[0] * FLAG, tip[1] + side[1] * FLAG),
               (base[0] + side[0] * FLAG, base[1] + side[1] * FLAG)]
    # The half next to the staff's end is filled; the other half is an open triangle.
    shape.polygon(corners[0], corners[1], corners[2])
    shape.line(corners[0], corners[3], corners[2], corners[0], width=FLAG_EDGE)


def signaller(digit):
    shape = Shape()
    x = MIDDLE_X
    shape.disc((x, HEAD_Y), HEAD_R)
    shape.line((x - SHOULDER_X, SHOULDER_Y), (x + SHOULDER_X, SHOULDER_Y), width=LIMB)
    shape.line((x, SHOULDER_Y), (x, HIP_Y), width=LIMB)
    shape.line((x - FOOT_X, LEG / 2), (x, HIP_Y), (x + FOOT_X, LEG / 2), width=LEG)
    for direction, shoulder_side in POSITIONS[digit]:
        shoulder = (x + shoulder_side * SHOULDER_X, SHOULDER_Y)
        dx, dy = math.cos(math.radians(direction)), math.sin(math.radians(direction))
        crosses = dx * shoulder_side < -0.01
        # An arm reaching across the body ends where the near arm's hand would be.
        start = (x - shoulder_side * SHOULDER_X, SHOULDER_Y) if crosses else shoulder
        hand = (start[0] + dx * ARM, start[1] + dy * ARM)
        shape.line(shoulder, hand, width=LIMB)
        flag(shape, hand, direction)
    return shape


def digits():
    return [Drawing(signaller(d), ADVANCE, published=True) for d in range(10)]

