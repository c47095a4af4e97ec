#!/usr/bin/env bash
# The play rules held byte for byte: each script here is played by the
# headless runner and everything it prints (log lines, scenes, sounds, dumps,
# records), with its exit code, must equal the trace beside it. The boot's
# "Start" line carries the year, which is masked. A change that alters a trace
# on purpose records it anew, in a commit of its own that says why:
#   HEXFILL_UPDATE_TRACES=1 traces_test.sh HEXFILL
set -euo pipefail
hexfill="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for script in "$here"/*.script; do
    name="$(basename "$script" .script)"
    code=0
    "$hexfill" --headless --script "$script" --data "$work/$name" >"$work/$name.out" 2>&1 || code=$?
    echo "exit: $code" >>"$work/$name.out"
    sed -i 's/^log: Start  [0-9]*$/log: Start  YEAR/' "$work/$name.out"
    if [ -n "${HEXFILL_UPDATE_TRACES:-}" ]; then
        cp "$work/$name.out" "$here/$name.trace"
    elif ! diff -u "$here/$name.trace" "$work/$name.out" >"$work/$name.diff"; then
        echo "trace: $name differs from $here/$name.trace (first lines of the difference):"
        head -40 "$work/$name.diff"
        status=1
    fi
done
exit $status
