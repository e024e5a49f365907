#!/usr/bin/env python3
"""Checks that every UI data key a registered screen reads has a writer.

Usage: check_ui_key_writers.py SRC_DIR

The readers are the screen rows of the UI key registry in the composition roots (the files
below client/compose: UiKeyRegistry.cpp and each feature's registration,
`UiKeyRegistry::row<ClientDataType::KEY, Screen>("Screen")` or a feature's own key,
`UiKeyRegistry::row<CorvasseDataManager::MYSTERY_DATA, CorvassePage>("CorvassePage")`); rows
made with `pending` have no screen yet and are not looked at. A writer is a push of the key
anywhere else below SRC_DIR: the hub's `sendDataToUI(KEY, ...)` or a Mod row's `push(KEY)`, the
key named as written (qualified or not); keys are told apart by their last name, which is unique
in the game. The type of what is pushed needs no check here: the key carries its record type, and
both the push and the registry row compile only with that type.

Every key read without a writer is printed as file:line with the screen that waits for it,
and the exit status is 1 when there is at least one.
"""

import re
import sys
from pathlib import Path

COMPOSITION = "client/compose"
REGISTRY = COMPOSITION + "/UiKeyRegistry.cpp"
KEYS = "client/game/dataCenter/ClientDataType.h"
READER = re.compile(r'UiKeyRegistry::row<\s*(?:\w+::)*([A-Z][A-Z0-9_]*)\s*,\s*([\w:]+)\s*>\s*\(\s*"(\w+)"')
WRITER = re.compile(r'\b(?:sendDataToUI|push)\s*\(\s*(?:\w+::)*([A-Z][A-Z0-9_]*)\b')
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
    sources = sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp"))
    readers, written = [], set()
    for path in sources:
        rel = path.relative_to(src).as_posix()
        if rel.startswith(COMPOSITION + "/"):
            readers += [(rel, number, m.group(1), m.group(3))
                        for number, line in code_lines(path) for m in READER.finditer(line)]
        elif rel != KEYS:
            for _, line in code_lines(path):
                written.update(m.group(1) for m in WRITER.finditer(line))
    unwritten = [(rel, number, key, screen) for rel, number, key, screen in readers if key not in written]
    for rel, number, key, screen in unwritten:
        print(f"src/{rel}:{number}: {screen} reads {key}, which nothing pushes")
    names = "".join(f" {key}" for _, _, key, _ in unwritten)
    print(f"check_ui_key_writers: {len(readers)} key(s) read by screens, {len(unwritten)} without a writer{names}")
    return 1 if unwritten else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
