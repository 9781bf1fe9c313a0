#!/bin/bash
# Runs a test command as an ordinary player, whom a folder's permission bits stop: under root,
# as the account nobody, when that account can reach the test; else as the caller.
if [ "$(id -u)" -eq 0 ] && setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$1" 2>/dev/null; then
  exec setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp "$@"
fi
exec "$@"
