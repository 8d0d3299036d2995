#!/usr/bin/env bash
# Usage: fuzz.sh [SECONDS]
# Fuzzes the road from packet bytes to frame state. The corpus and any failing input stay in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh fuzz
cmake --preset fuzz
cmake --build --preset fuzz

cd build/fuzz
mkdir -p corpus
(cd corpus && ../tests/fuzz/write_seeds)
tests/fuzz/packet_fuzzer -max_total_time="${1:-60}" -max_len=16384 -timeout=10 -malloc_limit_mb=16 \
    -verbosity=0 -print_funcs=0 -print_final_stats=1 corpus
