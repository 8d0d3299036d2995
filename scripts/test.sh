#!/usr/bin/env bash
# Usage: test.sh [release|asan|tsan] [CTEST-ARGUMENT...]
# Sets the machine up, builds everything and runs the tests, each in a private network namespace.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-release}
scripts/setup.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"

if ! scripts/private-network.sh printenv ZARNIK_PRIVATE_NETWORK >/dev/null; then
    echo "This system forbids private network namespaces (unshare -rn), so the tests that need one were skipped."
fi
