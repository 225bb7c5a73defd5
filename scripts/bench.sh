#!/usr/bin/env bash
# usage: scripts/bench.sh [NAME...]
# Builds and runs bench/NAME_bench.cpp, by default all of them, and prints each figure beside its target. Fails when a
# target is missed. All of them take about three minutes, and need a quiet machine and 2 GB in the temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."

programs=("${@/%/_bench}")
(($# > 0)) || mapfile -t programs < <(basename --suffix=.cpp bench/*_bench.cpp)

scripts/install-packages.sh
cmake --preset default >/dev/null
cmake --build --preset default --target "${programs[@]}" >&2

log=build/bench.log
: >"$log"
failed=()
for program in "${programs[@]}"; do
    "build/bin/$program" 2>>"$log" || failed+=("$program")
done

echo "The measurements behind these figures are in $log."
if ((${#failed[@]} > 0)); then
    echo "Missed a target or failed: ${failed[*]}" >&2
    exit 1
fi
