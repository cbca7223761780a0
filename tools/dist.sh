#!/usr/bin/env bash
# Packs the release: launcher.exe, a sample cdpath.txt and a readme for
# Windows users, both text files in CR LF.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/dist
rm -rf "$out"
mkdir -p "$out/quillbrook"
cp build/windows/launcher.exe "$out/quillbrook/LAUNCHER.EXE"
printf 'D:\\GAMES\\\r\n' > "$out/quillbrook/CDPATH.TXT"
sed 's/$/\r/' dist/README.TXT > "$out/quillbrook/README.TXT"
# Fixed times and no extra attributes: the same tree packs to the same zip.
touch -d 2026-01-01T00:00:00Z "$out"/quillbrook/*
(cd "$out/quillbrook" && TZ=UTC zip -q -X ../quillbrook-launcher.zip LAUNCHER.EXE CDPATH.TXT README.TXT)
echo "dist: $out/quillbrook-launcher.zip"
unzip -l "$out/quillbrook-launcher.zip"
