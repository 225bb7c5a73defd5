#!/usr/bin/env bash
# Installs whichever of the packages in packages.txt, and of those given as arguments, are missing.
# It prints one line; what the package manager says goes to build/packages.log, which a failure names.
set -euo pipefail

if ! command -v dpkg-query >/dev/null; then
    echo "Not a Debian system: install the equivalents of scripts/packages.txt yourself." >&2
    exit 0
fi

here=$(dirname "$0")
mapfile -t wanted < <(grep -v '^#' "$here/packages.txt")
missing=()
for package in "${wanted[@]}" "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

build=$here/../build
log=$build/packages.log
# Run through sudo, it leaves the build folder and its log to the user who builds there.
owner=()
((EUID != 0)) || [[ -z ${SUDO_UID:-} ]] || owner=("$SUDO_UID:${SUDO_GID:-$SUDO_UID}")
if [[ ! -d $build ]]; then
    mkdir "$build"
    ((!${#owner[@]})) || chown "${owner[@]}" "$build"
fi
: >"$log"
((!${#owner[@]})) || chown "${owner[@]}" "$log"
shown=$(realpath --relative-base="$PWD" "$log")
echo "Installing ${missing[*]}: the package manager's output goes to $shown."
as_root=()
((EUID == 0)) || as_root=(sudo)
if ! {
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
} >>"$log" 2>&1; then
    echo "The installation failed: $shown says why." >&2
    exit 1
fi
