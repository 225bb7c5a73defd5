#!/usr/bin/env bash
# usage: no-display.sh RUN_SCRIPT
# Runs a copy of the script with no display to open a window on, alone in a folder where it has nothing to build, and
# expects it to have what its hint names installed, then to give the hint as the last thing that it prints, and stop.
set -euo pipefail
trap 'echo "Failed: $BASH_COMMAND" >&2' ERR

work=$(mktemp -d)
trap 'rm -rf "${work:?}"' EXIT
mkdir "$work/copy"
cp "$1" "$work/copy/run.sh"
chmod +x "$work/copy/run.sh"
mkdir "$work/copy/scripts"
hint="No display: run this on a desktop, over 'ssh -X', or as 'xvfb-run ./run.sh'."

fail() {
    echo "Failed: ./run.sh $arguments, $installation: $*" >&2
    exit 1
}

# The package installer's stand-in notes what it is asked for and prints its line, as the installer does, on either
# of its outputs, and in the second case fails.
for installation in "succeeds" "fails"; do
    if [[ $installation == succeeds ]]; then
        said="installing"
        printf '#!/bin/sh\necho "$*" >>"%s"\necho installing\n' "$work/installed"
    else
        said=$'installing\nfailed'
        printf '#!/bin/sh\necho "$*" >>"%s"\necho installing\necho failed >&2\nexit 1\n' "$work/installed"
    fi >"$work/copy/scripts/install-packages.sh"
    chmod +x "$work/copy/scripts/install-packages.sh"
    for arguments in "" "192.0.2.1 9000 admin"; do
        echo "./run.sh $arguments, the installation $installation"
        rm -f "$work/installed"
        status=0
        # shellcheck disable=SC2086 # split into the script's arguments
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/copy/run.sh" $arguments \
            </dev/null >"$work/output" 2>&1 || status=$?
        ((status == 1)) || fail "exit status $status"
        diff -u <(printf '%s\n%s\n' "$said" "$hint") "$work/output" || fail "the hint is not the last that it printed"
        [[ $(cat "$work/installed") == "xvfb xauth" ]] || fail "it did not install xvfb-run's packages alone"
        [[ $(ls -A "$work/copy" | tr '\n' ' ') == "run.sh scripts " ]] || fail "it left: $(ls -A "$work/copy")"
    done
done
