#!/usr/bin/env python3
"""Checks that a player can reach every registered page by playing.

Usage: check_page_roads.py SRC_DIR ASSETS_DIR ROADS_FILE

The registered pages are the rows of the page registry in SRC_DIR/client/compose
(`PageSpec::of<Class>(KLUiType::NAME, {...})` or `PageKeys::NAME`), their ids read from
client/ui/data/KLUiType.h and PageKeys.h. A page has a road when:

- something in the game opens it: code below SRC_DIR/client outside the registry, the id tables
  and the page's own files names its id (`KLUiType::NAME`, `PageKeys::NAME` or the id's text
  "0102"), or ROADS_FILE
  lists it with the road that opens it (`ID road TEXT`, for a page the server's reply opens);
- its level gate (`.level = N`, or `Class::LEVEL`) lies within the levels of the game world's
  level table (ASSETS_DIR/dat/Exp.json, sheet "Player");
- every switch ROADS_FILE says its road needs (`ID needs SWITCH`) is on for the game world's new
  players (ASSETS_DIR/devworld/world.json, newPlayer.setting).

Every page without a road is printed with the reason, and a line of ROADS_FILE that names no
registered page is an offence too. The exit status is 1 when there is at least one.
"""

import json
import re
import sys
from pathlib import Path

REGISTRY_DIR = "client/compose"
ID_TABLES = ("client/ui/data/KLUiType.h", "client/ui/data/PageKeys.h")
SPEC = re.compile(r'PageSpec::of<\s*([\w:]+)\s*>\s*\(\s*(?:\w+::)*(KLUiType|PageKeys)::(\w+)\s*(?:,\s*\{([^}]*)\})?')
UI_TYPE = re.compile(r'static\s+constexpr\s+const\s+char\s*\*\s*(\w+)\s*=\s*"(\d+)"')
PAGE_KEY = re.compile(r'static\s+constexpr\s+[\w:<>\s]+\s(\w+)\s*\{\s*KLUiType::(\w+)\s*\}')
LEVEL = re.compile(r'\.level\s*=\s*([\w:]+)')
COMMENT = re.compile(r'//.*$')


def code(path):
    return "\n".join(COMMENT.sub("", line) for line in path.read_text(encoding="utf-8", errors="replace").splitlines())


def class_level(src, symbol):
    """The value of a `Class::LEVEL` constant, found in the class's header."""
    cls, _, member = symbol.rpartition("::")
    cls = cls.rpartition("::")[2]
    pattern = re.compile(r'static\s+constexpr\s+int\s+' + re.escape(member) + r'\s*=\s*(\d+)')
    for header in src.rglob(cls + ".h"):
        m = pattern.search(code(header))
        if m:
            return int(m.group(1))
    return None


def main(argv):
    if len(argv) != 4:
        print("usage: check_page_roads.py SRC_DIR ASSETS_DIR ROADS_FILE", file=sys.stderr)
        return 2
    src, assets, roads_file = (Path(a).resolve() for a in argv[1:])
    ids = {}
    for table in ID_TABLES:
        path = src / table
        if path.is_file():
            text = code(path)
            ids.update(UI_TYPE.findall(text))
            for key, name in PAGE_KEY.findall(text):
                if name in ids:
                    ids.setdefault("PageKeys::" + key, ids[name])
    keys = {page_id: name[len("PageKeys::"):] for name, page_id in ids.items() if name.startswith("PageKeys::")}
    pages = {}  # id -> (class, level, where)
    for path in sorted((src / REGISTRY_DIR).glob("*.cpp")):
        for m in SPEC.finditer(code(path)):
            cls, table, name, fields = m.group(1), m.group(2), m.group(3), m.group(4) or ""
            page_id = ids.get(name if table == "KLUiType" else "PageKeys::" + name)
            if page_id is None:
                continue
            level = None
            lm = LEVEL.search(fields)
            if lm:
                level = int(lm.group(1)) if lm.group(1).isdigit() else class_level(src, lm.group(1))
            known = pages.get(page_id)
            classes = (known[0] if known else []) + [cls.rpartition("::")[2]]
            gate = max(level or 0, known[1] if known else 0)
            pages[page_id] = (classes, gate, path.relative_to(src).as_posix())
    names = {page_id: name for name, page_id in ids.items() if not name.startswith("PageKeys::")}

    listed, needs, offences = {}, {}, []
    for number, line in enumerate(roads_file.read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        page_id, kind, rest = (line.split(None, 2) + ["", ""])[:3]
        if page_id not in pages:
            offences.append(f"{roads_file.name}:{number}: {page_id} is no registered page")
        elif kind == "road" and rest:
            listed[page_id] = rest
        elif kind == "needs" and rest:
            needs.setdefault(page_id, []).append(rest)
        else:
            offences.append(f"{roads_file.name}:{number}: expected 'ID road TEXT' or 'ID needs SWITCH'")

    mentions = {page_id: [] for page_id in pages}
    for path in sorted(p for p in (src / "client").rglob("*") if p.suffix in (".h", ".cpp")):
        rel = path.relative_to(src).as_posix()
        if rel.startswith(REGISTRY_DIR + "/") or rel in ID_TABLES:
            continue
        text = code(path)
        for page_id, (classes, _, _) in pages.items():
            if path.stem in classes:
                continue
            name, key = names.get(page_id), keys.get(page_id)
            if ((name and re.search(r'\bKLUiType::' + name + r'\b', text)) or
                    (key and re.search(r'\bPageKeys::' + key + r'\b', text)) or f'"{page_id}"' in text):
                mentions[page_id].append(rel)

    levels = json.loads((assets / "dat" / "Exp.json").read_text(encoding="utf-8")).get("Player", {})
    top = max((int(k) for k in levels if k.isdigit()), default=0)
    world = json.loads((assets / "devworld" / "world.json").read_text(encoding="utf-8"))
    switches = world.get("newPlayer", {}).get("setting", {})

    for page_id in sorted(pages):
        classes, gate, where = pages[page_id]
        shown = f"{where}: page {page_id} ({', '.join(classes)})"
        if not mentions[page_id] and page_id not in listed:
            offences.append(f"{shown}: nothing in the game opens it")
        if gate > top:
            offences.append(f"{shown}: opens from level {gate}, and the world's levels end at {top}")
        for switch in needs.get(page_id, []):
            if not switches.get(switch):
                offences.append(f"{shown}: its road needs {switch}, which the world's new players have off")
    for line in offences:
        print(line)
    print(f"check_page_roads: {len(pages)} page(s), {len(offences)} offence(s)")
    return 1 if offences else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
