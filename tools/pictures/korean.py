"""The Korean pictures: the Hangul syllables of the Sino-Korean numerals, taken from
Debian's Noto Sans CJK (its Korean face) and drawn as large as their boxes allow.

KOREA0 to KOREA8 are the digits 1 to 9; KOREA9 to KOREA12 are ten, hundred, thousand
and ten thousand. Drawn two or three times larger, a syllable is fitted into a box and
a margin that many times larger, from the same large rendering of the font.
"""
from PIL import Image, ImageDraw, ImageFont

import row_table

NOTO_CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
KOREAN_FACE = 1
SYLLABLES = "일이삼사오육칠팔구십백천만"
SIZES = row_table.picture_sizes("korea")  # the sizes the row lays them out with
MARGIN = 1  # px of white around the syllable
LARGE = 400  # the size the syllable is first drawn at


def draw(name, scale=1):
    """The picture `name` (KOREA0 .. KOREA12), `scale` times its size, in 256 greys."""
    width, height = (side * scale for side in SIZES[name])
    margin = MARGIN * scale
    syllable = SYLLABLES[int(name[5:])]
    font = ImageFont.truetype(NOTO_CJK, LARGE, index=KOREAN_FACE)
    large = Image.new("L", (LARGE * 2, LARGE * 2), 255)
    ImageDraw.Draw(large).text((LARGE // 2, LARGE // 2), syllable, font=font, fill=0)
    ink = large.crop(large.point(lambda v: 255 - v).getbbox())
    fit = min((width - 2 * margin) / ink.width, (height - 2 * margin) / ink.height)
    fitted = ink.resize((max(1, round(ink.width * fit)), max(1, round(ink.height * fit))),
                        Image.LANCZOS)
    picture = Image.new("L", (width, height), 255)
    picture.paste(fitted, ((width - fitted.width) // 2, (height - fitted.height) // 2))
    return picture
