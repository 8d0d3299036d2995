#!/usr/bin/env bash
# Usage: private-network.sh COMMAND [ARGUMENT...]
# Runs a command in a network namespace of its own that has only loopback, and tells it so through
# ZARNIK_PRIVATE_NETWORK. Where the system forbids that, the command runs as it is.
set -euo pipefail

ip=$(PATH=$PATH:/usr/sbin:/sbin command -v ip || true)
if [[ -n $ip ]] && unshare -rn "$ip" link set lo up 2>/dev/null; then
    ZARNIK_PRIVATE_NETWORK=1 exec unshare -rn sh -c '"$0" link set lo up && exec "$@"' "$ip" "$@"
fi
exec "$@"
