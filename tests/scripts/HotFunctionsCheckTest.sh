#!/usr/bin/env bash
# The check of the code-layout list (scripts/hot-functions --check), which
# runs the program's start-up in an X server (the Xvfb suite).
#   fresh:   the project's list matches the built program.
#   planted: stale lists fail, each with the command that writes the list
#            again: one whose functions were half renamed since (they no
#            longer exist), one that lacks half the functions the start-up
#            runs (functions the code gained since).
# Usage: HotFunctionsCheckTest.sh <source root> <build folder> fresh|planted
set -uo pipefail
source=$1
build=$2
[ "${CORVANE_XVFB:-}" = 1 ] || { echo "skipped: runs in the Xvfb suite (scripts/xvfb-run-tests)"; exit 77; }
check="$source/scripts/hot-functions"
list="$source/Client/Program/HotFunctions.ld"
if [ "$3" = fresh ]; then
  exec "$check" --check "$build"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# Entries of the list, numbered from 0, in the list's order.
awk '/^ *\*/ { n++; if (n % 2 == 0) sub(/\(\.text\./, "(.text.gone_"); } { print }' "$list" >"$work/renamed.ld"
entries=$(grep -c '^ *\*' "$list")
awk -v keep=$((entries / 2)) '/^ *\*/ { if (++n > keep) next } { print }' "$list" >"$work/half.ld"
for planted in renamed half; do
  out=$("$check" --check --list "$work/$planted.ld" "$build" 2>&1)
  status=$?
  echo "== $planted: status $status"
  echo "$out"
  if [ "$status" -eq 0 ]; then
    echo "FAIL: the $planted list passed the check"
    failures=$((failures + 1))
  elif ! grep -q "no longer matches the code" <<<"$out" || ! grep -q "scripts/hot-functions $build" <<<"$out"; then
    echo "FAIL: the $planted list failed without saying so or without the command to write the list again"
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
