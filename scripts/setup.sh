#!/usr/bin/env bash
# Usage: setup.sh [PRESET|lint]
# Installs what is missing for that preset or for lint.sh, or without an argument for everything that CI does.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    g++ cmake ninja-build pkg-config binutils
    libboost-dev
    libgtest-dev libgmock-dev libbenchmark-dev libeigen3-dev
    iproute2 util-linux
)
clang=(clang libclang-rt-dev llvm)
case ${1-} in
    asan | tsan | fuzz) packages+=("${clang[@]}") ;;
    lint | '') packages+=("${clang[@]}" clang-format clang-tidy git) ;;
esac

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian-based system. Make sure that you have its equivalents of:" >&2
    printf '  %s\n' "${packages[@]}" "vnl's headers, from VXL or ITK" >&2
    exit 0
fi

as_root=()
((EUID == 0)) || as_root=(sudo)

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The places where cmake/FindVNL.cmake looks.
for folder in {"${VNL_ROOT:-/usr}",/usr,/usr/local,build/vnl}/include/{.,vxl/core,ITK-*}; do
    [[ ! -e $folder/vnl/vnl_matrix_fixed.hxx ]] || exit 0
done

# Debian has vnl only inside a toolkit whose dependencies take gigabytes. We need just headers, so unpack that package.
echo "Unpacking vnl's headers into build/vnl"
mkdir -p build
work=$(mktemp -d "$PWD/build/vnl.XXXXXX")
trap 'rm -rf "$work"' EXIT

download() { (cd "$work" && apt-get download -qq libinsighttoolkit5-dev); }
# Only missing or stale package lists call for root.
if ! complaint=$(download 2>&1); then
    printf '%s\n' "$complaint" "Trying again with fresh package lists. To use a vnl of your own, set VNL_ROOT." >&2
    "${as_root[@]}" apt-get update -qq
    download
fi
dpkg-deb --extract "$work"/*.deb "$work"
rm -rf build/vnl
# In one step, so that an interrupted run leaves nothing that looks complete.
mv -T "$work/usr" build/vnl
