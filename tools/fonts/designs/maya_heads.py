"""Maya head-variant digits 0 to 19 (base 20), for the "Maya-Hierogl." row.

The inscriptions can write each number as the head of its patron god; those heads are
far too detailed for a row some 30 px high. The block-and-numeral construction here
is therefore this program's own design after the head-variant idea: every digit is a
rounded glyph block with a thin outline, as the blocks of the inscriptions are, whose
left side is a head in profile facing left (a big nose jutting out of the block's
edge, the lips below it, an eye inside), and which holds the number on the right.

The counting follows the published bar-and-dot form: one horizontal bar for each five,
stacked upwards, and one to four dots above them. Own choices are the rest: the dots
spread evenly along the bars, a row of fewer dots getting bigger dots so that every
row fills out the bars' length, and zero drawn as a shell lying in the block, its dome up
and its wavy lip along the bottom.

The program's "Maya" row shows the plain numerals with upright bars and a column of
dots; here the bars lie flat inside the head block, so the two rows read apart.
"""
from signs import Drawing
from strokes import Shape, bezier

# Everything is measured in pixels of the row, where the block (the run's whole ink)
# stands 32 px high (its height in tables.py): whole-pixel bars and gaps put every bar
# of a stack on the same footing, so that they look alike.
PX = 1000 / 32
HEIGHT = 32 * PX  # the block stands on the baseline and is the whole sign's height
EDGE = 1.4 * PX  # the block's outline and the nose
FACE = 1.5 * PX  # the lines of the lips and the eye
SHELL = 2 * PX  # the lines of the shell of zero
LEFT = 5 * PX  # the block's left side; the nose reaches out left of it
CORNER = 8 * PX  # radius of the block's rounded corners

# The number area, right of the face.
NUMBER_LEFT = LEFT + 12 * PX
NUMBER_WIDTH = 28 * PX
NUMBER_RIGHT = NUMBER_LEFT + NUMBER_WIDTH
RIGHT = NUMBER_RIGHT + 3.6 * PX
ADVANCE = RIGHT + 4 * PX
BAR = 3 * PX  # thickness of a bar
GAP = 2 * PX  # clear space between bars and between the bars and the dots
DOTS = {1: 3.3 * PX, 2: 3.0 * PX, 3: 2.75 * PX, 4: 2.5 * PX}  # radius of a dot by count


def block():
    """The glyph block with its face: outline, nose, lips, eye."""
    shape = Shape().frame(LEFT, 0, RIGHT, HEIGHT, EDGE, CORNER)
    edge = LEFT + EDGE / 2
    # The profile on the block's left side: a big round nose below the forehead,
    # then the lips, the mouth running in between them.
    nose = bezier((edge, 24 * PX), (LEFT - 4 * PX, 20.5 * PX), (LEFT - 6.5 * PX, 15 * PX),
                  (edge, 15.8 * PX))
    shape.polygon(*nose).line(*nose, width=EDGE)
    shape.curve((edge, 13.6 * PX), (LEFT - 3.4 * PX, 12.6 * PX), (edge, 11.4 * PX),
                (LEFT - 3 * PX, 10 * PX), (edge, 8.2 * PX), width=FACE)
    shape.line((edge, 11.4 * PX), (LEFT + 4 * PX, 11.4 * PX), width=FACE)
    # The eye beside the nose's root: a ring, its pupil looking forward.
    eye = (LEFT + 6.4 * PX, 21 * PX)
    shape.ring(eye, 2.6 * PX, width=FACE)
    shape.disc((eye[0] - 1.0 * PX, eye[1]), 1.4 * PX)
    return shape


def dot_row(count, y):
    """The dots of a number, spread evenly along the bars (each in the middle of its
    share of the number area's width), with y their middle. A row of fewer dots
    takes bigger dots, so that each row fills out its length; it also keeps rows
    that share their middle dot (one and three) well apart."""
    shape = Shape()
    share = NUMBER_WIDTH / count
    for i in range(count):
        shape.disc((NUMBER_LEFT + (i + 0.5) * share, y), DOTS[count])
    return shape


def number(value):
    """Bars and dots of 1..19 in the number area, the whole stack centred in height
    and started on a whole pixel."""
    bars, dots = divmod(value, 5)
    stack = bars * BAR + (bars - 1) * GAP if bars else 0
    if dots:
        stack += 2 * DOTS[dots] + (GAP if bars else 0)
    y = round((HEIGHT - stack) / 2 / PX) * PX
    shape = Shape()
    for _ in range(bars):
        shape.box(NUMBER_LEFT, y, NUMBER_RIGHT, y + BAR, radius=BAR / 3)
        y += BAR + GAP
    if dots:
        shape.add(dot_row(dots, y + DOTS[dots]))
    return shape


def shell():
    """Zero: a shell lying in the number area, its dome up, its mouth a wavy lip
    along the bottom, and one ridge following the dome."""
    middle, half = (NUMBER_LEFT + NUMBER_RIGHT) / 2, 10 * PX
    base, rise = 10 * PX, 12 * PX
    shape = Shape().arc((middle, base), (half, rise), 0, 180, width=SHELL)
    shape.arc((middle, base), (half * 0.55, rise * 0.55), 15, 165, width=SHELL)
    # The lip: two waves from end to end of the dome.
    wave = 2.2 * PX
    for left in (middle - half, middle):
        shape.curve((left, base), (left + half / 3, base - wave), (left + half * 2 / 3, base + wave),
                    (left + half, base), width=SHELL)
    return shape


def digit(value):
    """The head block holding the value 0..19."""
    inside = number(value) if value else shell()
    shape = block().add(inside)
    return Drawing(shape, ADVANCE, published=False)


def digits():
    """The digits 0 to 19, in order."""
    return [digit(value) for value in range(20)]
