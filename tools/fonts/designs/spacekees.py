"""SpaceKees: this program's own design, no published digit forms are known to it.
The idea is a moon on its orbit: every digit is the same thin orbit round a small
planet, and the moon has travelled clockwise from the top by as many tenths of the
orbit as the digit says, leaving a broad trail behind it. Zero is the moon still at
the top; 5 has it at the bottom, half the orbit drawn broad; 9 has it just short of
home. Base ten, one sign per digit.
"""
import math

from signs import Drawing
from strokes import Shape

ORBIT = 380            # radius of the orbit's middle line
ORBIT_WIDTH = 60
TRAIL_WIDTH = 130
MOON = 120             # the moon's radius: its outer edge reaches y = 0 and 1000
HALO = 55              # a clear gap round the moon, so it stands out from its trail
PLANET = 95
CENTRE = (580, 500)
ADVANCE = 1160


def digit(value):
    angle = 90 - 36 * value   # clockwise from the top, a tenth of the orbit a step
    moon = (CENTRE[0] + ORBIT * math.cos(math.radians(angle)),
            CENTRE[1] + ORBIT * math.sin(math.radians(angle)))
    # The orbit and the trail stop short of the moon, leaving a clear gap round it.
    gap = math.degrees(2 * math.asin((MOON + HALO) / (2 * ORBIT)))
    shape = Shape().arc(CENTRE, ORBIT, angle + gap, angle + 360 - gap, ORBIT_WIDTH, cap="flat")
    if value:
        shape.arc(CENTRE, ORBIT, angle + gap, 90, TRAIL_WIDTH, cap="flat")
    return Drawing(shape.disc(CENTRE, PLANET).disc(moon, MOON), ADVANCE, published=False)


def digits():
    return [digit(d) for d in range(10)]
