#!/usr/bin/env python3
"""Writes the recording listeners of the processor tests from the listener interfaces.

For every interface header given, a class that implements each pure virtual method by logging
"Interface.method arg..." (see RecordingListenersSupport.h for how an argument is written), and
an install() that sets each of them on every processor member of the command client that holds
that interface. Run by CMake whenever an interface, a processor header or the client changes.

usage: generate_recording_listeners.py SRC_ROOT OUTPUT INTERFACE_HEADER...
"""

import os
import re
import sys


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", " ", text)


def split_params(params):
    """Splits a parameter list at its top-level commas."""
    out, depth, cur = [], 0, ""
    for ch in params:
        if ch in "<([":
            depth += 1
        elif ch in ">)]":
            depth -= 1
        if ch == "," and depth == 0:
            out.append(cur.strip())
            cur = ""
        else:
            cur += ch
    if cur.strip():
        out.append(cur.strip())
    return out


def param_type(param):
    """The type of one parameter, without its name and default."""
    param = param.split("=")[0].strip()
    m = re.match(r"(.*?[\w>&*\s])\s*\b([A-Za-z_]\w*)$", param)
    if m and m.group(1).strip() and not m.group(1).rstrip().endswith("::"):
        return m.group(1).strip()
    return param


class Interface:
    def __init__(self, header, src_root):
        text = re.sub(r"\s+", " ", strip_comments(open(header, encoding="utf-8").read()))
        defined = re.findall(r"\bclass (\w+)\s*(:[^;{]*)?\{", text)
        if len(defined) != 1:
            sys.exit(f"{header}: expected one interface class, found {[n for n, _ in defined]}")
        self.name, base = defined[0]
        if base:
            sys.exit(f"{header}: {self.name} derives from {base.strip(': ')}; only plain interfaces are recorded")
        namespaces = re.findall(r"namespace ([\w:]+) \{ (?:(?!namespace ).)*?class " + self.name + r"\b", text)
        if not namespaces:
            sys.exit(f"{header}: no namespace around {self.name}")
        self.namespace = namespaces[-1]
        body = text[text.index("class " + self.name) :]
        self.methods = [
            (name, [param_type(p) for p in split_params(params)])
            for name, params in re.findall(r"virtual void (\w+)\(([^)]*)\) = 0;", body)
        ]
        self.include = os.path.relpath(header, src_root)
        self.records = set()
        for _, types in self.methods:
            for t in types:
                for qualified in re.findall(r"\b(?:\w+::)+\w+", t):
                    found = self.resolve(qualified, src_root)
                    if found:
                        self.records.add(found)

    def resolve(self, qualified, src_root):
        """The header of a class named as the interface's namespace would find it, if it has one."""
        if qualified.startswith("std::"):
            return None
        scope = self.namespace.split("::")
        for depth in range(len(scope), -1, -1):
            path = "/".join(scope[:depth] + qualified.split("::")) + ".h"
            if os.path.isfile(os.path.join(src_root, path)):
                return path
        return None


def processors(src_root):
    """(accessor, header) for each processor the command client holds."""
    client = open(os.path.join(src_root, "client/net/client/KLClient.h"), encoding="utf-8").read()
    headers = {}
    for root, _, files in os.walk(os.path.join(src_root, "client")):
        for f in files:
            headers[f] = os.path.join(root, f)
    found = []
    for processor, accessor in re.findall(r"(\w+Processor)& (\w+)\(\) \{", client):
        if processor + ".h" not in headers:
            sys.exit(f"no header for {processor}")
        found.append((accessor, headers[processor + ".h"]))
    return found


def listener_members(src_root, interfaces):
    """(accessor, member, interface, processor header) for each recorded listener member of each processor."""
    names = {i.name: i for i in interfaces}
    found = []
    for accessor, header in processors(src_root):
        text = open(header, encoding="utf-8").read()
        for iface, member in re.findall(r"Link<(?:[\w:]*::)?(\w+)> (\w+)\{", text):
            if iface in names:
                found.append((accessor, member, names[iface], header))
    return found


def recorder(i):
    lines = [f"namespace {i.namespace} {{", "namespace {", ""]
    lines.append(f"struct Rec{i.name} final : ::engine::core::Trackable, {i.name} {{")
    lines.append("    std::vector<std::string>& log;")
    lines.append(f"    explicit Rec{i.name}(std::vector<std::string>& l) : log(l) {{}}")
    for name, types in i.methods:
        params = ", ".join(f"{t} a{n}" for n, t in enumerate(types))
        args = "".join(f", a{n}" for n in range(len(types)))
        lines.append(f'    void {name}({params}) override {{ ::testsupport::record(log, "{i.name}.{name}"{args}); }}')
    lines += ["};", "", "}  // namespace", f"}}  // namespace {i.namespace}", ""]
    return lines


def generate(src_root, headers):
    interfaces = sorted((Interface(h, src_root) for h in headers), key=lambda i: i.name)
    members = listener_members(src_root, interfaces)
    includes = {'"RecordingListeners.h"', '"RecordingListenersSupport.h"', '"engine/core/Trackable.h"'}
    includes |= {f'"{i.include}"' for i in interfaces}
    includes |= {f'"{r}"' for i in interfaces for r in i.records}
    includes |= {f'"{os.path.relpath(h, src_root)}"' for _, _, _, h in members}
    out = ["// Generated by generate_recording_listeners.py from the listener interfaces: do not edit.", ""]
    out += [f"#include {inc}" for inc in sorted(includes)] + [""]
    for i in interfaces:
        out += recorder(i)
    out += ["namespace testsupport {", "", "struct RecordingListeners::Impl {"]
    for accessor, member, i, _ in members:
        out.append(f"    {i.namespace}::Rec{i.name} {accessor}_{member};")
    init = ", ".join(f"{a}_{m}(log)" for a, m, _, _ in members)
    out.append(f"    explicit Impl(std::vector<std::string>& log) : {init} {{}}")
    out += ["};", ""]
    out.append("RecordingListeners::RecordingListeners(std::vector<std::string>& log) : impl_(std::make_unique<Impl>(log)) {}")
    out += ["", "RecordingListeners::~RecordingListeners() = default;", ""]
    out.append("void RecordingListeners::install(::client::net::client::KLClient& k) {")
    for accessor, member, _, _ in members:
        out.append(f"    k.{accessor}().{member} = &impl_->{accessor}_{member};")
    out += ["}", "", "}  // namespace testsupport", ""]
    return "\n".join(out)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    src_root, output, headers = sys.argv[1], sys.argv[2], sys.argv[3:]
    text = generate(src_root, headers)
    # Rewriting an unchanged file would rebuild the tests for nothing.
    if not os.path.exists(output) or open(output, encoding="utf-8").read() != text:
        with open(output, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
