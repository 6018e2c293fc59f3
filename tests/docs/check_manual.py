#!/usr/bin/env python3
"""Checks the user manual against the programs it describes.

  check_manual.py --toval TOVAL [--permo PERMO] examples FILE...
      Runs every example of the manual files. A ```lisp block is a session
      as a piped toval prints it after its banner: lines that begin with a
      prompt ("> ", "1:> ", "2> " ...) are the typed lines, all other lines
      are the program's output. The typed lines are fed to a fresh toval in
      a fresh temporary folder and the whole transcript must come back
      unchanged. A ```permo block is a shell transcript: "$ cat NAME" and
      the lines after it make an input file, "$ permo ARGS" (any path
      ending in permo) runs permo on them, the lines after it being its
      expected standard output.

  check_manual.py --toval TOVAL builtins FILE...
      Asks the interpreter for its built-ins (every interned symbol whose
      value is a SUBR or FSUBR) and checks that each has an entry in the
      manual, that every entry names a built-in, and that there are 164.
      An entry is a level-4 heading listing names in backticks:
      #### `CAR` `CDR`

Printed node addresses (#<Subr: #55d0c1a2b3c8>) differ between runs and
are compared as #<Subr: #...>.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

BANNER = "TOVAL version 1.5d\n"
PROMPT = re.compile(r"^((?:\d+:)?\d*> )(.*)$")
ADDRESS = re.compile(r"#<(\w+): #[0-9a-f]+>")
FENCE = re.compile(r"^```(\w*)\s*$")
BUILTIN_COUNT = 164

# Prints the name of every interned symbol whose value is a built-in. The
# buckets are walked by their tails: binding a variable to the symbol
# *UNBOUND* itself would make that variable unbound.
LIST_BUILTINS = """\
(dotimes (i 199)
  (do ((tail (aref (symbol-value '*obarray*) i) (cdr tail)))
      ((null tail))
    (if (boundp (car tail))
        (if (member (type-of (symbol-value (car tail))) '(:subr :fsubr))
            (print (car tail))))))
"""


def blocks(path):
    """Yields (language, first line number, lines) for each fenced block."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    i = 0
    while i < len(lines):
        m = FENCE.match(lines[i])
        if not m:
            i += 1
            continue
        start = i + 1
        i += 1
        body = []
        while i < len(lines) and not lines[i].startswith("```"):
            body.append(lines[i])
            i += 1
        i += 1
        yield m.group(1), start + 1, body


def normalize(text):
    return ADDRESS.sub(r"#<\1: #...>", text).rstrip("\n")


def run_toval(toval, stdin_text, timeout):
    with tempfile.TemporaryDirectory() as folder:
        proc = subprocess.run([toval], input=stdin_text.encode("latin-1"),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              cwd=folder, timeout=timeout)
    out = proc.stdout.decode("latin-1")
    if out.startswith(BANNER):
        out = out[len(BANNER):]
    return out, proc


def check_lisp(toval, body, timeout):
    typed = [m.group(2) for m in map(PROMPT.match, body) if m]
    if not typed:
        return "the block has no typed line"
    out, proc = run_toval(toval, "\n".join(typed) + "\n", timeout)
    # the prompt that met the end of input, and the newline the end writes
    out = re.sub(r"(?:(?:\d+:)?\d*> )+\n?$", "", out)
    if proc.returncode != 0:
        return "exit status %d" % proc.returncode
    if proc.stderr:
        return "standard error: " + proc.stderr.decode("latin-1")[:500]
    want = normalize("\n".join(body))
    got = normalize(out)
    if got != want:
        return "transcript differs:\n--- manual\n%s\n--- toval\n%s" % (want, got)
    return None


def check_permo(permo, root, body, timeout):
    """A shell transcript: "$ cat NAME" and the lines after it make a file,
    "$ permo ARGS" runs permo in the same fresh folder and the lines after
    it are its expected output. Paths that exist below the repository root
    (examples/permo/...) are taken from there."""
    if permo is None:
        return "no --permo given"
    steps = []
    for line in body:
        if line.startswith("$ "):
            steps.append((line[2:].split(), []))
        elif steps:
            steps[-1][1].append(line)
        else:
            return "a permo block starts with a $ command line"
    ran = 0
    with tempfile.TemporaryDirectory() as folder:
        for words, lines in steps:
            if len(words) == 2 and words[0] == "cat":
                with open(os.path.join(folder, words[1]), "w", encoding="latin-1") as f:
                    f.write("".join(l + "\n" for l in lines))
                continue
            if not words or not words[0].endswith("permo"):
                return "unknown command: " + " ".join(words)
            argv = [permo]
            for w in words[1:]:
                inside = os.path.join(root, w)
                argv.append(inside if not os.path.exists(os.path.join(folder, w))
                            and os.path.exists(inside) else w)
            proc = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  cwd=folder, timeout=timeout)
            got = proc.stdout.decode("latin-1").split("\n")
            if got and got[-1] == "":
                got.pop()
            if got != lines:
                return "output of %s differs:\n--- manual\n%s\n--- permo\n%s" % (
                    " ".join(words), "\n".join(repr(x) for x in lines),
                    "\n".join(repr(x) for x in got))
            ran += 1
    return None if ran else "the block runs no permo"


def examples(args):
    passed = failed = 0
    timeout = 600 if os.environ.get("TOVAL_GC_STRESS", "") not in ("", "0") else 30
    for path in args.files:
        for language, line, body in blocks(path):
            if language == "lisp":
                problem = check_lisp(args.toval, body, timeout)
            elif language == "permo":
                problem = check_permo(args.permo, args.root, body, timeout)
            else:
                continue
            if problem is None:
                passed += 1
            else:
                failed += 1
                print("FAIL %s:%d: %s" % (os.path.basename(path), line, problem))
    if passed + failed == 0:
        print("no example found")
        failed = 1
    print("%d passed, %d failed" % (passed, failed))
    return failed == 0


def builtins(args):
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "list.lsp"), "w") as f:
            f.write(LIST_BUILTINS)
        proc = subprocess.run([args.toval, "list"], stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, cwd=folder, timeout=600)
    lines = proc.stdout.decode("latin-1").split("\n")
    names = {l for l in lines
             if l and not l.startswith(("TOVAL version", "; loading")) and not re.match(r"^(?:\d+:)?\d*> $", l)}
    documented = {}
    for path in args.files:
        with open(path, encoding="utf-8") as f:
            for number, text in enumerate(f, 1):
                if text.startswith("#### "):
                    for name in re.findall(r"`([^`]+)`", text):
                        documented.setdefault(name, "%s:%d" % (os.path.basename(path), number))
    problems = []
    if len(names) != BUILTIN_COUNT:
        problems.append("the interpreter has %d built-ins, not %d" % (len(names), BUILTIN_COUNT))
    for name in sorted(names - set(documented)):
        problems.append("built-in %s has no entry in the manual" % name)
    for name in sorted(set(documented) - names):
        problems.append("entry %s (%s) is not a built-in" % (name, documented[name]))
    for p in problems:
        print("FAIL " + p)
    print("%d built-ins, %d entries" % (len(names), len(documented)))
    print("%d passed, %d failed" % (0 if problems else 1, 1 if problems else 0))
    return not problems


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--toval", required=True)
    ap.add_argument("--permo")
    ap.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    ap.add_argument("mode", choices=["examples", "builtins"])
    ap.add_argument("files", nargs="+")
    args = ap.parse_args()
    args.toval = os.path.abspath(args.toval)
    if args.permo:
        args.permo = os.path.abspath(args.permo)
    ok = examples(args) if args.mode == "examples" else builtins(args)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
