"""The pictures of the Hieratic row: the numeral signs of the scribes' cursive hand.

Hieratic writes a number with one sign per decimal place: a sign for each of 1..9, for
each of 10..90, 100..900 and 1000..9000 (H1 .. H9000), and the finger H10000, which the
row writes after a unit sign giving the count of ten thousands. Each sign is drawn here
as strokes of one reed pen (see Pen): a stroke is set down heavy, carried, and lifted
off thin, upright strokes lean to the right at the head, and every stroke is carried
at the same weight of about 2.5 to 3 pixels, so that all 37 pictures read as one hand. The
strokes' coordinates are in pixels of the picture's own box; every sign reaches (or
nearly reaches) the edges of its box, whose size was measured from real sign forms.

How close each group is to the sign forms tabulated in the palaeographies of Middle and
New Kingdom hieratic (Möller's above all):

units      1, 2, 3 as upright strokes side by side and 4 as one stroke lying down follow
           the published forms closely. 5 to 9 are reconstructions: each is a
           ligature built as the scribes built theirs, from the hieroglyphic grouping
           of strokes (5 three over two, 6 three over three, 7 four over three, 8 four
           over four, 9 three rows of three), the four again as a lying stroke.
tens       10, the hobble reduced to a hook with a short left and a long right leg,
           follows the published form in outline; 20 as two hooks one over the other
           follows the way the published tens join their hooks. 30 to 90 are
           reconstructions: hooks joined with the bar, bowl, Z and loop of the units.
hundreds   100, the coil reduced to a curl drawn out into a long stroke, follows the
           published form in outline; 200, 300 and 400, the hundred marked by added
           strokes (two, three, or the four's bar), follow the published way of
           marking the hundreds. 500 to 900 are reconstructions: the hundred written
           over the unit sign of its count.
thousands  1000, the lotus as an upright stem with its flower bent over into a hook,
           follows the published form in outline; 2000 as two lotus plants grown
           together keeps the bundled writing of the oldest texts, which hieratic went
           on using. 3000 to 9000 are reconstructions: the lotus with its count (more
           stems, the four's bar, or the unit sign) written on to the right.
10000      the finger, leaning, its tip bent over, follows the published sign in
           outline; the curl of the tip and the base stroke are reconstructed.
"""
import row_table
from canvas import Canvas

# The reed's width along a stroke: set down heavy, carried, lifted off thin.
STROKE = (2.8, 3.0, 2.3, 1.2)
LIGHT = (2.4, 2.6, 1.9, 1.1)  # a secondary stroke, written more lightly


class Pen:
    """One scribe's reed on a canvas. Points are given in the frame of the sign being
    written; `at` gives a pen whose frame is moved and scaled inside this one, so that a
    small mark can be written into part of a larger sign. The stroke width is not scaled
    with the frame (a reed does not change when the sign is small), only by `weight`."""

    def __init__(self, canvas, x=0.0, y=0.0, sx=1.0, sy=1.0, weight=1.0):
        self.canvas = canvas
        self.x, self.y, self.sx, self.sy, self.weight = x, y, sx, sy, weight

    def at(self, x, y, sx=1.0, sy=1.0, weight=1.0):
        return Pen(self.canvas, self.x + x * self.sx, self.y + y * self.sy,
                   self.sx * sx, self.sy * sy, self.weight * weight)

    def line(self, points, widths=STROKE):
        """A stroke through `points`, its width following `widths` from where the reed
        is set down to where it is lifted."""
        self.canvas.spline([(self.x + x * self.sx, self.y + y * self.sy) for x, y in points],
                           [w * self.weight for w in widths])


# --- units -------------------------------------------------------------------------

def tick(p, x, top, bottom, lean=1.3, widths=STROKE):
    """A short upright stroke, its head leaning to the right as the reed comes down."""
    p.line([(x + lean, top), (x + lean * 0.45, (top + bottom) / 2), (x, bottom)], widths)


def unit_1(p):
    tick(p, 1.5, 1.4, 14.6, lean=1.1)


def unit_2(p):
    tick(p, 1.7, 1.5, 14.4)
    tick(p, 6.3, 2.2, 14.6)


def unit_3(p):
    tick(p, 1.7, 1.5, 14.2)
    tick(p, 5.6, 2.0, 14.6)
    tick(p, 9.5, 1.5, 13.6)


def unit_4(p):
    """The four strokes run together into one stroke lying down."""
    p.line([(1.4, 4.2), (8, 3.0), (14.7, 1.9)], (3.0, 3.1, 2.4, 1.4))


def unit_5(p):
    """Three over two: the three as a bar with a short lead-in, the two as a long
    sweep down from its end."""
    p.line([(1.8, 9.5), (2.2, 4.0), (4.5, 2.2), (9, 2.0), (14.3, 1.7)], (2.8, 2.9, 2.4))
    p.line([(14.0, 2.0), (12.0, 8.6), (7.4, 14.6)], STROKE)


def unit_6(p):
    """Three over three: two bars joined at the right, a third stroke between them."""
    p.line([(1.6, 2.6), (7, 1.8), (11.4, 2.0), (12.4, 5), (11.6, 13), (10.4, 15.2), (6, 15.4),
            (1.6, 15.0)], STROKE)
    p.line([(2.4, 8.8), (7, 8.4), (10.5, 8.2)], LIGHT)


def unit_7(p):
    """Four over three: the four as a long bar, the three as a loop hanging from it."""
    p.line([(1.5, 3.4), (12, 2.0), (23.5, 2.2)], STROKE)
    p.line([(8.6, 3.0), (4.2, 6.4), (5.4, 10.2), (10.6, 10.3), (13.6, 6.8)], LIGHT)


def unit_8(p):
    """Four over four: two bars joined by the stroke that runs back between them."""
    p.line([(1.5, 2.2), (8, 1.7), (14.5, 1.5)], (2.7, 2.8, 2.0))
    p.line([(13.6, 2.2), (3.0, 7.8)], (2.0, 1.6))
    p.line([(2.0, 8.4), (8.5, 8.3), (14.6, 7.6)], STROKE)


def unit_9(p):
    """Three times three: a loop at the head, a long sweep down and a bar under it."""
    p.line([(16, 7.6), (18.8, 2.4), (24.2, 1.6), (26.5, 5.8), (22, 9.4), (15.4, 8.6)],
           (2.6, 2.9, 2.3))
    p.line([(19.4, 9.0), (14.2, 12.4), (7.6, 17.0), (1.6, 22.4)], STROKE)
    p.line([(11, 21.2), (18, 20.2), (26.5, 19.6)], LIGHT)


# --- tens --------------------------------------------------------------------------

def hook(p, left, top, right, bottom, leg=0.55):
    """The ten: the hobble as an arch from a short left leg over to a long right leg,
    written into the box from (left, top) to (right, bottom); the left leg comes down
    `leg` of the box's height."""
    w, h = right - left, bottom - top
    p.line([(left, top + h * leg), (left + w * 0.18, top + h * 0.15), (left + w * 0.5, top),
            (left + w * 0.82, top + h * 0.2), (left + w * 0.93, top + h * 0.6), (right, bottom)],
           (2.4, 3.0, 2.5, 1.2))


def ten_1(p):
    hook(p, 1.6, 1.5, 16.4, 18.4)


def ten_2(p):
    hook(p, 1.6, 1.5, 12.0, 10.4)
    hook(p, 3.0, 11.2, 14.4, 21.4)


def ten_3(p):
    hook(p, 1.6, 1.5, 9.4, 9.4)
    hook(p, 9.0, 1.5, 17.4, 9.8)
    hook(p, 4.0, 11.0, 15.0, 19.4)


def ten_4(p):
    """Four tens run together: one hook, drawn out into a bar."""
    hook(p, 1.6, 1.5, 10.0, 11.4, leg=0.75)
    p.line([(9.0, 6.4), (15, 5.8), (21.4, 5.4)], STROKE)


def ten_5(p):
    """A narrow hook turned the other way, its long leg on the left, with a stroke
    beside its foot."""
    p.line([(8.4, 5.4), (7.4, 2.0), (4.4, 1.5), (2.6, 4.5), (2.2, 10), (1.6, 16.4)],
           (2.4, 3.0, 2.6, 1.3))
    tick(p, 6.4, 11.2, 16.4, lean=1.2)


def ten_6(p):
    """Two hooks side by side, drawn out into a bar."""
    hook(p, 1.6, 1.5, 9.0, 12.4)
    hook(p, 8.6, 1.5, 16.0, 12.4)
    p.line([(15.0, 7.0), (22, 6.4), (29.4, 5.8)], STROKE)


def ten_7(p):
    """A hook over a bowl that runs back from under its long leg."""
    hook(p, 1.6, 1.5, 12.0, 11.5)
    p.line([(14.4, 12.5), (9, 17.8), (3, 18.3), (1.6, 14.5)], LIGHT)


def ten_8(p):
    """A hook with the two bars of the eight hanging from it."""
    hook(p, 1.6, 1.5, 10.0, 12.0)
    p.line([(9.0, 4.5), (19, 3.5), (29.4, 3.0)], (2.8, 2.9, 2.4))
    p.line([(28.5, 4.0), (6.0, 19.0)], (2.4, 2.0))
    p.line([(5.0, 21.0), (17, 21.6), (29.4, 20.5)], STROKE)


def ten_9(p):
    """A hook drawn out into a long stroke that ends in the loop of the nine."""
    hook(p, 1.6, 1.5, 10.0, 16.4)
    p.line([(9.6, 8.0), (16, 9.4), (23, 8.2), (27.5, 3.6), (24, 1.6), (20.6, 4.4),
            (24.5, 10), (29.4, 16.0)], (2.8, 3.0, 2.4, 1.2))


# --- hundreds ----------------------------------------------------------------------

def hundred(p, length=38.0):
    """The hundred: the coil as a curl, drawn out into a long tail."""
    p.line([(6.6, 10.0), (2.0, 7.6), (2.4, 2.8), (7.0, 1.6), (10.4, 4.4), (22, 5.2),
            (length - 1.5, 3.6)], (2.4, 2.9, 2.6, 2.2, 1.2))


def hundred_1(p):
    hundred(p)


def hundred_2(p):
    """The hundred with two strokes under its tail."""
    hundred(p)
    tick(p, 21.4, 10.4, 15.5, lean=1.2)
    tick(p, 28.4, 10.4, 15.5, lean=1.2)


def hundred_3(p):
    """The hundred with three strokes under its tail."""
    hundred(p)
    tick(p, 19.4, 10.0, 15.5, lean=1.2, widths=LIGHT)
    tick(p, 24.6, 10.0, 15.5, lean=1.2, widths=LIGHT)
    tick(p, 29.8, 10.0, 15.5, lean=1.2, widths=LIGHT)


def hundred_4(p):
    """The hundred over the four's bar."""
    hundred(p, 39)
    p.line([(15.0, 16.6), (26, 15.6), (37.4, 15.0)], STROKE)


def hundred_5(p):
    """The hundred over the five; hundreds 6 to 9 likewise over their units."""
    hundred(p, 41)
    unit_5(p.at(16, 11.5, 1.3, 1.0, 0.9))


def hundred_6(p):
    hundred(p, 42)
    unit_6(p.at(19, 12.5, 1.3, 1.0, 0.9))


def hundred_7(p):
    hundred(p)
    unit_7(p.at(12.5, 9.5, 1.0, 1.0, 0.9))


def hundred_8(p):
    hundred(p, 42)
    unit_8(p.at(16, 11.5, 1.6, 1.0, 0.9))


def hundred_9(p):
    hundred(p, 44)
    unit_9(p.at(14, 8.5, 1.05, 0.48, 0.9))


# --- thousands ---------------------------------------------------------------------

def lotus(p, height=29.0, foot=20.5, leaf=True):
    """The thousand: the lotus, an upright stem with its flower bent over to the left
    and curled in, a leaf from the middle of the stem and a foot turned to the right.
    Where a count is written on to the right of the stem, it takes the leaf's place."""
    s = height / 29.0
    p.line([(13.4, 2.4), (8, 1.4), (3.0, 3.2), (1.8, 7.4 * s), (4.6, 9.4 * s)], (2.8, 3.0, 1.6))
    p.line([(13.0, 2.0), (13.0, 10 * s), (11.4, 20 * s), (10.2, height - 2.2)], STROKE)
    if leaf:
        p.line([(12.6, 14 * s), (16.4, 10.4 * s), (20.5, 9.6 * s)], LIGHT)
    p.line([(10.0, height - 2.0), (15, height - 2.6), (foot, height - 3.8)], LIGHT)


def thousand_1(p):
    lotus(p)


def thousand_2(p):
    """Two lotus plants grown together on one foot, as the old writing bundles them."""
    lotus(p, 28, 33)
    lotus(p.at(23.4, 0), 28)


def thousand_3(p):
    """The lotus with two more stems, a bundle of three."""
    lotus(p, 26, 32.6)
    tick(p, 19.4, 7.0, 22.5, lean=2.2)
    tick(p, 26.4, 6.5, 22.0, lean=2.2)


def thousand_4(p):
    """The lotus across the four's bar."""
    lotus(p, 27)
    p.line([(8.5, 19.0), (20, 18.0), (32.4, 17.4)], STROKE)


def thousand_5(p):
    """The lotus with the five written on to the right of its stem; thousands 6 to 9
    likewise with their units, set where the sign's box leaves room."""
    lotus(p, 22, 30, leaf=False)
    unit_5(p.at(24, 2.5, 1.7, 1.1, 0.95))


def thousand_6(p):
    lotus(p, 22, 18, leaf=False)
    unit_6(p.at(16.5, 1.2, 1.05, 1.05, 0.95))


def thousand_7(p):
    lotus(p, 24, leaf=False)
    unit_7(p.at(14, 0.6, 0.76, 1.0, 0.95))


def thousand_8(p):
    lotus(p, 23, leaf=False)
    unit_8(p.at(17, 2.0, 1.0, 1.1, 0.95))


def thousand_9(p):
    lotus(p, 33, 19, leaf=False)
    unit_9(p.at(14.2, 7.0, 0.7, 0.72, 0.95))


# --- ten thousand ------------------------------------------------------------------

def ten_thousand(p):
    """The finger: one long stroke leaning to the right, bowed, its tip bent over and
    curled back in, on a short base stroke."""
    p.line([(2.4, 27.2), (5.5, 19.5), (11.5, 11.5), (18.5, 5.2), (24.0, 2.4), (28.0, 2.2),
            (29.4, 5.4), (28.0, 9.0), (24.6, 10.2)], (3.0, 3.0, 2.8, 2.6, 2.4, 1.3))
    p.line([(6.0, 26.8), (11, 26.0), (15.5, 24.4)], LIGHT)


UNITS = {1: unit_1, 2: unit_2, 3: unit_3, 4: unit_4, 5: unit_5, 6: unit_6, 7: unit_7,
         8: unit_8, 9: unit_9}
TENS = {1: ten_1, 2: ten_2, 3: ten_3, 4: ten_4, 5: ten_5, 6: ten_6, 7: ten_7, 8: ten_8,
        9: ten_9}
HUNDREDS = {1: hundred_1, 2: hundred_2, 3: hundred_3, 4: hundred_4, 5: hundred_5,
            6: hundred_6, 7: hundred_7, 8: hundred_8, 9: hundred_9}
THOUSANDS = {1: thousand_1, 2: thousand_2, 3: thousand_3, 4: thousand_4, 5: thousand_5,
             6: thousand_6, 7: thousand_7, 8: thousand_8, 9: thousand_9}
PLACES = ((1, UNITS), (10, TENS), (100, HUNDREDS), (1000, THOUSANDS))

WRITERS = {f"H{d * place}": table[d] for place, table in PLACES for d in table}
WRITERS["H10000"] = ten_thousand
SIZES = row_table.picture_sizes("h")  # the sizes the row lays the signs out with


def draw(name, scale=1):
    """The picture `name` (H1 .. H9000, H10000), `scale` times its size, in 256 greys."""
    canvas = Canvas(*SIZES[name], scale)
    WRITERS[name](Pen(canvas))
    return canvas.result()
