"""Dualcode and the Postcode bars: base 2 as a short and a tall bar, standing on one
baseline as in the bar codes of letter post. The Postcode row shares the tall bar
("j") and leaves a gap (a blank) for each 0 of its patterns.

The bars follow the published idea of postal bar codes (full and half bars on one
baseline); their proportions are this program's own.
"""
from signs import Drawing
from strokes import Shape

BAR_WIDTH = 130
ADVANCE = 360  # as wide as a blank at the rows' size, so bars and gaps share one pitch
SHORT, TALL = 480, 1000


def bar(height):
    left = (ADVANCE - BAR_WIDTH) / 2
    return Drawing(Shape().box(left, 0, left + BAR_WIDTH, height), ADVANCE, published=True)


def digits():
    """The Dualcode digits 0 and 1; 1 is also the Postcode bar."""
    return [bar(SHORT), bar(TALL)]
