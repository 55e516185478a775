"""Pékrif digits 0 to 11 and the brackets around a number: this program's own design
(no published form is followed).

Pékrif counts in twelves, as a clock face counts its hours, and the design takes that
idea: every digit is a dial whose one hand points to the digit's hour (1 at the one
o'clock place, 11 at the eleven o'clock place); zero is the empty dial. The brackets
that open and close every number are tall, gently bowed arcs ending in balls; the
closing one is the opening one mirrored.
"""
import math

from signs import Drawing
from strokes import Shape

STROKE = 110
HEIGHT = 1000
LEFT = 50               # side bearing before a dial
DIAL = HEIGHT / 2 - STROKE / 2   # radius of the dial's ring, to the middle of its stroke
ADVANCE = LEFT + HEIGHT + 140
BRACKET_ADVANCE = 420
BALL = 0.8 * STROKE     # radius of the balls that end a bracket


def dial(hour):
    centre = (LEFT + HEIGHT / 2, HEIGHT / 2)
    shape = Shape().ring(centre, DIAL, STROKE)
    if hour:
        angle = math.radians(90 - 30 * hour)  # clockwise from the top
        tip = (centre[0] + DIAL * math.cos(angle), centre[1] + DIAL * math.sin(angle))
        shape.line(centre, tip, width=STROKE)  # from the centre into the ring
    return Drawing(shape, ADVANCE, published=False)


def digits():
    """The digits 0 to 11."""
    return [dial(hour) for hour in range(12)]


def opening():
    # An arc of a circle wider than the dial, so that it bows gently, with a ball at
    # each end like the dials' round strokes.
    radius = 900
    reach = HEIGHT / 2 - BALL
    span = math.degrees(math.asin(reach / radius))
    centre = (80 + STROKE / 2 + radius, HEIGHT / 2)  # the bow's outer edge at x = 80
    shape = Shape().arc(centre, radius, 180 - span, 180 + span, width=STROKE)
    for end in (180 - span, 180 + span):
        angle = math.radians(end)
        shape.disc((centre[0] + radius * math.cos(angle), centre[1] + radius * math.sin(angle)),
                   BALL)
    return shape


def brackets():
    """The opening and the closing bracket around the digits."""
    shape = opening()
    closing = shape.mirrored(BRACKET_ADVANCE / 2)
    return [Drawing(shape, BRACKET_ADVANCE, published=False),
            Drawing(closing, BRACKET_ADVANCE, published=False)]
