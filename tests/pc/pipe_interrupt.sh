#!/usr/bin/env bash
# In a pipe, SIGINT is a pending Ctrl-C: an endless loop returns to the top
# level and the session goes on reading its standard input; a SIGINT while
# the interpreter waits for input does the same.
# Usage: pipe_interrupt.sh PATH-TO-TOVAL
set -u
toval=${1:?usage: pipe_interrupt.sh PATH-TO-TOVAL}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/in"
"$toval" < "$work/in" > "$work/out" 2>&1 &
pid=$!
exec 3> "$work/in"
echo '(prog () a (go a))' >&3
sleep 0.5
kill -INT "$pid"
sleep 0.3
echo '(+ 1 2)' >&3
sleep 0.3
kill -INT "$pid"   # now waiting at the prompt
sleep 0.3
echo '(+ 3 4)' >&3
exec 3>&-
wait "$pid"
status=$?
expected='TOVAL version 1.5d
> (prog () a (go a))

[ back to top level ]
> (+ 1 2)
3
> 
[ back to top level ]
> (+ 3 4)
7
> '
if [ "$status" -eq 0 ] && [ "$(cat "$work/out")" = "$expected" ]; then
  echo "1 passed, 0 failed"
  exit 0
fi
echo "status $status; transcript:"
cat -A "$work/out"
echo "0 passed, 1 failed"
exit 1
