#!/usr/bin/env bash
# Usage: check-exports.sh LIBRARY EXPECTED
# Compares the library's exported symbols, demangled, with the lines of EXPECTED.
set -euo pipefail

exported=$(nm --dynamic --defined-only --demangle "$1" | cut -d' ' -f3- | sort -u)
diff <(sort -u "$2") <(printf '%s' "$exported" | grep .)
