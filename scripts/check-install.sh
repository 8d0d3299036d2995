#!/usr/bin/env bash
# Installs into a temporary prefix and uses that copy as a user would: builds the example through the CMake package,
# and builds and runs the programs shown in the documentation through pkg-config.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

scripts/build.sh
cmake --install build/release --prefix "$work/prefix" >/dev/null
libdir=$(dirname "$(find "$work/prefix" -name libZarnikFeskStreamData.so)")

diff <(cd "$libdir" && LC_ALL=C ls -d ./*.so*) - <<'LIST'
./ZarnikOpticalDevice.so
./libDebugServices.so
./libDebugServices.so.1
./libDebugServices.so.1.3.0
./libZarnikFeskStreamData.so
./libZarnikFeskStreamData.so.1
./libZarnikFeskStreamData.so.1.3.0
LIST
ldd "$libdir/ZarnikOpticalDevice.so" | grep -F "libZarnikFeskStreamData.so.1 => $libdir/" >/dev/null

# Beside the loader, the two libraries need only the C and C++ run-time libraries.
diff <(objdump -p "$libdir"/lib*.so | awk '$1 == "NEEDED" && $2 !~ /^ld-/ { print $2 }' | LC_ALL=C sort -u) - <<'LIST'
libc.so.6
libgcc_s.so.1
libm.so.6
libstdc++.so.6
LIST

cmake -S examples -B "$work/examples" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/examples"

# Usage: build_first_listing DOCUMENT PACKAGE
build_first_listing() {
    awk '/^```cpp$/ { inside = 1; next } inside && /^```$/ { exit } inside' "$1" >"$work/$2.cpp"
    read -ra flags <<<"$(PKG_CONFIG_PATH=$libdir/pkgconfig pkg-config --cflags --libs "$2")"
    c++ -std=c++17 -Wall -Wextra -Werror "$work/$2.cpp" -o "$work/$2" "${flags[@]}" -Wl,-rpath,"$libdir"
}

build_first_listing README.md ZarnikFeskStreamData
scripts/private-network.sh build/release/tests/support/with_test_server "$work/ZarnikFeskStreamData" | grep Walker | tail -n 1

build_first_listing docs/debug-services.md DebugServices
"$work/DebugServices"
