#!/usr/bin/env bash
# usage: annotated-locks.sh SOURCE_FOLDER
# The lock checks see only the project's annotated lock types, so the libraries use no other.
set -euo pipefail
cd "$1"
found=$(grep -rnP '(?<!<)std::(mutex|recursive_mutex|timed_mutex|shared_mutex|condition_variable|lock_guard|unique_lock|scoped_lock)\b' \
    ryx-public/src ryx-netsdk clipvault --include='*.h' --include='*.cpp' | grep -v '^ryx-public/src/ThreadSafety.h:' || true)
if [[ -n $found ]]; then
    echo "Use the annotated types of ThreadSafety.h instead:" >&2
    echo "$found" >&2
    exit 1
fi
