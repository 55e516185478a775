"""The two signs of Morse code, the dot and the dash, for the Morsecode row.

Drawn here so that every sign stands apart at the row's size, whatever fonts the
system has: a system font's middle dot and hyphen are drawn to join into one line in
many faces. The dash is a bar with round ends, three dots long as the code counts its
length; both sit on the middle of the line, with light on either side of each sign.
"""
from signs import Drawing
from strokes import Shape

THICKNESS = 500  # the dot's diameter and the dash's thickness; the run spans this
DASH = 3 * THICKNESS - 300  # a little under three dots, so a long code fits the row
SIDE = 200  # the light left and right of every sign


def dot():
    shape = Shape().disc((SIDE + THICKNESS / 2, THICKNESS / 2), THICKNESS / 2)
    return Drawing(shape, THICKNESS + 2 * SIDE, published=True, text="\u00b7")


def dash():
    shape = Shape().box(SIDE, 0, SIDE + DASH, THICKNESS, radius=THICKNESS / 2)
    return Drawing(shape, DASH + 2 * SIDE, published=True, text="-")


def signs():
    """The dot (code 183) and the dash (code 45)."""
    return {183: dot(), 45: dash()}
