#!/usr/bin/env python3
"""Writes the zip-directory fuzz target's seeds: a real pack-like archive and one archive per
kind of entry the extraction refuses or has to repair, so the fuzzer starts inside every check."""
import io
import os
import stat
import sys
import zipfile

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds")


def archive(entries, method=zipfile.ZIP_DEFLATED):
    """entries: (name, bytes, unix mode or None)"""
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w", method) as z:
        for name, data, mode in entries:
            info = zipfile.ZipInfo(name, date_time=(2014, 3, 7, 12, 0, 0))
            info.compress_type = method
            if mode is not None:
                info.create_system = 3
                info.external_attr = mode << 16
            z.writestr(info, data)
    return buf.getvalue()


def with_declared_size(data, name, size):
    """The archive with the central directory's uncompressed size of `name` replaced."""
    raw = bytearray(data)
    encoded = name.encode()
    at = raw.find(b"PK\x01\x02")
    while at >= 0:
        name_len = int.from_bytes(raw[at + 28:at + 30], "little")
        if raw[at + 46:at + 46 + name_len] == encoded:
            raw[at + 24:at + 28] = size.to_bytes(4, "little")
        at = raw.find(b"PK\x01\x02", at + 4)
    return bytes(raw)


def main():
    os.makedirs(OUT, exist_ok=True)
    role = bytes((i * 31) % 251 for i in range(3000))
    pack = [
        ("andResources/", b"", stat.S_IFDIR | 0o755),
        ("andResources/dat/", b"", stat.S_IFDIR | 0o755),
        ("andResources/dat/Role.dat", role, stat.S_IFREG | 0o644),
        ("andResources/empty.txt", b"", stat.S_IFREG | 0o644),
        ("version.json", b'{"version":[{"path":"dat/Role.dat","size":3000,"md5":"x"}]}', stat.S_IFREG | 0o644),
    ]
    seeds = {
        "pack-deflated.zip": archive(pack),
        "pack-stored.zip": archive(pack, zipfile.ZIP_STORED),
        "unsafe-dotdot.zip": archive([("ok.txt", b"fine", None), ("../escape.txt", b"evil", None)]),
        "unsafe-nested-dotdot.zip": archive([("a/../../escape.txt", b"evil", None)]),
        "unsafe-absolute.zip": archive([("/tmp/escape.txt", b"evil", None)]),
        "unsafe-backslash.zip": archive([("..\\escape.txt", b"evil", None)]),
        "unsafe-drive.zip": archive([("C:/escape.txt", b"evil", None)]),
        "unsafe-device.zip": archive([("dir/NUL.txt", b"evil", None), ("COM1", b"evil", None)]),
        # Not plain ASCII, so the name is flagged as UTF-8 and read as written (an unflagged
        # name is read as code page 437, where control bytes are printable characters).
        "unsafe-control.zip": archive([("bad\x01name\u00e9.txt", b"evil", None)]),
        "unsafe-link.zip": archive([("ok.txt", b"fine", None), ("link", b"../../..", stat.S_IFLNK | 0o777)]),
        "unsafe-fifo.zip": archive([("pipe", b"", stat.S_IFIFO | 0o644)]),
        "unsafe-oversized.zip": archive([("big.bin", bytes(200000), None)]),
        "conflict-file-then-folder.zip": archive([("res", b"file", None), ("res/dat/Role.dat", b"role", None)]),
        "conflict-folder-then-file.zip": archive([("res/dat/", b"", None), ("res/dat", b"file", None)]),
        "duplicate-names.zip": archive([("a.txt", b"first", None), ("./a.txt", b"second", None)]),
        "size-declared-short.zip": with_declared_size(archive([("a.txt", b"twelve bytes", None)]), "a.txt", 5),
        "size-declared-long.zip": with_declared_size(archive([("a.txt", b"twelve bytes", None)]), "a.txt", 400),
    }
    cut = archive(pack)
    seeds["damaged-truncated.zip"] = cut[: len(cut) * 2 // 3]
    flipped = bytearray(archive(pack))
    flipped[60] ^= 0xFF
    seeds["damaged-data.zip"] = bytes(flipped)
    for name, data in seeds.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
