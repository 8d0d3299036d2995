#!/usr/bin/env bash
# Usage: test.sh [release|asan|tsan] [CTEST-ARGUMENT...]
# Sets the machine up, builds everything and runs the tests, each in a private network namespace.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=release
if [[ ${1-} == [!-]* ]]; then
    preset=$1
    shift
fi

scripts/setup.sh "$preset"
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"

if ! scripts/private-network.sh printenv ZARNIK_PRIVATE_NETWORK >/dev/null; then
    echo "This system forbids private network namespaces (unshare -rn), so the tests that need one were skipped."
fi
