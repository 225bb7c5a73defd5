#!/usr/bin/env bash
# usage: no-display.sh RUN_SCRIPT
# Runs a copy of the script with no display to open a window on, alone in a folder where it has nothing to build, and
# expects it to give its hint at once, then to have what the hint names installed, and to stop.
set -euo pipefail
trap 'echo "Failed: $BASH_COMMAND" >&2' ERR

work=$(mktemp -d)
trap 'rm -rf "${work:?}"' EXIT
mkdir "$work/copy"
cp "$1" "$work/copy/run.sh"
chmod +x "$work/copy/run.sh"
mkdir "$work/copy/scripts"
# The package installer's stand-in notes what it is asked for, and says when among the script's errors.
printf '#!/bin/sh\necho "$*" >>"%s"\necho installing >&2\n' "$work/installed" >"$work/copy/scripts/install-packages.sh"
chmod +x "$work/copy/scripts/install-packages.sh"
hint="No display: run this on a desktop, over 'ssh -X', or as 'xvfb-run ./run.sh'."

fail() {
    echo "Failed: ./run.sh $arguments: $*" >&2
    exit 1
}

for arguments in "" "192.0.2.1 9000 admin"; do
    echo "./run.sh $arguments"
    rm -f "$work/installed"
    status=0
    # shellcheck disable=SC2086 # split into the script's arguments
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/copy/run.sh" $arguments \
        </dev/null >"$work/output" 2>"$work/errors" || status=$?
    ((status == 1)) || fail "exit status $status"
    [[ ! -s $work/output ]] || fail "it printed: $(cat "$work/output")"
    diff -u <(printf '%s\ninstalling\n' "$hint") "$work/errors" || fail "its errors are not the hint alone, before installing"
    [[ $(cat "$work/installed") == "xvfb xauth" ]] || fail "it did not install xvfb-run's packages alone"
    [[ $(ls -A "$work/copy" | tr '\n' ' ') == "run.sh scripts " ]] || fail "it left: $(ls -A "$work/copy")"
done
