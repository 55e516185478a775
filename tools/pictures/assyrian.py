"""The eleven cuneiform pictures of the Assyrian row: the sexagesimal digits 1..9 made
of upright wedges, the corner wedge (Winkelhaken) for ten, and the empty-place sign.

Every picture is composed of parametrised wedges from a small table of wedge
positions. The arrangements follow the Neo-Assyrian number signs:

- ASS1..ASS3: one, two and three upright wedges side by side (DIŠ, MIN, EŠ).
- ASS4: three small wedges above one broad wedge under the first (the Neo-Assyrian
  LIMMU written 3 over 1).
- ASS5, ASS6: three wedges above two and above three (IA, AŠ written 3 over 2, 3 over 3).
- ASS7, ASS8: three rows, three above three above one and three above three above two
  (IMIN 3/3/1, USSU 3/3/2): rows of at most three, filled left to right like ASS4..ASS9.
- ASS9: three rows of three (ILIMMU 3/3/3).
- ASS10: one corner wedge pointing left (U).
- ASS0: two small slanting wedges one above the other, the Late Babylonian and
  Neo-Assyrian sign for an empty sexagesimal place.

The wedges are drawn as stylus impressions in clay seen from above: a triangular head
whose two halves are shaded differently (the slope of the impression), and a thin tail.
All inks are dark greys, so that the signs read clearly on white after the reduction
to 16 greys; every part of a wedge stays darker than mid-grey, and neighbouring wedges
keep at least a pixel of white between them.
"""
import math

import row_table
from canvas import Canvas

INK = 28       # the deep sides of an impression
LIGHT = 88     # the side of a head that catches the light

SIZES = row_table.picture_sizes("ass")  # the sizes the row lays the signs out with


def wedge(canvas, x, y, head, length, angle=90.0, depth=None):
    """One wedge impression. (x, y) is the middle of the head's broad edge, `head` the
    width of that edge, `length` the distance from it to the tip of the tail, `angle`
    the direction of the tail in degrees (90: straight down, y grows downwards).
    `depth` is how far the triangular head reaches along the wedge (by default a
    little more than half its width)."""
    if depth is None:
        depth = head * 0.68
    ux, uy = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    vx, vy = -uy, ux  # across the wedge, to its left when looking along the tail

    def at(u, v):
        return (x + u * ux + v * vx, y + u * uy + v * vy)

    half = head / 2
    neck = max(head * 0.105, 0.7)     # half the tail's width where it leaves the head
    tip = max(head * 0.055, 0.4)      # half its width near the end
    outline = [at(0, -half), at(0, half),
               at(depth * 0.45, half * 0.5), at(depth, neck),
               at(length - 0.6, tip), at(length, 0), at(length - 0.6, -tip),
               at(depth, -neck), at(depth * 0.45, -half * 0.5)]
    canvas.polygon(outline, INK)
    # The side of the head turned towards the light, which falls from the upper left:
    # from the broad edge's corner on that side to the impression's deepest point.
    side = 1 if -0.5 * vx - vy >= 0 else -1
    deepest = at(depth * 0.55, 0)
    canvas.polygon([at(0.35, side * (half - 0.6)), at(depth * 0.45, side * (half * 0.5 - 0.25)),
                    deepest, at(0.35, 0)], LIGHT)


def corner_wedge(canvas, x, y, reach, span):
    """A corner wedge (Winkelhaken) pointing left: its point at (x, y), its open side
    `reach` to the right and `span` high. The impression of the stylus's corner shows as
    two arms meeting at the point, with a notch cut into the open side."""
    top, bottom, right = y - span / 2, y + span / 2, x + reach
    notch = (x + reach * 0.62, y)
    canvas.polygon([(x, y), (right, top), (right, top + span * 0.3), notch,
                    (right, bottom - span * 0.3), (right, bottom)], INK)
    # The upper arm catches the light.
    canvas.polygon([(x + reach * 0.25, y - span * 0.06), (right - 0.6, top + span * 0.06),
                    (right - 0.6, top + span * 0.25), (x + reach * 0.55, y - span * 0.03)],
                   LIGHT)


# Rows of upright wedges: (top of the heads, length, head width, x of every head's middle).
UPRIGHT = {
    "ASS1": [(0.3, 35.6, 12.4, (6.5,))],
    "ASS2": [(0.3, 35.6, 11.8, (6.5, 18.5))],
    "ASS3": [(0.3, 35.6, 11.6, (6.5, 18.5, 30.5))],
    "ASS4": [(0.3, 13.4, 12.8, (6.7, 21.0, 35.3)),
             (15.0, 16.8, 16.6, (8.6,))],
    "ASS5": [(0.3, 16.6, 11.6, (6.5, 18.5, 30.5)),
             (18.4, 17.4, 11.6, (6.5, 18.5))],
    "ASS6": [(0.3, 16.4, 11.4, (6.0, 18.0, 30.0)),
             (18.0, 17.6, 11.4, (6.0, 18.0, 30.0))],
    "ASS7": [(0.3, 10.8, 11.4, (6.0, 18.0, 30.0)),
             (12.3, 10.8, 11.4, (6.0, 18.0, 30.0)),
             (24.3, 11.3, 11.4, (6.0,))],
    "ASS8": [(0.3, 10.8, 11.4, (6.0, 18.0, 30.0)),
             (12.3, 10.8, 11.4, (6.0, 18.0, 30.0)),
             (24.3, 11.3, 11.4, (6.0, 18.0))],
    "ASS9": [(0.3, 10.8, 11.6, (6.5, 18.5, 30.5)),
             (12.3, 10.8, 11.6, (6.5, 18.5, 30.5)),
             (24.3, 11.3, 11.6, (6.5, 18.5, 30.5))],
}

# The empty-place sign: (x, y of the head's broad edge, head width, length, angle).
EMPTY_PLACE = [(4.1, 3.5, 10.0, 12.0, 50.0),
               (4.1, 14.0, 10.0, 12.0, 50.0)]

# The corner wedge of ten: (x, y of its point, reach, span).
TEN = (0.4, 17.8, 12.2, 35.0)


def draw(name, scale=1):
    """The picture `name` (ASS0 .. ASS10), `scale` times its size, in 256 greys."""
    width, height = SIZES[name]
    canvas = Canvas(width, height, scale)
    if name == "ASS0":
        for x, y, head, length, angle in EMPTY_PLACE:
            wedge(canvas, x, y, head, length, angle, depth=head * 0.75)
    elif name == "ASS10":
        corner_wedge(canvas, *TEN)
    else:
        for top, length, head, centres in UPRIGHT[name]:
            for x in centres:
                wedge(canvas, x, top, head, length)
    return canvas.result()
