#!/usr/bin/env bash
# Usage: build.sh [TARGET...]
# Sets the machine up and builds the targets, or everything, in build/release. The build is silent unless it fails.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh release
if ! log=$(cmake --preset release 2>&1 && cmake --build --preset release --target "${@:-all}" 2>&1); then
    echo "$log" >&2
    exit 1
fi
