#!/usr/bin/env python3
"""Runs Lisp-level test cases written as data.

A .tst file holds directives, then cases:

    % init: (setq *breakenable* nil)   text written to init.lsp (loaded silently)
    % file NAME                          a file made in the case's folder ...
    % end                                ... up to this line
    % args: a b                          command-line words
    % env: NAME=VALUE                    an environment setting
                                         (EXPECT_STATUS=n: the exit status expected)
    % raw                                compare the whole transcript
    % no-final-newline                   the input's last line has no line feed
    % stress-period: N                   under stress, collect at every N-th allocation
                                         (for cases with a large live heap)
    === title
    input lines
    ---
    expected output lines               a line %IGNORE matches any one line

Each case runs in a fresh interpreter in a fresh folder with its input piped
in. The output compared is standard output without the banner line and,
unless "% raw", without the prompt and echo of each input line.
"""
import argparse
import difflib
import os
import re
import subprocess
import sys
import tempfile

BANNER = "TOVAL version 1.5d\n"
PROMPT = r"(?:\d+:)?\d*> "


def parse(path):
    directives = {"init": [], "files": [], "args": [], "env": {}, "raw": False, "timeout": 60}
    cases = []
    with open(path, encoding="latin-1", newline="") as f:
        lines = f.read().split("\n")
    i = 0
    while i < len(lines) and not lines[i].startswith("==="):
        line = lines[i]
        if line.startswith("% file "):
            name = line[len("% file "):].strip()
            body = []
            i += 1
            while i < len(lines) and lines[i] != "% end":
                body.append(lines[i])
                i += 1
            directives["files"].append((name, "\n".join(body) + "\n"))
        elif line.startswith("% "):
            apply_directive(directives, line)
        i += 1
    while i < len(lines):
        title = lines[i][3:].strip()
        i += 1
        body = []
        while i < len(lines) and lines[i] != "---":
            body.append(lines[i])
            i += 1
        i += 1
        expected = []
        while i < len(lines) and not lines[i].startswith("==="):
            expected.append(lines[i])
            i += 1
        while expected and expected[-1] == "":
            expected.pop()
        own = {k: (list(v) if isinstance(v, list) else dict(v) if isinstance(v, dict) else v)
               for k, v in directives.items()}
        while body and body[0].startswith("% "):
            line = body.pop(0)
            if line.startswith("% file "):
                content = []
                while body and body[0] != "% end":
                    content.append(body.pop(0))
                if body:
                    body.pop(0)
                own["files"] = own["files"] + [(line[len("% file "):].strip(), "\n".join(content) + "\n")]
            else:
                apply_directive(own, line)
        cases.append((title, body, expected, own))
    return directives, cases


def apply_directive(d, line):
    if line.startswith("% init:"):
        d["init"].append(line[len("% init:"):].strip())
    elif line.startswith("% args:"):
        d["args"] = line[len("% args:"):].split()
    elif line.startswith("% env:"):
        k, _, v = line[len("% env:"):].strip().partition("=")
        d["env"][k] = v
    elif line.strip() == "% raw":
        d["raw"] = True
    elif line.strip() == "% no-final-newline":
        d["final_newline"] = False
    elif line.startswith("% timeout:"):
        d["timeout"] = float(line[len("% timeout:"):])
    elif line.startswith("% stress-period:"):
        d["stress_period"] = line[len("% stress-period:"):].strip()


def strip_echo(output, input_lines):
    """Removes each input line's prompt and echo from the transcript."""
    pos = 0
    for line in input_lines:
        m = re.compile(PROMPT + re.escape(line) + "\n").search(output, pos)
        if not m:
            continue
        output = output[: m.start()] + output[m.end():]
        pos = m.start()
    # prompts that met the end of input, each with the newline the end writes
    output = re.sub("(?m)^(?:" + PROMPT + ")+\n", "", output)
    output = re.sub("(?:" + PROMPT + ")+$", "", output)
    return output


def run_case(toval, directives, title, body, stress):
    with tempfile.TemporaryDirectory() as folder:
        if directives["init"]:
            with open(os.path.join(folder, "init.lsp"), "w", encoding="latin-1") as f:
                f.write("\n".join(directives["init"]) + "\n")
        for name, text in directives["files"]:
            with open(os.path.join(folder, name), "w", encoding="latin-1", newline="") as f:
                f.write(text)
        env = dict(os.environ)
        env.update(directives["env"])
        if stress:
            env["TOVAL_GC_STRESS"] = directives.get("stress_period", "1")
        stdin = "\n".join(body) + ("\n" if directives.get("final_newline", True) else "") if body else ""
        try:
            proc = subprocess.run([toval] + directives["args"], input=stdin.encode("latin-1"),
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=folder,
                                  env=env, timeout=directives["timeout"] * (20 if stress else 1))
        except subprocess.TimeoutExpired:
            return None, "timed out"
        out = proc.stdout.decode("latin-1")
        if out.startswith(BANNER):
            out = out[len(BANNER):]
        if not directives["raw"]:
            out = strip_echo(out, body)
        want_status = int(directives["env"].get("EXPECT_STATUS", "0"))
        note = "" if proc.returncode == want_status else "exit status %d" % proc.returncode
        err = proc.stderr.decode("latin-1")
        # AddressSanitizer's notice that a long jump left a very deep stack is
        # not a finding.
        err = re.sub(r"==\d+==WARNING: ASan is ignoring requested __asan_handle_no_return.*\n"
                     r"(?:False positive error reports may follow\n)?(?:For details see .*\n)?", "", err)
        if err:
            note += " stderr: " + err[:2000]
        return out, note


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--toval", required=True)
    ap.add_argument("--stress", action="store_true", help="collect at every allocation")
    ap.add_argument("files", nargs="+")
    args = ap.parse_args()
    args.toval = os.path.abspath(args.toval)
    stress = args.stress or os.environ.get("TOVAL_GC_STRESS", "") not in ("", "0")
    passed = failed = 0
    for path in args.files:
        directives, cases = parse(path)
        for title, body, expected, own in cases:
            out, note = run_case(args.toval, own, title, body, stress)
            got = None if out is None else out.rstrip("\n")
            if got is not None:
                # a line "%IGNORE" in the expected text matches any one line
                got_lines = got.split("\n")
                expected = [g if e == "%IGNORE" and i < len(got_lines) else e
                            for i, (e, g) in enumerate(zip(expected + [None] * len(got_lines),
                                                           got_lines + [None] * len(expected)))
                            if e is not None]
            want = "\n".join(expected)
            status_ok = "exit status" not in note
            if got == want and "stderr" not in note and status_ok:
                passed += 1
                continue
            failed += 1
            print("FAIL %s: %s %s" % (os.path.basename(path), title, note))
            if got is not None:
                for d in difflib.unified_diff(want.split("\n"), got.split("\n"), "expected", "got",
                                              lineterm=""):
                    print("    " + (d if len(d) <= 300 else d[:300] + "...(%d more)" % (len(d) - 300)))
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
