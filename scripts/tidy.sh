#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy, over the sources of the libraries and the two programs.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh clang-tidy
cmake --preset default >/dev/null
cmake --build --preset default --target Trellis # The pages include generated headers.
find Trellis clipvault host ryx-netsdk ryx-public simulator -name '*.cpp' -print0 |
    xargs -0 -n 4 -P "$(nproc)" clang-tidy -p build --quiet --header-filter="^$PWD/(Trellis|clipvault|ryx-|simulator)"
