#!/usr/bin/env bash
# usage: host-log.sh RUN_SCRIPT HOST SIMULATOR
# Runs a copy of the script as it runs the dialog on the simulated recorder, offscreen and with the built programs,
# ends it as Ctrl-C would, or with SIGTERM, once the dialog has made its first request, and expects the host's log to
# hold every line printed by then, and nothing of the run to be left.
set -euo pipefail
trap 'echo "Failed: $BASH_COMMAND" >&2' ERR

work=$(mktemp -d)
session=
mkdir -p "$work/copy/scripts" "$work/copy/build/bin" "$work/bin"
cp "$1" "$work/copy/run.sh"
ln -s "$2" "$work/copy/build/bin/trellis-host"
ln -s "$3" "$work/copy/build/bin/recorder-sim"
# Nothing is installed or built: the programs are there.
printf '#!/bin/sh\n' | tee "$work/copy/scripts/install-packages.sh" >"$work/bin/cmake"
chmod +x "$work/copy/run.sh" "$work/copy/scripts/install-packages.sh" "$work/bin/cmake"
log=$work/copy/build/trellis-host.log

# The live processes of the run's session, read from /proc so that no tool is needed. One that has ended counts as
# gone, whether or not whoever took it over has reaped it.
inSession() {
    [[ -n $session ]] || return 0
    local stat line fields
    for stat in /proc/[0-9]*/stat; do
        read -r line 2>/dev/null <"$stat" || continue
        read -r -a fields <<<"${line##*) }"
        [[ ${fields[3]} != "$session" || ${fields[0]} == Z ]] || echo "${stat//[!0-9]/}"
    done
}

# Whatever a failed run leaves is ended by its process IDs.
cleanUp() {
    local pid
    for pid in $(inSession); do
        kill -KILL "$pid" 2>/dev/null || true
    done
    rm -rf "${work:?}"
}
trap cleanUp EXIT

# Polls for a condition, for at most a minute.
awaitCondition() {
    local tries
    for ((tries = 600; tries > 0; --tries)); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}

fail() {
    echo "Failed: SIG$signal: $*" >&2
    exit 1
}

firstRequestLogged() { grep -q 'VEXO_NET_DVR_GetDVRConfig] call' "$log" 2>/dev/null; }
runEnded() { [[ -z $(inSession) ]]; }

for signal in INT TERM; do
    echo "SIG$signal"
    rm -f "$log"
    # In a session of its own, the run is a process group as at a terminal, which Ctrl-C signals as a whole.
    (cd "$work/copy" && PATH="$work/bin:$PATH" QT_QPA_PLATFORM=offscreen exec setsid ./run.sh) \
        </dev/null >"$work/output" 2>&1 &
    session=$!
    awaitCondition firstRequestLogged || fail "the log holds no request while the dialog runs: $(head -c 2000 "$log")"
    (($(inSession | wc -l) >= 3)) || fail "the script, the host and the simulator are not all running"
    kill -"$signal" -- -"$session"
    wait "$session" || true
    awaitCondition runEnded || fail "the run left processes: $(inSession | tr '\n' ' ')"
    session=
    for call in VEXO_NET_DVR_Init VEXO_NET_DVR_Login VEXO_NET_DVR_GetDVRConfig; do
        grep -q "$call] call" "$log" || fail "the log lacks $call: $(cat "$log")"
    done
    [[ $(tail -c 1 "$log") == "" ]] || fail "the log ends in the middle of a line"
    grep -q "A simulated recorder is listening on 127.0.0.1:" "$work/output" || fail "run.sh printed: $(cat "$work/output")"
done
