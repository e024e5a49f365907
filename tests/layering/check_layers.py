#!/usr/bin/env python3
"""Checks that every #include under src/ stays inside the layers.

Usage: check_layers.py SRC_DIR [SCALE_LIST [STAGE_PIXELS_LIST [DATA_SCREENS_LIST]]]

Each include is resolved the way the compiler finds it (beside the including file, then
below src/); includes of files outside src/ (system and package headers) are not looked at.
Every include that crosses a layer the wrong way is printed as file:line with the rule it
breaks, and the exit status is 1 when there is at least one.

The screens (ui/displays, fight, skills) also reach the layout scale only through the screen
kit: a call of Constants::uiScale() or a scale helper of their own (a function without
parameters named ...scale..., or one under any name that only returns the layout scale, as
`u()` returning the kit's picture scale; not an override) is an offence too, except in the files that
SCALE_LIST names (one path below SRC_DIR a line; files not moved onto the kit yet). A listed
file that no longer needs its line is an offence as well, so the list only shrinks.

Screens send no command: they ask their feature's data manager (client/ui/data or the feature's
own manager), which sends it. A screen that includes a processor, the command client or its
accessor, or calls them (commandClient(), GameClient::inst().client(), sendRequest(), a
processor accessor as modArena() or fbProcessor()), is an offence.

dispose() only tears down: a dispose() body anywhere in the client (screen or manager) that
asks for a request (request...(), sendRequest()) or writes the remembered password
(PARAM_PASSWORD) is an offence. What closing a window asks for goes in its onClosing().

Below the kit, no file of the client converts between the kit's design pixels and stage pixels
(kit::StagePixels, client/ui/kit/StagePixels.h): the kit does it for the screens it builds. The
files that still do are named by STAGE_PIXELS_LIST, which only shrinks in the same way; a line
of a list may end in a reason, `path  # why it stays`.

A data manager (client/ui/data) includes nothing from the screens (client/ui/displays): it
pushes state under a UI key or raises a window's open key, and the window table in
client/compose makes the window. The managers that still include a screen are named by
DATA_SCREENS_LIST, which only shrinks in the same way.
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')

# Folders of the client that hold screens: pages, windows, panels and the displays they
# are built from (ui/ also holds their data managers).
SCREENS = ["client/ui", "client/welcome", "client/fight", "client/skills"]
# The screens themselves: what the core of the client must not know.
SCREEN_CLASSES = ["client/ui/displays", "client/welcome", "client/fight", "client/skills"]
# A feature that owns its protocol layer keeps its pages and windows beside it, under
# client/idea/<feature>/, named as screens are (…Page, …Window, …Panel, …View, …Cell, …Render).
IDEA_SCREEN = re.compile(r"client/idea/[^/]+/[^/]+(Page|Window|Panel|View|Cell|Render)\.(h|cpp)$")
# The composition roots (page table, UI key registry, the data centre's wiring) sit above
# the screens and may include them all.
COMPOSITION = "client/compose"
# Includes of a screen by the core that are older than the rule, each to go when its file moves.
CORE_SCREEN_INCLUDES_KEPT = {
    ("client/croe/GameHandle.cpp", "client/ui/displays/pop/NoticeUI.h"),
    ("client/croe/HubUiHost.cpp", "client/ui/displays/guide/GuideManager.h"),
    ("client/croe/PopNoticeWindow.cpp", "client/welcome/UIConfig.h"),
}
# The guild-war report records live beside their replay screen but are plain data that
# the protocol client decodes replies into: the one exception to the protocol client's
# rule, and held to being data by a rule of their own. The replay's page and row beside
# them (named as screens are) are screens.
REPORT_RECORDS = "client/ui/displays/family/familyFight/FFFight*.h"
REPORT_SCREEN = re.compile(r"(Page|Window|Panel|View|Cell|Render)\.h$")
ENGINE_MODULES_BESIDE_CORE = ["engine/" + m for m in (
    "app", "audio", "codec", "display", "net", "sdk", "store", "testing", "ui")]


def protocol_client(path):
    return under(path, "client/net") or re.match(r"client/idea/[^/]+/protocol/", path) \
        or is_report_record(path)


def idea_screen(path):
    return IDEA_SCREEN.match(path) is not None


def core(path):
    """The client's own folders below the screens: everything but the screens, the
    composition roots and the app shell (the files directly in client/)."""
    return under(path, "client") and "/" in path[len("client/"):] \
        and not under_any(path, SCREENS + [COMPOSITION]) and not idea_screen(path)


def display_or_screen(path):
    return under_any(path, ["engine/display", "engine/ui"] + SCREENS)


def is_report_record(path):
    return Path(path).match(REPORT_RECORDS) and not REPORT_SCREEN.search(path)


def under(path, folder):
    return path == folder or path.startswith(folder + "/")


def under_any(path, folders):
    return any(under(path, f) for f in folders)


# The screens that must leave commands to their managers: the displays, the widgets and the kit
# they are built from, and the feature folders' pages and windows (idea_screen).
REQUEST_SCREENS = ["client/ui/displays", "client/ui/components", "client/ui/kit", "client/welcome", "client/fight",
                   "client/skills"]
REQUEST_RULE = "screens send no command (no processor, no command client): they ask their feature's data manager"
COMMAND_HEADER = re.compile(r"(?:^|/)\w*Processor\.h$|^client/net/client/(?:KLClient|BaseClient)\.h$|"
                            r"^client/ui/data/CommandClient\.h$")
COMMAND_CALL = re.compile(r"\bcommandClient\s*\(|\bGameClient::inst\(\s*\)\s*\.\s*client\s*\(|\bsendRequest\s*\(|"
                          r"(?:->|\.)\s*(?:mod[A-Z]\w*|fbProcessor)\s*\(\s*\)")


def request_screen(path):
    return (under_any(path, REQUEST_SCREENS) or idea_screen(path)) and not is_report_record(path)


def request_offences(path):
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        code = line.split("//")[0]
        if COMMAND_CALL.search(code):
            yield number, code.strip()


# (rule, applies to the including file, forbids the included file)
RULES = [
    ("the engine includes neither the client nor the apps",
     lambda f: under(f, "engine"),
     lambda i: under_any(i, ["client", "app"])),
    ("engine/core includes no other engine module",
     lambda f: under(f, "engine/core"),
     lambda i: under_any(i, ENGINE_MODULES_BESIDE_CORE)),
    ("engine/codec, engine/net and engine/store include no display, UI or screen module",
     lambda f: under_any(f, ["engine/codec", "engine/net", "engine/store"]),
     display_or_screen),
    ("the protocol client (client/net, client/idea/*/protocol and the report records it decodes) "
     "includes no screen",
     protocol_client,
     lambda i: (under_any(i, SCREENS) or idea_screen(i)) and not is_report_record(i)),
    ("the report records (familyFight/FFFight*.h) are data: they include no display, UI or screen",
     is_report_record,
     lambda i: display_or_screen(i) and not is_report_record(i)),
    ("the core of the client includes no screen (pages, windows and their displays go through "
     "the composition roots in client/compose)",
     core,
     None),
    (REQUEST_RULE,
     request_screen,
     lambda i: COMMAND_HEADER.search(i) is not None),
]


def core_includes_screen(including, included):
    return (under_any(included, SCREEN_CLASSES) or idea_screen(included)) and not is_report_record(included) \
        and (including, included) not in CORE_SCREEN_INCLUDES_KEPT


SCALED_SCREENS = ["client/ui/displays", "client/fight", "client/skills"]
SCALE_RULE = "screens reach the layout scale through the screen kit (no uiScale() call, no scale helper)"
UI_SCALE_CALL = re.compile(r"\buiScale\s*\(")
SCALE_HELPER = re.compile(
    r"^\s*(?:static\s+|inline\s+|constexpr\s+)*(?:float|double|auto)\s+\w*[sS]cale\w*\s*\(\s*\)\s*(?:const\s*)?\{")

# A short name for the layout scale: a function without parameters, a class's own too, whose body
# only returns it (Constants::uiScale(), RationScreenMin or the kit's pictureScale() with no
# argument). One named ...scale... is the scale hook of its class (an effect's scale()), which
# SCALE_HELPER judges.
SCALE_ALIAS = re.compile(
    r"^\s*(?:static\s+|inline\s+|constexpr\s+)*(?:float|double|auto)\s+(?:\w+::)*(?P<name>\w+)\s*\(\s*\)\s*(?:const\s*)?\{\s*"
    r"return\s+(?:static_cast<\w+>|float|double)?\(?\s*(?:[\w:]+::)?(?:uiScale\(\s*\)|RationScreenMin|pictureScale\(\s*\))"
    r"\s*\)?\s*;\s*\}")


DISPOSE_RULE = "dispose() only tears down: no request, no password write (closing asks in onClosing())"
DISPOSE_START = re.compile(r"\b(?:\w+::)?dispose\s*\(\s*\)\s*(?:const\s*)?(?:override\s*)?(?:final\s*)?\{")
DISPOSE_WORK = re.compile(r"\brequest[A-Z]\w*\s*\(|\bsendRequest\s*\(|\bPARAM_PASSWORD\b")


def dispose_offences(path):
    lines = [line.split("//")[0] for line in path.read_text(encoding="utf-8", errors="replace").splitlines()]
    number = 0
    while number < len(lines):
        start = DISPOSE_START.search(lines[number])
        if not start:
            number += 1
            continue
        depth = 0
        body = number
        while body < len(lines):
            code = lines[body][start.end() - 1:] if body == number else lines[body]
            depth += code.count("{") - code.count("}")
            if DISPOSE_WORK.search(code):
                yield body + 1, code.strip()
            if depth <= 0:
                break
            body += 1
        number = body + 1


def scale_offences(path):
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        code = line.split("//")[0]
        alias = SCALE_ALIAS.search(code)
        helper = SCALE_HELPER.search(code) or (alias and "scale" not in alias.group("name").lower())
        if UI_SCALE_CALL.search(code) or (helper and "override" not in code):
            yield number, code.strip()


STAGE_PIXELS_RULE = ("converts between design and stage pixels itself: declare the layout in the kit's terms "
                     "(areas, places, grids, stacks); StagePixels is for the listed files only")
STAGE_PIXELS = re.compile(r"\bStagePixels\b")
KIT = "client/ui/kit"


def stage_pixel_uses(path):
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        code = line.split("//")[0]
        if STAGE_PIXELS.search(code):
            yield number, code.strip()


DATA_SCREENS_RULE = ("a data manager includes no screen: push state under a UI key or raise the window's open key "
                     "(the window table in client/compose makes the window)")
DATA = "client/ui/data"
DISPLAYS = "client/ui/displays"


def read_scale_list(path):
    """The paths a list names: one a line, a line may end in `# why it stays`, and a line that
    starts with # is a comment."""
    if path is None:
        return set()
    lines = Path(path).read_text(encoding="utf-8").splitlines()
    paths = (line.split("#", 1)[0].strip() for line in lines if not line.startswith("#"))
    return {name for name in paths if name}


def resolve(src, including, name):
    for base in (including.parent, src):
        candidate = (base / name).resolve()
        if candidate.is_file():
            try:
                return candidate.relative_to(src).as_posix()
            except ValueError:
                return None
    return None


def main(argv):
    if len(argv) not in (2, 3, 4, 5):
        print("usage: check_layers.py SRC_DIR [SCALE_LIST [STAGE_PIXELS_LIST [DATA_SCREENS_LIST]]]", file=sys.stderr)
        return 2
    src = Path(argv[1]).resolve()
    not_moved = read_scale_list(argv[2] if len(argv) >= 3 else None)
    converting = read_scale_list(argv[3] if len(argv) >= 4 else None)
    data_with_screens = read_scale_list(argv[4] if len(argv) == 5 else None)
    sources = sorted(p for p in src.rglob("*") if p.suffix in (".h", ".hpp", ".cpp", ".cc"))
    if not sources:
        print(f"check_layers: no sources below {src}", file=sys.stderr)
        return 2
    offences = 0
    for path in sources:
        rel = path.relative_to(src).as_posix()
        if under_any(rel, SCALED_SCREENS):
            found = list(scale_offences(path))
            if rel in not_moved:
                not_moved.discard(rel)
                if not found:
                    print(f"src/{rel}: reaches the scale through the kit now: take it off the list")
                    offences += 1
            else:
                for number, code in found:
                    print(f"src/{rel}:{number}: {code}: {SCALE_RULE}")
                    offences += 1
        if under(rel, "client"):
            for number, code in dispose_offences(path):
                print(f"src/{rel}:{number}: {code}: {DISPOSE_RULE}")
                offences += 1
        if request_screen(rel):
            for number, code in request_offences(path):
                print(f"src/{rel}:{number}: {code}: {REQUEST_RULE}")
                offences += 1
        if under(rel, "client") and not under(rel, KIT):
            uses = list(stage_pixel_uses(path))
            if rel in converting:
                converting.discard(rel)
                if not uses:
                    print(f"src/{rel}: converts no stage pixels itself now: take it off the stage pixels list")
                    offences += 1
            else:
                for number, code in uses:
                    print(f"src/{rel}:{number}: {code}: {STAGE_PIXELS_RULE}")
                    offences += 1
        data_listed = under(rel, DATA) and rel in data_with_screens
        if data_listed:
            data_with_screens.discard(rel)
        rules = [r for r in RULES if r[1](rel)]
        if not rules and not under(rel, DATA):
            continue
        data_screen_includes = 0
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = resolve(src, path, match.group(1))
            if target is None:
                continue
            for rule, _, forbids in rules:
                if forbids(target) if forbids else core_includes_screen(rel, target):
                    print(f"src/{rel}:{number}: includes {match.group(1)}: {rule}")
                    offences += 1
            if under(rel, DATA) and under(target, DISPLAYS):
                data_screen_includes += 1
                if not data_listed:
                    print(f"src/{rel}:{number}: includes {match.group(1)}: {DATA_SCREENS_RULE}")
                    offences += 1
        if data_listed and not data_screen_includes:
            print(f"src/{rel}: includes no screen now: take it off the data managers' list")
            offences += 1
    for rel in sorted(not_moved):
        print(f"src/{rel}: listed as not moved onto the kit, but there is no such screen")
        offences += 1
    for rel in sorted(converting):
        print(f"src/{rel}: listed as converting stage pixels, but there is no such file")
        offences += 1
    for rel in sorted(data_with_screens):
        print(f"src/{rel}: listed as a data manager that includes a screen, but there is no such manager")
        offences += 1
    print(f"check_layers: {len(sources)} files, {offences} include(s) across a layer or scale(s) outside the kit")
    return 1 if offences else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
