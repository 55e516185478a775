"""The program's row table and the sizes of its glyph pictures, as the command-line
tool writes them out (row_table.json beside this file):

    build/cli/numoral-cli --table > tools/row_table.json

The generators and their tests take every fact about a row from here (its font, its
character height, the codes typed characters land on) and every picture's size, so
that the program's own table is the only place they are written down. A test keeps the
file equal to what the tool writes.
"""
import json
import re
from pathlib import Path

_TABLE = json.loads(Path(__file__).with_name("row_table.json").read_text(encoding="utf-8"))

# value control -> the row's columns, in window order (page 1, then page 2; each
# column from the top).
ROWS = {row["control"]: row for row in _TABLE["rows"]}


def text_rows(family):
    """The text rows drawn in the font `family`, in window order."""
    return [row for row in ROWS.values() if row["kind"] == "text" and row["font"] == family]


def font_height(control):
    """The character height in px of a row's value font."""
    return ROWS[control]["fontHeight"]


def picture_sizes(prefix):
    """NAME -> (width, height) of the pictures named `prefix` and a number, by the
    upper-case names their files carry."""
    pattern = re.compile(re.escape(prefix.lower()) + r"\d+")
    return {p["name"].upper(): (p["width"], p["height"]) for p in _TABLE["pictures"]
            if pattern.fullmatch(p["name"])}
