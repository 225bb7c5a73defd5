#!/usr/bin/env bash
# usage: exports.sh LIBRARY HEADER
# The library exports the functions that the header declares, and nothing else.
set -euo pipefail
diff <(nm -D --defined-only --format=just-symbols "$1" | sort) \
    <(sed -n 's/^CLVT_API int \(VEXO_AviFile_[A-Za-z_]*\).*/\1/p' "$2" | sort)
