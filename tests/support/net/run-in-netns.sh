#!/bin/sh
# Runs a test command inside a private network namespace with only loopback up, so tests on the
# design's fixed ports never meet this machine's network. Exits 77 (CTest's skip) when the
# namespace cannot be made.
if ! unshare -rn true 2>/dev/null; then
    echo "network namespace not permitted here (unshare -rn failed): skipped"
    exit 77
fi
# A veth pair with test addresses gives broadcasts an interface to leave by (tests that need it
# skip when it could not be made).
exec unshare -rn sh -c 'ip link set lo up
ip link add zv0 type veth peer name zv1 2>/dev/null && ip addr add 10.200.0.1/24 dev zv0 &&
    ip addr add 10.200.0.2/24 dev zv1 && ip link set zv0 up && ip link set zv1 up
ip route add 255.255.255.255/32 dev zv0 2>/dev/null
ZERAZAV_IN_NETNS=1 exec "$@"' sh "$@"
