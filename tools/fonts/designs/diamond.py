"""Diamond digits 0 to 15: this program's own design, made after the system's name.

Every digit is a diamond (a square standing on a corner) whose four quarters show the
four bits. The diamond's axes cut it into four triangles, one under each edge; they are
read like a page, left to right and top to bottom: the upper left quarter stands for 8,
the upper right for 4, the lower left for 2 and the lower right for 1. A set bit fills
its quarter out to the outline; a narrow white cross along the axes keeps the quarters
apart when several are filled. 0 is the empty diamond outline, 15 the solid diamond
with the white cross.
"""
from signs import Drawing
from strokes import Shape

OUTLINE = 85  # stroke of the diamond's outline, across an edge
AXIS = 45  # half the width of the white cross between the quarters
HALF = 500  # from the centre to the outline's outer corners: the diamond stands 1000 high
SIDE = 110  # side bearing on each side of the ink
CENTRE = (SIDE + HALF, HALF)
ADVANCE = 2 * CENTRE[0]
# Along an axis, a width across an edge measures sqrt(2) times as much.
SLANT = 2 ** 0.5
# bit -> (x, y) direction of its quarter from the centre
QUARTERS = {8: (-1, 1), 4: (1, 1), 2: (-1, -1), 1: (1, -1)}


def diamond(reach):
    """The filled diamond whose corners lie the reach away from the centre."""
    x, y = CENTRE
    return Shape().polygon((x, y + reach), (x + reach, y), (x, y - reach), (x - reach, y))


def outline():
    return diamond(HALF).cut(diamond(HALF - OUTLINE * SLANT))


def quarter(dx, dy):
    """The filled quarter in direction (dx, dy): a right triangle with its right angle
    next to the centre and its long side in the middle of the outline's stroke, so that
    it joins the outline without a seam."""
    # The long side lies on |u| + |v| = edge, u and v measured from the centre.
    edge = HALF - OUTLINE * SLANT / 2
    leg = edge - 2 * AXIS
    corner = (CENTRE[0] + dx * AXIS, CENTRE[1] + dy * AXIS)
    return Shape().polygon(corner, (corner[0] + dx * leg, corner[1]), (corner[0], corner[1] + dy * leg))


def digit(value):
    shape = Shape().add(outline())
    for bit, (dx, dy) in QUARTERS.items():
        if value & bit:
            shape.add(quarter(dx, dy))
    return Drawing(shape, ADVANCE, published=False)


def digits():
    """The digits 0 to 15."""
    return [digit(value) for value in range(16)]
