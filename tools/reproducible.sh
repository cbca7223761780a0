#!/usr/bin/env bash
# Two clean builds, in folders of different names, must give the same bytes:
# with each of the two compilers. One TAP line a compiler.
set -euo pipefail
cd "$(dirname "$0")/.."
checks=0 status=0
for toolchain in mingw-i686 clang-mingw-i686; do
  for copy in a b; do
    rm -rf "build/reproducible-$copy"
    cmake -S . -B "build/reproducible-$copy" -DCMAKE_BUILD_TYPE=MinSizeRel \
      -DCMAKE_TOOLCHAIN_FILE="cmake/$toolchain.cmake" >/dev/null
    cmake --build "build/reproducible-$copy" --target launcher >/dev/null
  done
  checks=$((checks + 1))
  if cmp build/reproducible-{a,b}/launcher/launcher.exe; then
    echo "ok $checks - two clean $toolchain builds of launcher.exe are byte-identical"
  else
    echo "not ok $checks - two clean $toolchain builds of launcher.exe differ"
    status=1
  fi
done
echo "1..$checks"
exit $status
