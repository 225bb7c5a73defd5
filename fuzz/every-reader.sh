#!/usr/bin/env bash
# usage: every-reader.sh CODEC_HEADER FUZZ_TARGET
# A peer may answer any request with any content, so the codec's fuzz target feeds every reader of a message that the
# header declares; a reader added to the header and not to the target would go unfuzzed.
set -euo pipefail
declared=$(grep -oP '\bXML2\w+(?=\(TiXmlHandle&)' "$1" | sort -u)
fed=$(grep -oP '\bCodec::\KXML2\w+' "$2" | sort -u)
missing=$(comm -23 <(echo "$declared") <(echo "$fed"))
if [[ -n $missing ]]; then
    echo "Not fed by $(basename "$2"):" >&2
    echo "$missing" >&2
    exit 1
fi
