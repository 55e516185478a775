"""Futurama: this program's own design, in the look of the show's first alien
alphabet, whose letters are upright block signs made of straight strokes, small rings
and dots. The show's digits are not known to this program, so each digit here is a
sign of its own built from that same kit: one stroke width, one ring size, one dot
size, all in one tall box. They do not count anything; like most scripts' digits they
are simply ten different signs:

0 a tall oval with a dot at its heart     5 a cup holding a dot
1 a stem with a ring on top               6 a triangle standing on its point, a dot inside
2 a gate with a dot under its lintel      7 a bar on a stem, a ring at its foot
3 a triangle with a dot inside            8 a square with a dot, raised on a stem
4 a zigzag, like a flash                  9 two posts joined through a ring
"""
from signs import Drawing
from strokes import Shape

STROKE = 100
HALF = STROKE / 2
LEFT, RIGHT = 60, 580  # the ink box; the advance leaves a gap after it
MIDDLE = (LEFT + RIGHT) / 2
TOP = 1000
RING = 115             # radius of the small ring's middle line
DOT = 80
ADVANCE = 700

# Centre lines of strokes that run along the box's edges.
L, R, B, T = LEFT + HALF, RIGHT - HALF, HALF, TOP - HALF


def oval():
    return (Shape().ring((MIDDLE, TOP / 2), ((RIGHT - LEFT - STROKE) / 2, T - TOP / 2), STROKE)
            .disc((MIDDLE, TOP / 2), DOT))


def lollipop():
    return (Shape().line((MIDDLE, 0), (MIDDLE, T - 2 * RING), width=STROKE, cap="flat")
            .ring((MIDDLE, T - RING), RING, STROKE))


def gate():
    return (Shape().line((L, 0), (L, T), (R, T), (R, 0), width=STROKE, cap="flat")
            .disc((MIDDLE, 560), DOT))


def triangle():
    return (Shape().line((L, B), (MIDDLE, T), (R, B), (L, B), width=STROKE)
            .disc((MIDDLE, 330), DOT))


def flash():
    return Shape().line((R, T), (L, 590), (R, 410), (L, B), width=STROKE)


def cup():
    return (Shape().line((L, TOP), (L, 280), width=STROKE, cap="flat")
            .line((R, TOP), (R, 280), width=STROKE, cap="flat")
            .arc((MIDDLE, 280), (R - MIDDLE, 280 - B), 180, 360, STROKE)
            .disc((MIDDLE, 560), DOT))


def funnel():
    return (Shape().line((L, T), (R, T), (MIDDLE, B), (L, T), width=STROKE)
            .disc((MIDDLE, 670), DOT))


def anchor():
    return (Shape().line((L, T), (R, T), width=STROKE)
            .line((MIDDLE, T), (MIDDLE, 2 * RING + B), width=STROKE, cap="flat")
            .ring((MIDDLE, RING + B), RING, STROKE))


def signpost():
    return (Shape().frame(LEFT, 440, RIGHT, TOP, STROKE)
            .disc((MIDDLE, (440 + TOP) / 2), DOT)
            .line((MIDDLE, 0), (MIDDLE, 440), width=STROKE, cap="flat"))


def posts():
    return (Shape().line((L, 0), (L, TOP), width=STROKE, cap="flat")
            .line((R, 0), (R, TOP), width=STROKE, cap="flat")
            .ring((MIDDLE, TOP / 2), RING, STROKE)
            .line((L, TOP / 2), (MIDDLE - RING, TOP / 2), width=STROKE, cap="flat")
            .line((MIDDLE + RING, TOP / 2), (R, TOP / 2), width=STROKE, cap="flat"))


SIGNS = (oval, lollipop, gate, triangle, flash, cup, funnel, anchor, signpost, posts)


def digits():
    return [Drawing(sign(), ADVANCE, published=False) for sign in SIGNS]
