#!/usr/bin/env bash
# Takes the inputs of a fuzzing run into a kept corpus: libFuzzer's merge picks
# the inputs that add coverage, and of those only the ones the ordinary toval
# finishes by itself within a few seconds, even with a collection at every
# allocation, are kept (the corpus is also replayed that way by ctest).
# Inputs that name files outside the working folder are left out.
# Usage: keep_corpus.sh FUZZ-BINARY TOVAL KEPT-CORPUS RUN-CORPUS [MAX-FILES]
set -eu
fuzzer=$(realpath "$1"); toval=$(realpath "$2"); kept=$(realpath "$3"); run=$(realpath "$4")
max=${5:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/merged" "$work/try"
"$fuzzer" -merge=1 -rss_limit_mb=3072 -timeout=30 "$work/merged" "$kept" "$run" > "$work/merge.log" 2>&1
# Merged inputs are named by the SHA-1 of their bytes; those already kept
# (under any name) are skipped.
sha1sum "$kept"/* | cut -d' ' -f1 > "$work/known"
added=0
for file in $(ls -S -r "$work/merged"); do
  [ "$added" -lt "$max" ] || break
  grep -qx "$file" "$work/known" && continue
  path="$work/merged/$file"
  if grep -qiE 'open|load' "$path" && grep -q '/' "$path"; then continue; fi
  ok=1
  for stress in 0 1; do
    rm -rf "$work/try"/* "$work/try"/.[!.]* 2>/dev/null || true
    if ! (cd "$work/try" && TOVAL_GC_STRESS=$stress TOVAL_MEMORY_LIMIT=32M \
          timeout -s KILL 3 "$toval" < "$path" > /dev/null 2>&1); then
      ok=0
      break
    fi
  done
  if [ "$ok" -eq 1 ]; then
    cp "$path" "$kept/$file"
    added=$((added + 1))
  fi
done
echo "kept $added new inputs in $kept"
