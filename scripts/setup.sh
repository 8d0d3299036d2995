#!/usr/bin/env bash
# Installs whichever of the packages that the build, the tests and CI need are missing.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config binutils git
    libboost-dev
    libinsighttoolkit5-dev # for vnl, which Debian ships nowhere else
    libgtest-dev libgmock-dev libbenchmark-dev libeigen3-dev
    iproute2 util-linux
    clang libclang-rt-dev llvm clang-format clang-tidy
)

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian-based system. Make sure that you have its equivalents of:" >&2
    printf '  %s\n' "${packages[@]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
