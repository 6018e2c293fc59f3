#!/usr/bin/env bash
# Runs the interpreter in a real terminal (a tmux pane of 80 x 25): types an
# expression with a typo, erases it with Backspace, checks the echo and the
# value, draws a line in graphics mode and looks for braille characters, and
# checks that the terminal settings come back after EXIT, SIGTERM, SIGHUP and
# a crash (SIGSEGV).
# Usage: tmux_check.sh PATH-TO-TOVAL. Exits 77 (skipped) when tmux is missing.
set -u
toval=${1:?usage: tmux_check.sh PATH-TO-TOVAL}
[ -x "$toval" ] || { echo "FAIL: no program at $toval"; exit 1; }
toval=$(realpath "$toval")
if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not installed, the terminal presentation cannot be checked"
  exit 77
fi
export LANG=C.UTF-8 LC_ALL=C.UTF-8
work=$(mktemp -d)
socket="toval-pc-$$"
tm() { tmux -u -L "$socket" "$@"; }
cleanup() {
  tm kill-server >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*"
  echo "---- screen ----"
  tm capture-pane -t check -p
  echo "----------------"
  failures=$((failures + 1))
}
screen() { tm capture-pane -t check -p; }
# Waits up to 5 s for the screen to contain a line matching the regex.
wait_for() {
  for _ in $(seq 50); do
    if screen | grep -Eq -- "$1"; then return 0; fi
    sleep 0.1
  done
  return 1
}
# Types one line and waits until the interpreter prompts again.
type_line() {
  tm send-keys -t check -l -- "$1"
  tm send-keys -t check Enter
  sleep 0.3
}

tm new-session -d -s check -x 80 -y 25 "env -i PATH=$PATH TERM=xterm-256color LANG=C.UTF-8 bash --norc --noprofile" ||
  { echo "FAIL: cannot start tmux"; exit 1; }
tm send-keys -t check "cd $work && PS1='shell\$ ' && stty -g > before.txt && clear" Enter
wait_for '^shell\$' || fail "no shell prompt"

# ---- line editing, echo and value ----
tm send-keys -t check "$toval; stty -g > after.txt; echo exited-\$?" Enter
wait_for '^TOVAL version 1\.5d' || { fail "no banner"; exit 1; }
wait_for '^> ?$' || { fail "no first prompt"; exit 1; }
tm send-keys -t check -l "(+ 1 22x"
sleep 0.2
tm send-keys -t check BSpace BSpace
tm send-keys -t check -l ")"
tm send-keys -t check Enter
wait_for '^3$' || fail "no value 3"
screen | grep -Eq '^> \(\+ 1 2\)$' || fail "the corrected echo '> (+ 1 2)' is not on the screen"
screen | grep -q '22x' && fail "the erased characters are still shown"
wait_for '^> ?$' || fail "no prompt after the value"

# ---- the key mapping of the line editor's Ctrl keys: Ctrl-C is a key ----
tm send-keys -t check -l "(prog () a (go a))"
tm send-keys -t check Enter
sleep 0.5
tm send-keys -t check C-c
wait_for '^\[ back to top level \]$' || fail "Ctrl-C did not stop the endless loop"

# ---- Ctrl-B opens the continuable BREAK break loop; CONTINUE resumes the loop ----
type_line "(setq n 0)"
tm send-keys -t check -l "(prog () a (setq n (1+ n)) (go a))"
tm send-keys -t check Enter
sleep 0.5
tm send-keys -t check C-b
wait_for '^break: BREAK$' || fail "Ctrl-B did not open the break loop"
wait_for '^1:> ?$' || fail "no break prompt 1:> after Ctrl-B"
type_line "(setq seen n)"
type_line "(continue)"
sleep 0.5
tm send-keys -t check C-c
wait_for '^\[ back to top level \]$' || fail "Ctrl-C did not stop the continued loop"
type_line "(> n seen)"
wait_for '^T$' || fail "the loop did not go on after CONTINUE"

# ---- graphics shown live ----
type_line "(mode 4)"
type_line "(line 0 0 319 199)"
sleep 0.3
braille=$(screen | LC_ALL=C grep -cP '\xe2[\xa0-\xa3][\x80-\xbf]')
[ "$braille" -ge 10 ] || fail "the drawn line shows no braille characters ($braille lines)"
type_line "(mode 3)"
wait_for '^> ?$' || fail "no text screen after (mode 3)"
screen | LC_ALL=C grep -qP '\xe2[\xa0-\xa3]' && fail "picture left on the text screen"

# ---- EXIT restores the terminal ----
type_line "(exit)"
wait_for '^exited-0$' || fail "EXIT did not end the program with status 0"
cmp -s "$work/before.txt" "$work/after.txt" || fail "stty settings differ after EXIT"
tm send-keys -t check "clear" Enter
wait_for '^shell\$' || fail "the shell does not answer after EXIT"

# ---- SIGTERM, SIGHUP and a crash restore the terminal too ----
for signal in TERM HUP SEGV; do
  rm -f "$work/after.txt"
  tm send-keys -t check "clear; (ulimit -c 0; $toval); stty -g > after.txt; echo ended-$signal" Enter
  wait_for '^> ?$' || { fail "no prompt for the SIG$signal check"; continue; }
  shell_pid=$(tm list-panes -t check -F '#{pane_pid}')
  toval_pid=$(pgrep -f -P "$(pgrep -P "$shell_pid" | head -1)" "$toval" | head -1)
  [ -n "$toval_pid" ] || toval_pid=$(pgrep -P "$shell_pid" -f "$toval" | head -1)
  if [ -z "$toval_pid" ]; then
    fail "cannot find the interpreter's process for SIG$signal"
    continue
  fi
  kill "-$signal" "$toval_pid"
  wait_for "^ended-$signal\$" || fail "the program did not end on SIG$signal"
  cmp -s "$work/before.txt" "$work/after.txt" || fail "stty settings differ after SIG$signal"
done

if [ "$failures" -eq 0 ]; then
  echo "1 passed, 0 failed"
  exit 0
fi
echo "0 passed, 1 failed ($failures checks)"
exit 1
