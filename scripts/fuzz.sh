#!/usr/bin/env bash
# usage: scripts/fuzz.sh NAME [SECONDS]
# Runs fuzz/NAME_fuzz.cpp under libFuzzer. Copy an input that fails into fuzz/corpus/NAME/, where the tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:?usage: scripts/fuzz.sh NAME [SECONDS]}

# The sanitizers name the functions of a crash through the symbolizer of the same clang version.
scripts/install-packages.sh clang libclang-rt-14-dev llvm-14
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${name}_fuzz"
mkdir -p "build-fuzz/corpus/$name"
exec "build-fuzz/bin/${name}_fuzz" -max_total_time="${2:-300}" -close_fd_mask=1 -artifact_prefix=build-fuzz/ \
    "build-fuzz/corpus/$name" "fuzz/corpus/$name"
