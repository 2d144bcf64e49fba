#!/bin/sh
# Runs a test command inside a private network namespace with only loopback up, so tests on the
# design's fixed ports never meet this machine's network. Exits 77 (CTest's skip) when the
# namespace cannot be made.
if ! unshare -rn true 2>/dev/null; then
    echo "network namespace not permitted here (unshare -rn failed): skipped"
    exit 77
fi
exec unshare -rn sh -c 'ip link set lo up && ZERAZAV_IN_NETNS=1 exec "$@"' sh "$@"
