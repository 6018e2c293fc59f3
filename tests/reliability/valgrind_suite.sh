#!/usr/bin/env bash
# Memcheck run of the Lisp-level suite: every case of every .tst file runs
# through the ordinary test runner with a wrapper in place of toval that
# starts it under valgrind. A memory error or a definite leak makes the
# wrapper exit with status 9, which the runner reports as a failed case.
# Heap segments, texts and slots still held at exit are reachable through the
# interpreter's globals (texts through a pointer just past their header), so
# only definite leaks count.
# Usage: valgrind_suite.sh PATH-TO-TOVAL [FILE.tst...]   (default: every file
# under tests/lisp except the million-deep ones of reliability/deep.tst)
# JOBS=N runs N files at once (default: the number of cores).
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
toval=$(realpath "${1:?usage: valgrind_suite.sh PATH-TO-TOVAL [FILE.tst...]}")
shift
command -v valgrind >/dev/null || { echo "valgrind is not installed"; exit 2; }
files=("$@")
if [ ${#files[@]} -eq 0 ]; then
  mapfile -t files < <(find "$root/tests/lisp" -name '*.tst' ! -path '*/reliability/deep.tst' | sort)
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/logs"
cat > "$work/toval" <<EOF
#!/bin/sh
exec valgrind -q --error-exitcode=9 --leak-check=full --errors-for-leak-kinds=definite --show-leak-kinds=definite \\
  --log-file="$work/logs/vg.%p.log" "$toval" "\$@"
EOF
chmod +x "$work/toval"

export work root
printf '%s\n' "${files[@]}" | xargs -P "${JOBS:-$(nproc)}" -I{} sh -c \
  'python3 "$root/tests/run_lisp_tests.py" --toval "$work/toval" "{}" > "$work/logs/$(basename "{}").out" 2>&1; echo "$(basename "{}"): $(tail -1 "$work/logs/$(basename "{}").out")"'

passed=0
failed=0
for out in "$work"/logs/*.out; do
  line=$(tail -1 "$out")
  p=$(echo "$line" | sed -n 's/^\([0-9]*\) passed, \([0-9]*\) failed.*/\1/p')
  f=$(echo "$line" | sed -n 's/^\([0-9]*\) passed, \([0-9]*\) failed.*/\2/p')
  if [ -z "$p" ]; then
    failed=$((failed + 1))
    echo "runner failed on $(basename "$out" .out):"
    tail -20 "$out"
    continue
  fi
  passed=$((passed + p))
  failed=$((failed + f))
  [ "$f" -eq 0 ] || grep -E '^FAIL' "$out"
done
reports=$(find "$work/logs" -name 'vg.*.log' -size +0 | wc -l)
if [ "$reports" -gt 0 ]; then
  echo "valgrind reports:"
  find "$work/logs" -name 'vg.*.log' -size +0 -exec head -40 {} \;
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$reports" -eq 0 ]
