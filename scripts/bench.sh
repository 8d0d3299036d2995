#!/usr/bin/env bash
# Runs the benchmarks, which takes a minute or so, and prints one Markdown table. Use an otherwise idle machine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh stream_benchmark plugin_benchmark

echo '| | measured | target |'
echo '|---|---|---|'
scripts/private-network.sh build/release/benchmarks/stream_benchmark
scripts/private-network.sh build/release/benchmarks/plugin_benchmark
