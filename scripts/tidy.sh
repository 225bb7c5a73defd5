#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy, over the sources of the libraries and the two programs.
# Beside the installer's line when it installs clang-tidy, it prints only what needs acting on: a clean run prints
# nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh clang-tidy
cmake --preset default >/dev/null
# The pages include generated headers. The build says something only when it fails.
if ! built=$(cmake --build --preset default --target Trellis 2>&1); then
    echo "$built" >&2
    exit 1
fi
# Each run counts on standard error the warnings that it did not show ("N warnings generated."): nothing to act on.
find Trellis clipvault host ryx-netsdk ryx-public simulator -name '*.cpp' -print0 |
    xargs -0 -n 4 -P "$(nproc)" clang-tidy -p build --quiet --header-filter="^$PWD/(Trellis|clipvault|ryx-|simulator)" \
        2>&1 | { grep -Ev '^[0-9]+ warnings? generated\.$' || true; }
