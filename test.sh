#!/usr/bin/env bash
# usage: ./test.sh [asan|tsan] [CTEST_OPTION...]
# Installs what is missing, builds everything and runs the tests.
set -euo pipefail
cd "$(dirname "$0")"

preset=default
if [[ ${1:-} == asan || ${1:-} == tsan ]]; then
    preset=$1
    shift
fi

scripts/install-packages.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
