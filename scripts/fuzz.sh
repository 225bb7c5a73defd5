#!/usr/bin/env bash
# usage: scripts/fuzz.sh NAME [SECONDS]
# Runs fuzz/NAME_fuzz.cpp under libFuzzer. Copy an input that fails into fuzz/corpus/NAME/, where the tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:?usage: scripts/fuzz.sh NAME [SECONDS]}

scripts/install-packages.sh clang libclang-rt-14-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${name}_fuzz"
mkdir -p "build-fuzz/corpus/$name"
exec "build-fuzz/bin/${name}_fuzz" -max_total_time="${2:-300}" -close_fd_mask=1 -artifact_prefix=build-fuzz/ \
    "build-fuzz/corpus/$name" "fuzz/corpus/$name"
