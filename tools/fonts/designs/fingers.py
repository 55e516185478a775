"""Finger numbers (Fingerzahlen): hands showing the count, in the German way of
counting on the fingers, which starts with the thumb: 1 is the thumb, 2 thumb and
index finger, 3 adds the middle finger, 4 the ring finger and 5 is the open hand.
0 is the closed fist; 6 to 9 are an open hand beside a second hand that shows 1 to 4.

The gestures follow the common German counting gestures; the drawings are this
program's own design, a hand seen from the palm side: the palm an outline that stays
open at the bottom, so that it runs on into the wrist; raised fingers rounded strokes
fanned out from the palm's top edge (middle finger longest, little finger shortest,
the thumb out of the palm's side), spread so that the gaps between them stay open when
the program draws the row bold; folded fingers a knuckle on the palm's top edge and
the finger bent down over the palm. The fist is closed all over, with its four
knuckles on top and a line along the thumb that lies across the fingers. The single
hand has its thumb on the left; in the two-hand signs the second hand is its mirror
image, so that the two thumbs point outwards.
"""
from signs import Drawing
from strokes import Shape, bezier

RIM = 80           # the outline of the palm
FINGER = 92
THUMB = 104
KNUCKLE = 85       # how far a folded finger's knuckle rises above the palm
CURL = 240         # how far a folded finger reaches down into the palm
FOLDED_SPREAD = 0.75  # folded fingers stand closer together than raised ones
PALM_LEFT, PALM_RIGHT, PALM_TOP = 0, 460, 580
PALM_MIDDLE = (PALM_LEFT + PALM_RIGHT) / 2
WRIST_LEFT, WRIST_RIGHT = 95, 365
# Index, middle, ring and little finger: base on the palm's top edge, lean to the
# right in x per unit of height, and length from the base to the tip's centre.
FINGERS = [((75, 540), -0.26, 420), ((190, 545), -0.07, 460),
           ((305, 535), 0.14, 440), ((400, 500), 0.42, 310)]
THUMB_BASE, THUMB_TIP = (10, 270), (-180, 560)
FIST_THUMB = (10, 250), (150, 290), (300, 300)
THUMB_EDGE = [(-20, 330), *bezier((150, 345), (330, 370), (370, 310), (330, 250))]
PARTING = 80       # the white lines between folded fingers and along the fist's thumb
PARTING_FOOT = 400  # where they end: above the folded tips, and above the fist's thumb
FIST_CURL = 400    # in the fist the folded fingers reach down behind the thumb
GAP = 110          # between the two hands of 6 .. 9
SIDE = 80          # side bearing
LEFT_REACH = 235   # the raised thumb reaches this far left of the palm
RIGHT_REACH = 160  # the little finger's tip reaches this far right of the palm
HAND_WIDTH = LEFT_REACH + PALM_RIGHT + RIGHT_REACH


def palm_outline():
    """The palm's rim from the bottom of the wrist on the left, up round the palm and
    down to the wrist on the right: left open at the bottom, so it reads as a wrist."""
    left, right = PALM_LEFT + RIM / 2, PALM_RIGHT - RIM / 2
    top = PALM_TOP - RIM / 2
    points = [(WRIST_LEFT, 0), (WRIST_LEFT, 50)]
    points += bezier((WRIST_LEFT, 50), (left, 90), (left, 210))
    points += bezier((left, 210), (left, top + 20), (left + 150, top))
    points += bezier((left + 150, top), (right, top - 20), (right, 380))
    points += bezier((right, 380), (right, 110), (WRIST_RIGHT, 50))
    points += [(WRIST_RIGHT, 0)]
    return Shape().line(*points, width=RIM, cap="flat")


def hand(count):
    """One hand with its thumb on the left, showing 0 (a fist) to 5; x = 0 is the
    left edge of the palm. A raised finger stands above the palm; a folded one shows
    as a knuckle on the palm's top edge, its tip bent down over the palm."""
    shape = palm_outline()
    folded = Shape()
    folded_xs = []
    depth = CURL if count else FIST_CURL
    for index, ((x, y), lean, length) in enumerate(FINGERS, start=2):
        if count >= index:
            shape.line((x, y - RIM / 2), (x + lean * length, y + length), width=FINGER)
        else:
            # Bent down over the palm, the folded fingers lie side by side.
            x = PALM_MIDDLE + (x - PALM_MIDDLE) * FOLDED_SPREAD
            folded.line((x, y + KNUCKLE - FINGER / 2), (x, y - depth), width=FINGER)
            folded_xs.append(x)
    # White lines part the folded fingers, wide enough to stay open when the row is
    # drawn bold.
    partings = Shape()
    for left, right in zip(folded_xs, folded_xs[1:]):
        partings.line(((left + right) / 2, PALM_TOP + KNUCKLE),
                      ((left + right) / 2, PARTING_FOOT),
                      width=PARTING, cap="flat")
    if count >= 1:
        shape.add(folded).line(THUMB_BASE, THUMB_TIP, width=THUMB)
    else:
        # The fist is closed all over; one more line shows the thumb's upper edge
        # where it lies across the folded fingers, ending round its tip.
        shape.add(folded).line(*FIST_THUMB, width=THUMB)
        partings.line(*THUMB_EDGE, width=PARTING, cap="flat")
    return Shape().add(shape.cut(partings))


def sign(digit):
    if digit <= 5:
        shape = hand(digit).moved(SIDE + LEFT_REACH, 0)
        return Drawing(shape, 2 * SIDE + HAND_WIDTH, published=False)
    first = hand(5).moved(SIDE + LEFT_REACH, 0)
    second_left = SIDE + HAND_WIDTH + GAP
    second = hand(digit - 5).mirrored(PALM_RIGHT / 2).moved(second_left + RIGHT_REACH, 0)
    return Drawing(first.add(second), 2 * SIDE + 2 * HAND_WIDTH + GAP, published=False)


def digits():
    return [sign(d) for d in range(10)]
