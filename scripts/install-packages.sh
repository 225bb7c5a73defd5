#!/usr/bin/env bash
# Installs whichever of the packages in packages.txt, and of those given as arguments, are missing.
set -euo pipefail

if ! command -v dpkg-query >/dev/null; then
    echo "Not a Debian system: install the equivalents of scripts/packages.txt yourself." >&2
    exit 0
fi

mapfile -t wanted < <(grep -v '^#' "$(dirname "$0")/packages.txt")
missing=()
for package in "${wanted[@]}" "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
