#!/bin/sh
# Formats each man page with groff, warnings on, and checks that it has the
# sections a reader looks for. Exit 77 (skipped) where groff is missing.
command -v groff >/dev/null 2>&1 || { echo "groff is missing"; exit 77; }
status=0
for page in "$@"; do
  warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
  if [ -n "$warnings" ]; then
    echo "FAIL $page: $warnings"; status=1
  fi
  for section in NAME SYNOPSIS DESCRIPTION FILES ENVIRONMENT "EXIT STATUS" EXAMPLES; do
    grep -q "^\.SH \"\{0,1\}$section\"\{0,1\}\$" "$page" || { echo "FAIL $page: no $section section"; status=1; }
  done
done
[ $status = 0 ] && echo "$# passed, 0 failed"
exit $status
