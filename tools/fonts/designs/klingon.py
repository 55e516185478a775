"""Klingon digits 0 to 9, for the "Klingon" row: this program's own design, drawn in the
manner of the pIqaD script.

pIqaD, the Klingon script of the films and of the Klingon fonts, writes with sharp,
blade-like strokes that start broad and run out into a point, leaning forward like
knives. Its digits' exact forms are not followed here: every digit is a design of this
program made in that manner, out of one kind of stroke, the blade (broad at one end,
a point at the other), and the leaf (pointed at both ends, broad in the middle). The
digits are told apart by the number and the placing of their blades:

    0  a hollow lozenge of four blades  5  a sickle: blade rising, hooked over, a barb
    1  one falling blade, bowed         6  a hollow triangle on its point
    2  two such blades side by side     7  a lightning bolt of three blades
    3  a trident: three blades rising   8  an arrowhead on a falling blade
    4  two blades crossing              9  a bow: a leaf strung with a blade
"""
import math

from signs import Drawing
from strokes import Shape, bezier

BROAD = 240  # width of a blade at its broad end
LEAF = 210  # width of a leaf at its middle
ADVANCE = 720
SLANT = 0.12  # forward lean: x grows by this much per unit of height


def _stroke(shape, controls, width_at):
    """A filled stroke along the Bézier curve, its width width_at(t) for t in 0..1."""
    points = bezier(*controls, steps=32)
    left, right = [], []
    for i, (x, y) in enumerate(points):
        a = points[max(i - 1, 0)]
        b = points[min(i + 1, len(points) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1
        half = width_at(i / (len(points) - 1)) / 2
        nx, ny = -dy / length * half, dx / length * half
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
    return shape.polygon(*left, *reversed(right))


def blade(shape, *controls, width=BROAD):
    """Broad at the first control point, running out into a point at the last."""
    return _stroke(shape, controls, lambda t: width * (1 - t) ** 0.8)


def leaf(shape, *controls, width=LEAF):
    """Pointed at both ends, broadest in the middle."""
    return _stroke(shape, controls, lambda t: width * math.sin(math.pi * t) ** 0.7)


def _leaning(shape):
    """The sign leant forward by the script's slant, about the baseline."""
    return shape.transformed(lambda p: (p[0] + SLANT * p[1], p[1]))


def zero(s):
    # four blades chasing each other round a hollow lozenge
    corners = [(300, 1000), (20, 500), (300, 0), (580, 500)]
    for a, b in zip(corners, corners[1:] + corners[:1]):
        blade(s, a, b, width=210)


def one(s):
    blade(s, (460, 1000), (80, 640), (160, 160), (380, 0))


def two(s):
    blade(s, (300, 1000), (0, 640), (40, 160), (220, 0), width=210)
    blade(s, (600, 1000), (300, 640), (340, 160), (520, 0), width=210)


def three(s):
    blade(s, (300, 0), (300, 1000))
    blade(s, (270, 60), (40, 300), (40, 840), width=190)
    blade(s, (330, 60), (560, 300), (560, 840), width=190)


def four(s):
    blade(s, (60, 1000), (300, 560), (560, 0))
    blade(s, (60, 0), (300, 440), (560, 1000))


def five(s):
    blade(s, (140, 0), (180, 700), (300, 1010), (500, 980), (580, 560))
    blade(s, (170, 470), (-10, 650), width=180)


def six(s):
    blade(s, (20, 960), (560, 960))
    blade(s, (580, 1000), (300, 0))
    blade(s, (300, 40), (20, 960))


def seven(s):
    blade(s, (560, 1000), (60, 480), width=210)
    blade(s, (40, 520), (540, 520), width=210)
    blade(s, (560, 520), (140, 0), width=210)


def eight(s):
    blade(s, (300, 1000), (300, 0))
    blade(s, (300, 1000), (180, 700), (0, 440))
    blade(s, (300, 1000), (420, 700), (600, 440))


def nine(s):
    leaf(s, (120, 1000), (660, 500), (120, 0))
    blade(s, (20, 500), (620, 500), width=190)


DESIGNS = (zero, one, two, three, four, five, six, seven, eight, nine)


def digit(design):
    shape = Shape()
    design(shape)
    return Drawing(_leaning(shape), ADVANCE, published=False)


def digits():
    """The digits 0 to 9."""
    return [digit(design) for design in DESIGNS]
