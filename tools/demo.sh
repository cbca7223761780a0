#!/usr/bin/env bash
# Shows launcher.exe at work under Wine on the demo collection: a CD folder
# mapped to D: that holds a stand-in "qbtrove" in D:\GAMES\, and a working
# directory with demo/cdpath.txt (or the file CDPATH_FILE names). It tells
# what happened: what program started with what command line, or which box
# the launcher showed, and its exit code.
set -euo pipefail
. "$(dirname "$0")/wine-prefix.sh"

programs="$root/build/windows/tests/acceptance/programs"
demo="$root/build/demo"
rm -rf "$demo"
mkdir -p "$demo/work" "$demo/cd/GAMES"
cp "${CDPATH_FILE:-$root/demo/cdpath.txt}" "$demo/work/cdpath.txt"
cp "$programs/qbtrove.exe" "$demo/cd/GAMES/qbtrove.exe"
ln -sfn "$demo/cd" "$WINEPREFIX/dosdevices/d:"

wineserver -w
wineserver -p
trap 'wineserver -k' EXIT

if [ -n "${DISPLAY:-}" ]; then
  wine_display x11
  echo "demo: a box, if the launcher shows one, is on your display: press OK."
else
  # No display: Wine's null driver, and the watcher reads any box and
  # presses OK on it for the user.
  wine_display null
  wine "$programs/watcher.exe" "$(winpath "$demo/box.txt")" "$(winpath "$demo/stop")" &
  watcher=$!
fi

echo "demo: D: is $demo/cd"
echo "demo: cdpath.txt's first line: \"$(head -n 1 "$demo/work/cdpath.txt" | cat -v)\" (^M is a CR)"
status=0
(cd "$demo/work" &&
  QBTROVE_REPORT=$(winpath "$demo/started.txt") timeout 120 wine "$root/build/windows/launcher.exe") ||
  status=$?
touch "$demo/stop"
[ -n "${watcher:-}" ] && wait "$watcher"

if [ $status -eq 124 ]; then
  echo "demo: the launcher did not end within 120 s (a box nobody answered?)"
  exit 1
fi
if [ -s "$demo/started.txt" ]; then
  echo "demo: the launcher started $(sed -n 's/^module=//p' "$demo/started.txt")"
  echo "demo:   its command line: $(sed -n 's/^commandline=//p' "$demo/started.txt")"
  echo "demo:   its argument:     $(sed -n 's/^winmain=//p' "$demo/started.txt")"
else
  echo "demo: the launcher started nothing"
fi
if [ -s "$demo/box.txt" ]; then
  echo "demo: it showed a box titled \"$(sed -n 's/^caption=//p' "$demo/box.txt")\":"
  sed -n 's/^text=/demo:   /p' "$demo/box.txt"
fi
echo "demo: the launcher's exit code: $status"
