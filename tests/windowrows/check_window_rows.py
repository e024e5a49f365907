#!/usr/bin/env python3
"""Checks that every window a data manager or a screen raises has its row in the window table.

Usage: check_window_rows.py SRC_DIR

An open key is declared as `OpenKey<Record> NAME{"NAME"}` (a static member of the manager that
raises it); it is raised by `openWindow(NAME, record)` or `WindowTable::make(NAME, record)`,
named as written (qualified or not; keys are told apart by their last name, which is unique in
the game). The rows are in the composition roots (the files below client/compose):
`WindowTable::row<KEY, Window>("Window")`, `WindowTable::row<KEY, &make>("Window")`, or
`WindowTable::awaited<KEY>("feature")` for a key whose window comes with a later feature.

Offences, each printed as file:line, exit status 1 when there is at least one:
- a key raised without a row: the game opens nothing there;
- a key with two rows;
- a row or a declared key that nothing raises: a window no road reaches.
The awaited rows are listed, with the feature each waits for, and are no offence.
"""

import re
import sys
from pathlib import Path

COMPOSITION = "client/compose/"
KEY = r"(?:\w+::)*([A-Z][A-Z0-9_]*)"
DECLARED = re.compile(r"\bOpenKey<[^;{]*?>\s+([A-Z][A-Z0-9_]*)\s*\{", re.S)
RAISED = re.compile(r"\b(?:openWindow|WindowTable::make)\s*\(\s*" + KEY + r"\b")
ROW = re.compile(r"\bWindowTable::row<\s*" + KEY + r"\s*,[^;]*?>\s*\(\s*\"(\w+)\"", re.S)
AWAITED = re.compile(r"\bWindowTable::awaited<\s*" + KEY + r"\s*>\s*\(\s*\"([^\"]+)\"", re.S)
COMMENT = re.compile(r"//[^\n]*")


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def main(argv):
    if len(argv) != 2:
        print("usage: check_window_rows.py SRC_DIR", file=sys.stderr)
        return 2
    src = Path(argv[1]).resolve()
    sources = sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp"))
    if not sources:
        print(f"check_window_rows: no sources below {src}", file=sys.stderr)
        return 2
    declared, raised, rows, awaited = {}, {}, {}, {}
    for path in sources:
        rel = path.relative_to(src).as_posix()
        # Comments go, their line breaks stay.
        text = COMMENT.sub("", path.read_text(encoding="utf-8", errors="replace"))
        for m in DECLARED.finditer(text):
            declared.setdefault(m.group(1), (rel, line_of(text, m.start())))
        if rel.startswith(COMPOSITION):
            for found, into in ((ROW, rows), (AWAITED, awaited)):
                for m in found.finditer(text):
                    into.setdefault(m.group(1), []).append((rel, line_of(text, m.start()), m.group(2)))
        else:
            for m in RAISED.finditer(text):
                raised.setdefault(m.group(1), (rel, line_of(text, m.start())))
    offences = []
    for key, (rel, line) in sorted(raised.items()):
        if key not in rows and key not in awaited:
            offences.append(f"src/{rel}:{line}: {key} is raised, but the window table has no row for it")
    for key in sorted(set(rows) | set(awaited)):
        places = rows.get(key, []) + awaited.get(key, [])
        for rel, line, _ in places[1:]:
            offences.append(f"src/{rel}:{line}: {key} has a second row")
        if key not in raised:
            rel, line, _ = places[0]
            offences.append(f"src/{rel}:{line}: the row of {key} opens a window that nothing raises")
    for key, (rel, line) in sorted(declared.items()):
        if key not in raised and key not in rows and key not in awaited:
            offences.append(f"src/{rel}:{line}: {key} is declared, but nothing raises it")
    for offence in offences:
        print(offence)
    for key, places in sorted(awaited.items()):
        print(f"awaited by a later feature: {key} ({places[0][2]})")
    print(f"check_window_rows: {len(raised)} key(s) raised, {len(rows)} row(s), {len(awaited)} awaited, "
          f"{len(offences)} offence(s)")
    return 1 if offences else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
