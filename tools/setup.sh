#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and only those
# that are missing, so a second run costs a few dpkg queries. Works on Debian
# 12 and 13: every name here is one that both releases have.
#   tools/setup.sh [PACKAGE...]     also install these packages
#   tools/setup.sh --show-qemu      run the QEMU step below whatever this
#                                   kernel runs, but only say how it would
#                                   register the emulator
set -euo pipefail

packages=(
  cmake make g++ clang libgtest-dev libclang-rt-dev
  g++-mingw-w64-i686-win32 binutils-mingw-w64-i686
  wine wine32:i386 wine64 fonts-wine icoutils xvfb x11-utils hyperfine zip unzip imagemagick
  python3 python3-pytest python3-pefile
)
tools=$(dirname "$0")
show_qemu=
if [ "${1:-}" = --show-qemu ]; then
  show_qemu=yes
  shift
fi

[ "$(id -u)" -eq 0 ] && sudo= || sudo=sudo

apt_install() {
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "$@"
}

install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
  fi
  echo "setup: installing ${missing[*]}"
  apt_install "${missing[@]}"
}

install_missing "${packages[@]}" "$@"

# 32-bit Wine is a 32-bit Linux program. Some kernels (virtual machines that
# give user space no 32-bit code segment) refuse to run such programs; there
# QEMU's CPU emulator runs them, registered with the kernel for 32-bit x86 ELF
# files. It has to be QEMU 8.1 or later: older ones ignore MAP_FIXED_NOREPLACE,
# and Wine's address space set-up then takes minutes for every process. It
# has to be statically linked, and registered with the F flag (the kernel
# opens it once, at registration): then it serves every chroot on the machine
# too, whatever libraries that root holds.
/lib/ld-linux.so.2 --help >/dev/null 2>&1 && [ -z "$show_qemu" ] && exit 0

# qemu-user has it, as /usr/bin/qemu-i386, in both releases. Not
# qemu-user-static: from QEMU 9 on that is only a transitional package, which
# also brings qemu-user-binfmt, whose registration is left to systemd-binfmt,
# which need not run.
qemu=/usr/bin/qemu-i386
if ! dpkg --compare-versions "$(dpkg-query -W -f='${Version}' qemu-user 2>/dev/null)" ge 1:8.1; then
  . /etc/os-release
  if [ "$VERSION_CODENAME" = bookworm ]; then
    # Debian 12's own QEMU is 7.2; its backports have 10.0. Unless the apt
    # sources have them already, they come from the machine's own mirror.
    $sudo apt-get update -q
    if ! bash "$tools/debian-mirror.sh" bookworm-backports >/dev/null 2>&1; then
      mirror=$(bash "$tools/debian-mirror.sh" bookworm)
      echo "setup: adding bookworm-backports from $mirror"
      printf '%s\n' 'Types: deb' "URIs: $mirror" 'Suites: bookworm-backports' \
        'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
        $sudo tee /etc/apt/sources.list.d/bookworm-backports.sources >/dev/null
    fi
    echo "setup: installing qemu-user from bookworm-backports"
    apt_install -t bookworm-backports qemu-user
  else
    echo "setup: installing qemu-user"
    apt_install qemu-user
  fi
fi
if readelf -lW $qemu | grep -q 'program interpreter'; then
  echo "setup: $qemu is not statically linked" >&2
  exit 1
fi

magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
registration=":qemu-i386:M::$magic:$mask:$qemu:F"
if [ -n "$show_qemu" ]; then
  echo "setup: found $qemu, QEMU $(dpkg-query -W -f='${Version}' qemu-user), statically linked"
  echo "setup: would register it for 32-bit x86 programs as $registration"
  exit 0
fi

binfmt=/proc/sys/fs/binfmt_misc
[ -e $binfmt/register ] || $sudo mount -t binfmt_misc binfmt_misc $binfmt
if [ -e $binfmt/qemu-i386 ] && ! grep -qx "interpreter $qemu" $binfmt/qemu-i386; then
  echo -1 | $sudo tee $binfmt/qemu-i386 >/dev/null
fi
if [ ! -e $binfmt/qemu-i386 ]; then
  echo "setup: this kernel runs no 32-bit programs; running them under $qemu"
  echo "$registration" | $sudo tee $binfmt/register >/dev/null
fi
/lib/ld-linux.so.2 --help >/dev/null 2>&1 || { echo "setup: cannot run 32-bit programs" >&2; exit 1; }
