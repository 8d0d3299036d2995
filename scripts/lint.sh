#!/usr/bin/env bash
# Checks the formatting and runs clang-tidy. Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh lint
git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror

# This preset compiles with Clang and knows every source, the fuzz targets included.
cmake --preset fuzz >/dev/null
git ls-files -z '*.cpp' | xargs -0 -n 1 -P "$(nproc)" clang-tidy -p build/fuzz --quiet 2> >(grep -v 'warnings\? generated' >&2)
