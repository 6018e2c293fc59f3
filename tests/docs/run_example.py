#!/usr/bin/env python3
"""Runs one program of examples/ as a newcomer would and checks its output.

  run_example.py --toval TOVAL --examples DIR --expected FILE [--snapshot WxH] NAME

Copies the examples folder to a fresh temporary folder, runs `toval NAME`
there with standard input from /dev/null, and compares the whole standard
output (banner included) with FILE. Printed node addresses (#<Object: #7f..>)
are compared as #<Object: #...>. With --snapshot, TOVAL_SNAPSHOT is set and
the PNG it leaves must be a W x H picture with something drawn on it.
"""
import argparse
import difflib
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

ADDRESS = re.compile(r"#<(\w+): #[0-9a-f]+>")


def normalize(text):
    return ADDRESS.sub(r"#<\1: #...>", text)


def png_pixels(path):
    """Width, height and RGB rows of an 8-bit RGB PNG (as the snapshot writes)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, width = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            if depth != 8 or colour != 2:
                raise ValueError("not an 8-bit RGB picture")
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 3
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - 3] if x >= 3 else 0
            b = prev[x]
            c = prev[x - 3] if x >= 3 else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, rows


def check_snapshot(path, size):
    if not os.path.exists(path):
        return "no snapshot was written"
    width, height, rows = png_pixels(path)
    if "%dx%d" % (width, height) != size:
        return "the snapshot is %dx%d, not %s" % (width, height, size)
    background = bytes(rows[0][0:3])
    lit = sum(1 for row in rows for x in range(0, len(row), 3) if bytes(row[x:x + 3]) != background)
    if lit < 1000:
        return "the snapshot shows only %d drawn pixels" % lit
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--toval", required=True)
    ap.add_argument("--examples", required=True)
    ap.add_argument("--expected", required=True)
    ap.add_argument("--snapshot")
    ap.add_argument("name")
    args = ap.parse_args()
    stress = os.environ.get("TOVAL_GC_STRESS", "") not in ("", "0")
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        work = os.path.join(folder, "examples")
        shutil.copytree(args.examples, work)
        env = dict(os.environ)
        env.pop("TOVAL_SNAPSHOT", None)
        snapshot = os.path.join(folder, "snapshot.png")
        if args.snapshot:
            env["TOVAL_SNAPSHOT"] = snapshot
        proc = subprocess.run([os.path.abspath(args.toval), args.name], stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=work, env=env,
                              timeout=3000 if stress else 60)
        got = normalize(proc.stdout.decode("latin-1"))
        with open(args.expected, encoding="latin-1") as f:
            want = normalize(f.read())
        if got != want:
            diff = difflib.unified_diff(want.splitlines(True), got.splitlines(True),
                                        "expected", "toval " + args.name)
            problems.append("output differs:\n" + "".join(diff))
        if proc.returncode != 0:
            problems.append("exit status %d" % proc.returncode)
        if proc.stderr:
            problems.append("standard error: " + proc.stderr.decode("latin-1")[:1000])
        if args.snapshot:
            problem = check_snapshot(snapshot, args.snapshot)
            if problem:
                problems.append(problem)
    for p in problems:
        print("FAIL %s: %s" % (args.name, p))
    print("%d passed, %d failed" % (0 if problems else 1, 1 if problems else 0))
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
