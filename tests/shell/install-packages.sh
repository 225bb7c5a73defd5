#!/usr/bin/env bash
# usage: install-packages.sh INSTALLER
# Runs a copy of the package installer in a folder of its own, against stand-ins for the package manager, and expects
# it to print one line while the package manager's output goes to its log, and on failure to say where to look.
set -euo pipefail
trap 'echo "Failed: $BASH_COMMAND" >&2' ERR

work=$(mktemp -d)
trap 'rm -rf "${work:?}"' EXIT
mkdir -p "$work/copy/scripts" "$work/bin"
cp "$1" "$work/copy/scripts/install-packages.sh"
chmod +x "$work/copy/scripts/install-packages.sh"
printf '# wanted\nalpha\nbeta\n' >"$work/copy/scripts/packages.txt"

# The stand-ins: dpkg-query knows the packages of $work/present as installed, apt-get talks at length and fails
# where $work/refuse exists, and sudo runs what it is given.
cat >"$work/bin/dpkg-query" <<STAND_IN
#!/bin/sh
for package; do :; done
grep -qx "\$package" "$work/present" && printf installed
exit 0
STAND_IN
cat >"$work/bin/apt-get" <<STAND_IN
#!/bin/sh
echo "apt-get \$*" >>"$work/asked"
[ "\$1" = update ] && exit 0
for i in \$(seq 1000); do echo "(Reading database ... \$i files and directories currently installed.)"; done
if [ -e "$work/refuse" ]; then echo "E: Unable to locate package gamma" >&2; exit 100; fi
STAND_IN
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*

fail() {
    echo "Failed: $case: $*" >&2
    exit 1
}

run() {
    rm -f "$work/asked" "$work/copy/build/packages.log"
    status=0
    (cd "$work/copy" && PATH="$work/bin:$PATH" scripts/install-packages.sh "$@") >"$work/output" 2>"$work/errors" ||
        status=$?
}

case="nothing missing"
printf 'alpha\nbeta\n' >"$work/present"
run
((status == 0)) || fail "exit status $status"
[[ ! -s $work/output && ! -s $work/errors && ! -e $work/asked ]] || fail "it did something: $(cat "$work/output")"

case="two missing"
printf 'alpha\n' >"$work/present"
run gamma
((status == 0)) || fail "exit status $status"
[[ $(cat "$work/output") == "Installing beta gamma: the package manager's output goes to build/packages.log." ]] ||
    fail "it printed: $(head -3 "$work/output")"
[[ ! -s $work/errors ]] || fail "it said: $(head -3 "$work/errors")"
[[ $(tail -1 "$work/asked") == *" install "*" beta gamma" ]] || fail "it asked: $(cat "$work/asked")"
[[ $(grep -c 'Reading database' "$work/copy/build/packages.log") == 1000 ]] || fail "the log lacks the installation"

case="a failed installation"
touch "$work/refuse"
run gamma
((status == 1)) || fail "exit status $status"
[[ $(wc -l <"$work/output") == 1 ]] || fail "it printed: $(head -3 "$work/output")"
[[ $(cat "$work/errors") == "The installation failed: build/packages.log says why." ]] ||
    fail "it said: $(head -3 "$work/errors")"
[[ $(tail -1 "$work/copy/build/packages.log") == "E: Unable to locate package gamma" ]] || fail "the log lacks why"

# Run through sudo, the installer leaves the build folder that it makes, and its log, to the user who builds there.
if ((EUID == 0)); then
    case="through sudo"
    rm -f "$work/refuse"
    rm -rf "${work:?}/copy/build"
    SUDO_UID=4242 SUDO_GID=4343 run gamma
    ((status == 0)) || fail "exit status $status"
    for made in build build/packages.log; do
        [[ $(stat -c %u:%g "$work/copy/$made") == 4242:4343 ]] || fail "$made belongs to $(stat -c %U "$work/copy/$made")"
    done
fi
