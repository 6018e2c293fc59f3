#!/bin/sh
# run_case.sh - runs permo on one end-to-end case and compares the result.
# Usage: run_case.sh PERMO CASE_DIR [INPUT_DIR]
# The case's input files (every file but expected.out, expected.status and
# args), and those of INPUT_DIR when given, are copied into a fresh temporary
# directory, where permo runs with the words of CASE_DIR/args as arguments
# (none without that file). Its standard output must equal expected.out byte
# for byte and its exit status expected.status (0 without that file).
set -u
permo=$1
case_dir=$2
input_dir=${3:-}

work=$(mktemp -d "${TMPDIR:-/tmp}/permo-case.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

copy_inputs() {
  for f in "$1"/* "$1"/.[!.]*; do
    [ -f "$f" ] || continue
    case ${f##*/} in
      expected.out | expected.status | args) ;;
      *) cp "$f" "$work/" ;;
    esac
  done
}
copy_inputs "$case_dir"
[ -n "$input_dir" ] && copy_inputs "$input_dir"

args=
[ -f "$case_dir/args" ] && args=$(cat "$case_dir/args")
want_status=0
[ -f "$case_dir/expected.status" ] && want_status=$(tr -d ' \r\n' < "$case_dir/expected.status")

# shellcheck disable=SC2086 # the args file holds separate words
(cd "$work" && "$permo" $args > "$work/actual.out" 2> "$work/actual.err")
status=$?

failed=0
if ! cmp -s "$case_dir/expected.out" "$work/actual.out"; then
  echo "output differs from $case_dir/expected.out:"
  diff "$case_dir/expected.out" "$work/actual.out" | head -40
  echo "actual output, byte by byte:"
  od -c "$work/actual.out" | head -40
  failed=1
fi
if [ "$status" != "$want_status" ]; then
  echo "exit status $status, expected $want_status"
  failed=1
fi
exit $failed
