#!/bin/sh
# Runs a test program as an unprivileged user, so that writing into a read-only folder can
# fail: as root through setpriv to nobody, from a copy in a fresh folder that user can read
# (the build tree may lie in a folder only root can enter); otherwise as the user it is.
# usage: run_unprivileged.sh PROGRAM [ARGUMENTS...]
set -eu
program=$1
shift
if [ "$(id -u)" -ne 0 ]; then
  exec "$program" "$@"
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
chmod 755 "$dir"
cp "$program" "$dir/"
status=0
setpriv --reuid=65534 --regid=65534 --clear-groups "$dir/$(basename "$program")" "$@" || status=$?
exit "$status"
