#!/usr/bin/env bash
# Runs the README's two commands on a clean root of another Debian release,
# as a new user there would: makes the root with mmdebstrap from the mirror
# this machine's apt sources name, clones the committed tree into it, runs
# `make run`, then `make test`, each timed, and then shows what the QEMU step
# of the set-up would do there. Fails if any of the three fails.
#   tools/release-check.sh [--keep] [bookworm|trixie]
# Without a release it takes the one this machine is not. The root is
# build/release-check/RELEASE/root, removed at the end unless --keep.
#
# Everything in the root runs in a mount and PID namespace of its own: the
# mounts it needs (/proc, /sys, /dev, the package cache) are never seen
# outside it, so no removal can reach through them, and whatever it leaves
# running, Wine servers included, ends with it, also when this script is
# interrupted or killed.
set -euo pipefail
cd "$(dirname "$0")/.."
project=$(pwd)

keep=
if [ "${1:-}" = --keep ]; then
  keep=yes
  shift
fi
. /etc/os-release
if [ "$VERSION_CODENAME" = bookworm ]; then other=trixie; else other=bookworm; fi
release=${1:-$other}
case $release in
  bookworm | trixie) ;;
  *) echo "release-check: no release '$release': bookworm or trixie" >&2; exit 2 ;;
esac

# The machine's own set-up first: where this kernel runs no 32-bit code, its
# registration of QEMU (with the F flag) is what runs them in the root too.
bash tools/setup.sh mmdebstrap

mirror=$(bash tools/debian-mirror.sh "$VERSION_CODENAME")
work=$project/build/release-check/$release
rootfs=$work/root
# Outside the clone, so that later runs on this machine (CI's among them)
# download only what changed.
cache=/var/cache/quillbrook-release-check/$release
mkdir -p "$work" "$cache"

mounts_in_root() { findmnt -rn -o TARGET | awk -v root="$rootfs" 'index($0, root) == 1'; }
processes_in_root() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$rootfs" ] && echo "${p#/proc/}"
  done
  return 0
}

# Removes the root, never through a mount (there should be none: they live
# in the namespaces) and never while anything still runs in it.
remove_root() {
  [ -e "$rootfs" ] || return 0
  local tries=0
  while [ -n "$(processes_in_root)" ] && [ $tries -lt 100 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
  if [ -n "$(processes_in_root)" ] || [ -n "$(mounts_in_root)" ]; then
    echo "release-check: $rootfs is still in use; not removing it" >&2
    return 1
  fi
  rm -rf --one-file-system "$rootfs"
}

inside=
finish() {
  status=$?
  # The namespace's first process gets SIGKILL when unshare dies, and every
  # other process in it goes with it.
  [ -n "$inside" ] && kill -KILL "$inside" 2>/dev/null
  wait 2>/dev/null
  if [ -z "$keep" ]; then
    remove_root || status=1
  elif [ -e "$rootfs" ]; then
    echo "release-check: kept $rootfs"
  fi
  exit $status
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# Runs "$@" in new mount and PID namespaces, in the background so that a
# signal to this script is handled at once, not after the command ends.
isolated() {
  setpriv --pdeathsig KILL unshare --mount --pid --fork --kill-child --propagation private "$@" &
  inside=$!
  local status=0
  wait $inside || status=$?
  inside=
  return $status
}

# Runs a command line in the clone in the root, as root, with the
# environment of a fresh login: no display, no variables of ours.
in_root() {
  isolated bash -c '
    root=$1 cache=$2 command=$3
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount --bind "$cache" "$root/var/cache/apt/archives"
    exec chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      bash -c "cd /root/quillbrook && $command"' in-root "$rootfs" "$cache" "$1"
}

remove_root
echo "release-check: making a clean $release root from $mirror"
started=$SECONDS
isolated mmdebstrap --quiet --variant=minbase --include=make,ca-certificates \
  $(printf -- '--aptopt=%s ' /etc/apt/apt.conf.d/99*) \
  --skip=download/empty --skip=essential/unlink \
  --setup-hook='mkdir -p "$1/var/cache/apt/archives"' \
  --setup-hook="sync-in $cache /var/cache/apt/archives/" \
  --customize-hook="sync-out /var/cache/apt/archives $cache" \
  "$release" "$rootfs" "$mirror" >"$work/mmdebstrap.log" 2>&1 ||
  { cat "$work/mmdebstrap.log"; exit 1; }
echo "release-check: root made in $((SECONDS - started)) s"
git clone -q "$project" "$rootfs/root/quillbrook"
echo "release-check: cloned $(git log -1 --format='%h %s')"

# Each check: its name, the command line run in the root, and the part of
# its output to show when it passes (all of it is shown when it fails).
passed=0 failed=0 report=()
check() {
  local name=$1 command=$2 shown=$3 log=$work/${1// /-}.log status=0
  echo "release-check: $release: $name"
  started=$SECONDS
  in_root "$command" >"$log" 2>&1 || status=$?
  local seconds=$((SECONDS - started))
  if [ $status -eq 0 ]; then
    sed -n "$shown" "$log"
    passed=$((passed + 1))
    report+=("release-check: $release: $name passed in $seconds s")
  else
    cat "$log"
    failed=$((failed + 1))
    report+=("release-check: $release: $name FAILED (exit code $status) after $seconds s")
  fi
}

# This machine's binfmt_misc registrations, with their interpreters and flags.
binfmt_entries() { grep -rs . /proc/sys/fs/binfmt_misc || true; }
binfmt_before=$(binfmt_entries)
check "make run" "make run" '/^demo:/p'
# The summary: from the last blank line on.
check "make test" "make test" '/^$/h; /^$/!H; $!d; x; s/^\n//; p'
check "QEMU step" "bash tools/setup.sh --show-qemu" '/^setup: \(found\|would\)/p'
if [ "$(binfmt_entries)" != "$binfmt_before" ]; then
  report+=("release-check: $release: the QEMU step changed this machine's binfmt_misc registrations")
  failed=$((failed + 1))
fi
# Drops the packages that the root's mirror no longer offers.
in_root "apt-get -q autoclean" >/dev/null || echo "release-check: could not clean the package cache"

echo
printf '%s\n' "${report[@]}"
echo "release-check: $passed passed, $failed failed"
[ $failed -eq 0 ]
