#!/usr/bin/env bash
# usage: ./run.sh                      opens the configuration dialog on a simulated recorder
#        ./run.sh ADDRESS PORT USER    opens it on a real one, and asks for the password
# Installs what is missing and builds first.
set -euo pipefail
cd "$(dirname "$0")"

if (($# != 0 && $# != 3)); then
    sed -n '2,4s/^# //p' "$(basename "$0")" >&2
    exit 2
fi
if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    # The hint names xvfb-run, so it is installed with the packages that the run under it needs. A failed installation
    # says so itself; the hint still comes last, where it is seen.
    scripts/install-packages.sh xvfb xauth </dev/null || true
    echo "No display: run this on a desktop, over 'ssh -X', or as 'xvfb-run ./run.sh'." >&2
    exit 1
fi

# Standard input is kept for the password.
{
    scripts/install-packages.sh
    cmake --preset default --log-level=WARNING >/dev/null
    cmake --build --preset default --target trellis-host recorder-sim
} </dev/null

cd build/bin # The window icon is looked for in the working directory.
log=../trellis-host.log
echo "The SDK's log goes to build/trellis-host.log."

if (($# == 3)); then
    exec ./trellis-host "$@" >"$log"
fi

user=demo
password=demo
exec {simulator_output}< <(exec ./recorder-sim --user "$user" --password "$password")
simulator=$!
trap 'kill "$simulator" 2>/dev/null || true' EXIT
read -r -u "$simulator_output" port
echo "A simulated recorder is listening on 127.0.0.1:$port."
./trellis-host 127.0.0.1 "$port" "$user" <<<"$password" >"$log"
