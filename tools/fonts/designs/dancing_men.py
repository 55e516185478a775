"""Dancing Men digits: little stick figures in the manner of the cipher of Conan Doyle's
story "The Adventure of the Dancing Men": a small round head, a straight body, arms
and legs bent at elbow and knee, some of the men holding a little flag.

The cipher of the story has letters only; the ten poses of the digits are this
program's own design in the cipher's style: one stick man per digit, each with its
own set of arm and leg positions (arms raised, level, hanging, on the hips; legs
apart, together, bent, kicking), and 3, 6 and 9 wave a flag.
"""
import math

from signs import Drawing
from strokes import Shape

LIMB = 46
HEAD_R = 72
HIP = (0, 370)
BODY = 290         # hip to neck
SHOULDER_DROP = 40  # the arms leave the body a little below the neck
UPPER_ARM, FOREARM = 160, 150
THIGH, SHIN = 190, 180
STAFF, FLAG_W, FLAG_H = 170, 150, 110
ADVANCE = 860
MIDDLE_X = ADVANCE / 2

# Per digit: the directions of (upper, lower) segment of the left arm, right arm,
# left leg and right leg as seen by the viewer (degrees anticlockwise from the right),
# the lean of the body from upright, and the hand ("left"/"right") holding a flag.
POSES = {
    0: dict(arms=((150, 95), (30, 85)), legs=((250, 250), (290, 290))),
    1: dict(arms=((228, 228), (312, 312)), legs=((258, 266), (282, 274))),
    2: dict(arms=((180, 180), (0, 0)), legs=((235, 235), (305, 305))),
    3: dict(arms=((140, 100), (0, 335)), legs=((255, 262), (335, 280)), flag="left"),
    4: dict(arms=((215, 330), (325, 210)), legs=((245, 245), (295, 295))),
    5: dict(arms=((120, 120), (60, 60)), legs=((210, 270), (330, 270))),
    6: dict(arms=((225, 240), (50, 90)), legs=((238, 250), (292, 300)), flag="right", lean=-8),
    7: dict(arms=((160, 105), (305, 285)), legs=((268, 268), (355, 5)), lean=12),
    8: dict(arms=((150, 245), (30, 295)), legs=((300, 238), (335, 250))),
    9: dict(arms=((190, 165), (65, 95)), legs=((225, 275), (290, 290)), flag="left"),
}


def _step(point, degrees, length):
    return (point[0] + length * math.cos(math.radians(degrees)),
            point[1] + length * math.sin(math.radians(degrees)))


def limb(shape, joint, directions, lengths):
    """An arm or leg from its joint, bent at elbow or knee; returns the hand or foot."""
    bend = _step(joint, directions[0], lengths[0])
    end = _step(bend, directions[1], lengths[1])
    shape.line(joint, bend, end, width=LIMB)
    return end


def flag(shape, hand):
    """A little flag on a short staff held upright in the hand, flying outwards."""
    top = (hand[0], hand[1] + STAFF)
    shape.line(hand, top, width=LIMB * 0.8)
    outward = -1 if hand[0] < MIDDLE_X else 1
    shape.polygon(top, (top[0] + outward * FLAG_W, top[1] - FLAG_H / 2),
                  (top[0], top[1] - FLAG_H))


def dancer(pose):
    shape = Shape()
    hip = (MIDDLE_X + HIP[0], HIP[1])
    upright = 90 + pose.get("lean", 0)
    neck = _step(hip, upright, BODY)
    shoulder = _step(hip, upright, BODY - SHOULDER_DROP)
    shape.line(hip, neck, width=LIMB)
    shape.disc(_step(neck, upright, HEAD_R + 20), HEAD_R)
    hands = [limb(shape, shoulder, arm, (UPPER_ARM, FOREARM)) for arm in pose["arms"]]
    for leg in pose["legs"]:
        limb(shape, hip, leg, (THIGH, SHIN))
    if "flag" in pose:
        flag(shape, hands[0 if pose["flag"] == "left" else 1])
    return shape


def digits():
    return [Drawing(dancer(POSES[d]), ADVANCE, published=False) for d in range(10)]

