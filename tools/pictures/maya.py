"""The Maya pictures: bar-and-dot numerals lying on their side, so that the places
of a number follow one another from left to right, and the shell sign for zero.

Dots are 5 px across with 1 px between dots; bars stand upright, 4 px wide and 23 px
tall, with 2 px between bars; the dots of 6 to 9 form a column left of the bar,
2 px from it, centred on the bar's height. At their own size dots and bars are set
pixel by pixel, so that each is exactly its size; drawn two or three times larger, for
screens with that many device pixels to a pixel, they lie on the finer grid of those
pixels, with corners rounded as far as that grid allows.
"""
from PIL import Image

import row_table
from canvas import Canvas

SIZES = row_table.picture_sizes("ma")  # the sizes the row lays the signs out with

INK = 0
EDGE = 96  # the rounded corners of dots and bars
DOT = 5
DOT_PITCH = 6  # a dot and the pixel between dots
BAR_WIDTH, BAR_HEIGHT = 4, 23
BAR_PITCH = 6  # a bar and the two pixels between bars
DOT_ROUNDING = 1.6  # corner radii of dots and bars drawn larger, in pixels of their own size
BAR_ROUNDING = 0.7


def put_dot(picture, left, top):
    for y in range(DOT):
        for x in range(DOT):
            corner = x in (0, DOT - 1) and y in (0, DOT - 1)
            picture.putpixel((left + x, top + y), 255 if corner else INK)


def put_bar(picture, left):
    for y in range(BAR_HEIGHT):
        for x in range(BAR_WIDTH):
            corner = x in (0, BAR_WIDTH - 1) and y in (0, BAR_HEIGHT - 1)
            picture.putpixel((left + x, y), EDGE if corner else INK)


def dots_and_bars(dots, bars, scale=1):
    """`dots` dots in a column, left of `bars` upright bars, `scale` times as large."""
    dot_column = DOT + 2 if dots and bars else DOT if dots else 0
    width = dot_column + (bars * BAR_PITCH - 2 if bars else 0)
    height = BAR_HEIGHT if bars else dots * DOT_PITCH - 1
    top = (height - (dots * DOT_PITCH - 1)) // 2
    dot_tops = [top + i * DOT_PITCH for i in range(dots)]
    bar_lefts = [dot_column + i * BAR_PITCH for i in range(bars)]
    if scale == 1:
        picture = Image.new("L", (width, height), 255)
        for dot_top in dot_tops:
            put_dot(picture, 0, dot_top)
        for left in bar_lefts:
            put_bar(picture, left)
        return picture
    canvas = Canvas(width, height, scale)
    for dot_top in dot_tops:
        canvas.rounded_rectangle(0, dot_top, DOT, dot_top + DOT, DOT_ROUNDING, INK)
    for left in bar_lefts:
        canvas.rounded_rectangle(left, 0, left + BAR_WIDTH, BAR_HEIGHT, BAR_ROUNDING, INK)
    return canvas.result()


def shell(scale=1):
    """The shell sign: a flat oval shell with the lines of its opening."""
    canvas = Canvas(*SIZES["MA0"], scale)
    canvas.ellipse(0.5, 0.5, 17.5, 11.5, INK)
    canvas.ellipse(2.0, 2.0, 16.0, 10.0, 255)
    canvas.curve([(3.5, 6.5), (9.0, 2.5), (14.5, 6.5)], [1.4, 1.8, 1.4], ink=INK)
    canvas.curve([(5.0, 8.8), (9.0, 6.8), (13.0, 8.8)], [1.2, 1.5, 1.2], ink=INK)
    return canvas.result()


def draw(name, scale=1):
    """The picture `name` (MA0 .. MA10), `scale` times its size, in 256 greys."""
    value = int(name[2:])
    if value == 0:
        return shell(scale)
    return dots_and_bars(value % 5, value // 5, scale)
