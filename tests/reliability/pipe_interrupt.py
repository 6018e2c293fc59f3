#!/usr/bin/env python3
"""SIGINT in a pipe stops an endless computation: the interpreter reports
"[ back to top level ]" and the session goes on with a sound heap, so (GC),
(MEM) and (+ 1 2) still work afterwards. One case per kind of endless work:
a loop that only evaluates, one that conses, endless printing of a circular
list, a loop inside a break loop, and the native list walks (LENGTH, LAST,
MEMBER, ASSOC, DELETE, NCONC, EQUAL) on a circular list.

Usage: pipe_interrupt.py PATH-TO-TOVAL
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

CASES = [
    ("evaluation only", "(prog () a (go a))"),
    ("consing under a small cap",
     "(setq l nil)\n(prog () a (setq l (cons (make-array 10) l)) (go a))"),
    ("printing a circular list", "(setq x (list 1 2))\n(rplacd (cdr x) x)"),
    ("inside a break loop", "(car 5)\n(prog () a (go a))"),
] + [
    # Native walks of a circular list, which neither evaluate nor allocate.
    ("%s of a circular list" % form.split()[0][1:].upper(),
     "(setq x (list 1 2))\n(progn (rplacd (cdr x) x) nil)\n" + form)
    for form in ["(length x)", "(last x)", "(member 5 x)", "(assoc 5 x)", "(delete 5 x)",
                 "(nconc x (list 3))", "(equal x (let ((y (list 1 2))) (rplacd (cdr y) y) y))"]
]

AFTER = "(setq l nil x nil)\n(gc)\n(mem)\n(+ 1 2)\n"


def run_case(toval, title, program):
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, TOVAL_MEMORY_LIMIT="16M")
        proc = subprocess.Popen([toval], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, cwd=folder, env=env)
        proc.stdin.write((program + "\n").encode())
        proc.stdin.flush()
        time.sleep(0.5)
        proc.send_signal(signal.SIGINT)
        time.sleep(0.3)
        try:
            out, _ = proc.communicate(AFTER.encode(), timeout=30)
        except subprocess.TimeoutExpired:
            proc.kill()
            out, _ = proc.communicate()
            return "did not stop: " + out[-500:].decode("latin-1")
        text = out.decode("latin-1")
        # Everything after the interrupt: the report, then the follow-up forms.
        if "[ back to top level ]\n" not in text:
            return "no '[ back to top level ]' in: " + text[-800:]
        rest = text.split("[ back to top level ]\n", 1)[1]
        lines = [line for line in rest.split("\n")]
        wanted = ["> (setq l nil x nil)", "NIL", "> (gc)", "NIL", "> (mem)"]
        if lines[:5] != wanted:
            return "after the interrupt: %r" % lines[:8]
        if not any(line.startswith("Nodes:") for line in lines) or "3" not in lines:
            return "MEM or (+ 1 2) missing after the interrupt: %r" % lines
        if proc.returncode != 0:
            return "exit status %d" % proc.returncode
        return None


def main():
    toval = os.path.abspath(sys.argv[1])
    passed = failed = 0
    for title, program in CASES:
        problem = run_case(toval, title, program)
        if problem:
            failed += 1
            print("FAIL %s: %s" % (title, problem))
        else:
            passed += 1
    print("%d passed, %d failed" % (passed, failed))
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
