#!/usr/bin/env bash
# Feeds every file of a fuzz corpus to the ordinary interpreter as its
# standard input, in a fresh temporary folder, with a small memory cap and a
# time limit; each run must end by itself with status 0 and no signal.
# Usage: replay_corpus.sh PATH-TO-TOVAL CORPUS-FOLDER
set -u
toval=$(realpath "${1:?usage: replay_corpus.sh TOVAL CORPUS}")
corpus=$(realpath "${2:?usage: replay_corpus.sh TOVAL CORPUS}")
limit=${REPLAY_TIMEOUT:-20}
passed=0
failed=0
for file in "$corpus"/*; do
  [ -f "$file" ] || continue
  work=$(mktemp -d)
  (cd "$work" && TOVAL_MEMORY_LIMIT=32M timeout -s KILL "$limit" "$toval" < "$file" > /dev/null 2> "$work/.stderr")
  status=$?
  if [ "$status" -eq 0 ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL $(basename "$file"): status $status"
    head -c 2000 "$work/.stderr"
  fi
  rm -rf "$work"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
