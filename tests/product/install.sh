#!/usr/bin/env bash
# usage: install.sh BUILD_FOLDER
# Installs the build, moves the installed tree, and uses it as the developer of a host would.
set -euo pipefail
trap 'echo "Failed: $BASH_COMMAND" >&2' ERR
build=$(realpath "$1")
examples=$(realpath "$(dirname "$0")/../../examples")
codec_host=$(realpath "$(dirname "$0")/codec_host")
strict=(-Wall -Wextra -Wpedantic -Werror)

work=$(mktemp -d)
exec {simulator_output}< <(exec "$build/bin/recorder-sim" --user operator --password secret)
simulator=$!
trap 'kill "$simulator"; rm -rf "${work:?}"' EXIT
read -r -u "$simulator_output" port
cd "$work"

# cmake --install writes its list of the files installed into the build, where the README's uninstall reads the list
# of the last real install. So the tree is staged by a copy of the install script that writes its list here.
manifest=$build/install_manifest.txt
if [[ -e $manifest ]]; then
    cp "$manifest" listed
fi
script=$(<"$build/cmake_install.cmake")
written_there="\"$build/\${CMAKE_INSTALL_MANIFEST}\""
[[ $script == *"$written_there"* ]]
printf '%s\n' "${script//"$written_there"/"\"$work/\${CMAKE_INSTALL_MANIFEST}\""}" >install.cmake
cmake -DCMAKE_INSTALL_PREFIX="$work/staged" -P install.cmake >/dev/null
mv staged prefix
PKG_CONFIG_PATH=$(dirname "$(find "$work/prefix" -name trellis.pc)")
export PKG_CONFIG_PATH
libdir=$(realpath "$(pkg-config --variable=libdir trellis)")

echo "The libraries have sonames, and libTrellis finds the libclipvault beside it"
for library in libTrellis libclipvault; do
    grep -qF "soname: [$library.so.1]" <(readelf --dynamic "$libdir/$library.so")
done
grep -qF "$libdir/libclipvault.so.1" <(ldd "$libdir/libTrellis.so")

echo "Every header compiles alone"
mkdir alone
find prefix/include -name '*.h' -printf '%P\n' | while read -r header; do
    echo "#include <$header>" >"alone/${header//\//_}.c"
done
read -ra cflags < <(pkg-config --cflags trellis)
for language in c:c99 c:c11 c++:c++11 c++:c++17; do
    cc -fsyntax-only "${strict[@]}" "${cflags[@]}" -x "${language%:*}" -std="${language#*:}" alone/*.c
done

echo "Every C++ header compiles alone"
find prefix/include -name '*.hpp' -printf '%P\n' | while read -r header; do
    echo "#include <$header>" >"alone/${header//\//_}.cpp"
done
read -ra tinyxml < <(pkg-config --cflags tinyxml)
for standard in c++11 c++17; do
    c++ -fsyntax-only "${strict[@]}" "${cflags[@]}" "${tinyxml[@]}" -std="$standard" alone/*.cpp
done

expect_example_works() {
    RECORDER_PASSWORD=secret "$1" 127.0.0.1 "$port" operator >output
    grep -x 'Time server: time.example.org, port 123' output
}

echo "The example, through find_package"
cmake -S "$examples" -B with-cmake -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build with-cmake
expect_example_works with-cmake/time_server

echo "A C++ host of the codec, through find_package"
cmake -S "$codec_host" -B codec-host -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build codec-host
expect_codec_host_works() {
    "$1" >output
    diff - output <<'EOF'
Request: <MESSAGE VERSION="1"><HEADER TYPE="16700" /><PARAMETERS TYPE="3" /></MESSAGE>
Answer: message type 16444, result 0, audio type 2, 8 bytes
Message 7: 3 bytes, "abc"
The time server travels as "N"
EOF
}
expect_codec_host_works codec-host/codec_host

echo "The C++ host of the codec, through pkg-config"
read -ra codec_flags < <(pkg-config --cflags --libs trellis tinyxml)
# The run path as the README gives it.
c++ "${strict[@]}" "$codec_host/main.cpp" -o codec_host "${codec_flags[@]}" \
    -Wl,-rpath,"$(pkg-config --variable=libdir trellis)"
expect_codec_host_works ./codec_host

echo "The example, through pkg-config"
read -ra libs < <(pkg-config --libs trellis)
cc -std=c99 "${strict[@]}" "${cflags[@]}" "$examples/time_server.c" -o time_server "${libs[@]}" -Wl,-rpath,"$libdir"
expect_example_works ./time_server

echo "A host of libclipvault alone, through pkg-config"
read -ra flags < <(pkg-config --cflags --libs clipvault)
cc "$examples/../tests/avi/host/main.c" -o storage_host "${flags[@]}" -Wl,-rpath,"$libdir"
./storage_host

echo "The build's list of the files of its last install is as it was"
if [[ -e listed ]]; then
    cmp listed "$manifest"
else
    [[ ! -e $manifest ]]
fi

echo "The README's uninstall leaves nothing of a tree under a prefix of its own"
sed "s|^$work/staged/|$work/prefix/|" install_manifest.txt | xargs -d '\n' rm -f
find prefix/{include/trellis,include/clipvault,share/trellis,lib/cmake/Trellis} -depth -type d -empty -delete
rmdir --ignore-fail-on-non-empty prefix/{include,share,lib/cmake,lib/pkgconfig,lib}
[[ -z $(ls -A prefix) ]]
