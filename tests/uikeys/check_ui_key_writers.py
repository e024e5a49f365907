#!/usr/bin/env python3
"""Checks that every UI data key a registered screen reads has a writer.

Usage: check_ui_key_writers.py SRC_DIR

The readers are the screen rows of the UI key registry (client/compose/UiKeyRegistry.cpp,
`row<ClientDataType::KEY, Screen>("Screen")`); rows made with `pending` have no screen yet and
are not looked at. A writer is a push of the key anywhere else below SRC_DIR: the hub's
`sendDataToUI(ClientDataType::KEY, ...)` or a Mod row's `push(ClientDataType::KEY)`. The type
of what is pushed needs no check here: the key carries its record type, and both the push and
the registry row compile only with that type.

Every key read without a writer is printed as file:line with the screen that waits for it,
and the exit status is 1 when there is at least one.
"""

import re
import sys
from pathlib import Path

REGISTRY = "client/compose/UiKeyRegistry.cpp"
KEYS = "client/game/dataCenter/ClientDataType.h"
READER = re.compile(r'row<\s*(?:\w+::)*ClientDataType::(\w+)\s*,\s*([\w:]+)\s*>\s*\(\s*"(\w+)"')
WRITER = re.compile(r'\b(?:sendDataToUI|push)\s*\(\s*(?:\w+::)*ClientDataType::(\w+)\b')
COMMENT = re.compile(r'//.*$')


def code_lines(path):
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        yield number, COMMENT.sub("", line)


def main(argv):
    if len(argv) != 2:
        print("usage: check_ui_key_writers.py SRC_DIR", file=sys.stderr)
        return 2
    src = Path(argv[1]).resolve()
    registry = src / REGISTRY
    if not registry.is_file():
        print(f"check_ui_key_writers: no {REGISTRY} below {src}", file=sys.stderr)
        return 2
    readers = [(number, m.group(1), m.group(3))
               for number, line in code_lines(registry) for m in READER.finditer(line)]
    written = set()
    for path in sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp")):
        rel = path.relative_to(src).as_posix()
        if rel in (REGISTRY, KEYS):
            continue
        for _, line in code_lines(path):
            written.update(m.group(1) for m in WRITER.finditer(line))
    unwritten = [(number, key, screen) for number, key, screen in readers if key not in written]
    for number, key, screen in unwritten:
        print(f"src/{REGISTRY}:{number}: {screen} reads ClientDataType::{key}, which nothing pushes")
    names = "".join(f" {key}" for _, key, _ in unwritten)
    print(f"check_ui_key_writers: {len(readers)} key(s) read by screens, {len(unwritten)} without a writer{names}")
    return 1 if unwritten else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
