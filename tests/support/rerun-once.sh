#!/bin/sh
# The GUI tests drive the framework with synthetic pointer input on a virtual display, and on a busy
# machine a click now and then misses its button. A failing run is run once more; both runs stay in
# the log, so such a miss is still seen.
"$@" && exit 0
echo "The first run failed; running it once more."
exec "$@"
