#!/usr/bin/env bash
# Two clean builds, in folders of different names, must give the same bytes:
# with each of the two compilers.
set -euo pipefail
cd "$(dirname "$0")/.."
for toolchain in mingw-i686 clang-mingw-i686; do
  for copy in a b; do
    rm -rf "build/reproducible-$copy"
    cmake -S . -B "build/reproducible-$copy" -DCMAKE_BUILD_TYPE=MinSizeRel \
      -DCMAKE_TOOLCHAIN_FILE="cmake/$toolchain.cmake" >/dev/null
    cmake --build "build/reproducible-$copy" --target launcher >/dev/null
  done
  cmp build/reproducible-{a,b}/launcher/launcher.exe
  echo "reproducible: two clean $toolchain builds of launcher.exe are byte-identical"
done
