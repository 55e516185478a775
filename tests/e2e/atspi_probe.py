"""Numoral: what a screen reader on Linux gets from the running window, asked through
AT-SPI with pyatspi, as Orca would ask. Run by accessibility_e2e.sh inside its private
AT-SPI session.

  atspi_probe.py rows ROW_TABLE NUMBER
      once the entry field reads NUMBER: every row of ROW_TABLE (tools/row_table.json)
      is one label named by its caption whose text is what the row shows, and a few
      rows read as they must at that number. Prints what a reader gets for those rows.
  atspi_probe.py names TITLE ENTRY_NAME CAPTION TEXT
      the window in another language: its frame is named TITLE, its entry field
      ENTRY_NAME, and one label is named CAPTION, whose text becomes TEXT. Prints the
      names found.
  atspi_probe.py tooltip TEXT...
      a tooltip is open whose text holds every TEXT (the mouse rests on a row).
      Prints its text.
  atspi_probe.py listen MESSAGE
      listens to the window's events; prints "listening" once registered, "heard the
      entry field" at the first change of the entry field's text, then, a moment after
      the first event from a label named MESSAGE, every such event; exits 0 if the
      label's new name reached the reader.

Exit status 0 when everything holds, 1 with the reasons on standard error.
"""
import json
import sys
import time

import pyatspi
from gi.repository import GLib

APPLICATION = "Numoral"
ENTRY_NAME = "Zahl"

# What a reader gets for a few rows at 1987: the text, and the description where the
# row's signs are drawings (None: not checked).
EXPECTED = {
    "1987": {
        "Römisch": ("MCMLXXXVII", None),
        "Kanji": ("千九百八十七", None),
        "Klingon": ("Ziffern 1 9 8 7", "Ziffern 1 9 8 7"),
        "Assyrisch": ("Stellen zur Basis 60: 33, 7", "Stellen zur Basis 60: 33, 7"),
    },
}


def fail(reasons):
    for reason in reasons:
        print("FAIL: " + reason, file=sys.stderr)
    sys.exit(1)


def application(timeout=15.0):
    deadline = time.monotonic() + timeout
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == APPLICATION:
                return app
        if time.monotonic() > deadline:
            fail([f"no application {APPLICATION!r} on the AT-SPI bus"])
        time.sleep(0.1)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def text_of(node):
    """The node's text through the Text interface, or None without one."""
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def entry_field(app, name=ENTRY_NAME):
    fields = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_TEXT]
    named = [n for n in fields if n.name == name]
    if len(named) != 1:
        fail([f"want one text field named {name!r}, found names "
              f"{[n.name for n in fields]}"])
    return named[0]


def check_rows(table_path, number):
    with open(table_path, encoding="utf-8") as table:
        captions = [row["caption"] for row in json.load(table)["rows"]]
    app = application()
    field = entry_field(app)
    deadline = time.monotonic() + 10
    while text_of(field) != number:
        if time.monotonic() > deadline:
            fail([f"the entry field reads {text_of(field)!r}, not {number!r}"])
        time.sleep(0.05)

    rows = {}
    for node in walk(app):
        if node.getRole() == pyatspi.ROLE_LABEL and node.name in captions:
            rows.setdefault(node.name, []).append(node)
    reasons = [f"no row {caption!r}" for caption in captions if caption not in rows]
    reasons += [f"row {name!r} found {len(nodes)} times"
                for name, nodes in rows.items() if len(nodes) != 1]
    for name, nodes in rows.items():
        text = text_of(nodes[0])
        if text is None:
            reasons.append(f"row {name!r} has no Text interface: a reader hears only its caption")
        elif not text:
            reasons.append(f"row {name!r} has an empty text at {number}")
    for name, (text, description) in EXPECTED[number].items():
        if name not in rows:
            continue
        node = rows[name][0]
        print(f"{name}: role {node.getRoleName()!r}, name {node.name!r}, "
              f"description {node.description!r}, text {text_of(node)!r}, "
              f"interfaces {sorted(node.get_interfaces())}")
        if text_of(node) != text:
            reasons.append(f"row {name!r} reads {text_of(node)!r}, not {text!r}")
        if description is not None and node.description != description:
            reasons.append(f"row {name!r} is described {node.description!r}, not {description!r}")
    if reasons:
        fail(reasons)
    print(f"{len(rows)} rows, each a label named by its caption with its text; "
          f"entry field {field.getRoleName()!r} named {field.name!r}")


def check_names(title, entry_name, caption, text):
    app = application()
    windows = [(w.name, w.getRoleName()) for w in app if w is not None]  # the top level
    if title not in [name for name, _ in windows]:
        fail([f"want a window named {title!r}, found {windows}"])
    field = entry_field(app, entry_name)
    deadline = time.monotonic() + 10
    while True:
        rows = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_LABEL and n.name == caption]
        if len(rows) == 1 and text_of(rows[0]) == text:
            break
        if time.monotonic() > deadline:
            fail([f"want one row named {caption!r} reading {text!r}, found "
                  f"{[text_of(n) for n in rows]}"])
        time.sleep(0.05)
    print(f"window {title!r}, entry field named {field.name!r}, "
          f"row {caption!r} reading {text!r}")


def check_tooltip(texts, timeout=10.0):
    app = application()
    deadline = time.monotonic() + timeout
    while True:
        tips = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_TOOL_TIP]
        said = [n.name or text_of(n) or "" for n in tips]
        if any(all(text in tip for text in texts) for tip in said):
            break
        if time.monotonic() > deadline:
            fail([f"want a tooltip with {texts!r}, found {said!r}"])
        time.sleep(0.1)
    print("tooltip: " + " / ".join(tip for tip in said if all(t in tip for t in texts)))


def listen(message, timeout=20.0):
    loop = GLib.MainLoop()
    heard_entry = False
    from_label = []   # (event type, any_data) of events from the message label

    def on_event(event):
        nonlocal heard_entry
        try:
            role, name = event.source.getRole(), event.source.name
        except Exception:   # an object that went away meanwhile
            return
        if not heard_entry and role == pyatspi.ROLE_TEXT and name == ENTRY_NAME \
                and event.type.startswith("object:text-changed"):
            heard_entry = True
            print("heard the entry field", flush=True)
        if role == pyatspi.ROLE_LABEL and name == message:
            if not from_label:
                GLib.timeout_add(1000, loop.quit)   # the rest of this change's events
            from_label.append((event.type, event.any_data))

    for kind in ("object:", "window:"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    GLib.timeout_add(int(timeout * 1000), loop.quit)
    print("listening", flush=True)
    loop.run()

    if not from_label:
        fail([f"no event from a label named {message!r}"])
    counts = {}
    for kind, _ in from_label:
        counts[kind] = counts.get(kind, 0) + 1
    for kind, count in counts.items():
        print(f"{kind} from the label {message!r}: {count} time(s)")
    if "object:property-change:accessible-name" not in counts:
        fail(["the label's new name did not reach the reader"])


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "rows":
        check_rows(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 6 and sys.argv[1] == "names":
        check_names(*sys.argv[2:])
    elif len(sys.argv) >= 3 and sys.argv[1] == "tooltip":
        check_tooltip(sys.argv[2:])
    elif len(sys.argv) == 3 and sys.argv[1] == "listen":
        listen(sys.argv[2])
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(2)


if __name__ == "__main__":
    main()
