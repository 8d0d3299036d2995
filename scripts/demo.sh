#!/usr/bin/env bash
# Usage: demo.sh [HOST[:PORT]]
# Prints a few seconds of live values from a capture server, or without an argument from a simulated one on loopback.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh live_values with_test_server

example=build/release/examples/live_values
if (($#)); then
    exec "$example" "$1"
fi
exec scripts/private-network.sh build/release/tests/support/with_test_server "$example"
