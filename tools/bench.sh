#!/usr/bin/env bash
# Whole-process wall time of launcher.exe under Wine, with a persistent Wine
# server and the stand-in as the collection's program, against (a) the floor,
# a program that only makes the same WinExec call, (b) the same job as a
# batch file run by cmd, (c) the same sources on mingw-w64's C runtime.
# The machine is shared and noisy: read the ratios, not the times.
set -euo pipefail
. "$(dirname "$0")/wine-prefix.sh"

runs=${BENCH_RUNS:-30}
windows="$root/build/windows"
bench="$root/build/bench"
rm -rf "$bench"
mkdir -p "$bench/work" "$bench/cd/GAMES"
printf 'D:\\GAMES\\\r\n' > "$bench/work/cdpath.txt"
printf 'start "" D:\\GAMES\\qbtrove D:\\GAMES\\\r\n' > "$bench/work/launch.bat"
cp "$windows/tests/acceptance/programs/qbtrove.exe" "$bench/cd/GAMES/"
cp "$windows/launcher.exe" "$windows/bench/floor.exe" "$windows/bench/launcher_crt.exe" "$bench/work/"
ln -sfn "$bench/cd" "$WINEPREFIX/dosdevices/d:"

wine_display null
wineserver -w
wineserver -p
trap 'wineserver -k' EXIT
# The stand-in reports, becomes idle, and ends after a tenth of a second.
export QBTROVE_REPORT=$(winpath "$bench/started.txt") QBTROVE_LINGER_MS=100

cd "$bench/work"
# The launcher runs first and last, so that a drift of the machine during the
# run shows, and its median is taken over both.
hyperfine --style basic --warmup 5 --runs "$runs" --export-json "$bench/results.json" \
  -n launcher 'wine launcher.exe' \
  -n floor 'wine floor.exe' \
  -n batch 'wine cmd /c launch.bat' \
  -n crt 'wine launcher_crt.exe' \
  -n launcher-again 'wine launcher.exe' >"$bench/hyperfine.txt"

/usr/bin/python3 - "$bench/results.json" <<'PY'
import json, os, sys
import statistics
times = {}
for result in json.load(open(sys.argv[1]))["results"]:
    times.setdefault(result["command"].removesuffix("-again"), []).extend(result["times"])
files = {"launcher": "launcher.exe", "floor": "floor.exe", "batch": "launch.bat",
         "crt": "launcher_crt.exe"}
medians = {name: statistics.median(runs) for name, runs in times.items()}
print("| program | median (ms) | launcher / it | size (bytes) |")
print("|---|---|---|---|")
for name, median in medians.items():
    print("| %s | %.0f | %.2f | %d |" % (name, median * 1000, medians["launcher"] / median,
                                      os.path.getsize(files[name])))
PY
