#!/bin/sh
# Runs a test program with a small file system of its own (a 256 KiB tmpfs) at the folder
# named in OCUL_SMALL_DISK, so that a save can meet a full disk: in a mount namespace of its
# own, as root directly, else inside a user namespace. The mount ends with the program.
# usage: run_on_small_disk.sh PROGRAM [ARGUMENTS...]
set -eu
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
if [ "$(id -u)" -eq 0 ]; then
  namespace="unshare --mount"
else
  namespace="unshare --user --map-root-user --mount"
fi
status=0
OCUL_SMALL_DISK=$dir $namespace sh -c 'mount -t tmpfs -o size=256k ocul-small-disk "$OCUL_SMALL_DISK" && exec "$@"' \
  sh "$@" || status=$?
exit "$status"
