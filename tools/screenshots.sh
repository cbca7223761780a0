#!/usr/bin/env bash
# Renders the launcher's two boxes as a user sees them, caption bar and all,
# into docs/: Wine's virtual desktop on a private Xvfb display draws them.
set -euo pipefail
. "$(dirname "$0")/wine-prefix.sh"

programs="$root/build/windows/tests/acceptance/programs"
shots="$root/build/screenshots"
rm -rf "$shots"
mkdir -p "$shots/no-path-file" "$shots/no-start" "$shots/cd" "$root/docs"
printf 'D:\\GAMES\\\r\n' > "$shots/no-start/cdpath.txt"   # and D: holds no games
ln -sfn "$shots/cd" "$WINEPREFIX/dosdevices/d:"

display=:${SCREENSHOT_DISPLAY:-97}
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'wineserver -k 2>/dev/null || true; kill $xvfb' EXIT
export DISPLAY=$display
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
wine_display x11

wait_for() {
  for _ in $(seq 600); do eval "$1" && return 0; sleep 0.1; done
  echo "screenshots: timed out waiting for: $1" >&2
  exit 1
}

for case in no-path-file no-start; do
  box="$shots/$case/box.txt"
  # The watcher makes the desktop and waits in it for the box, which it
  # leaves open, drawn active; then the launcher joins that desktop.
  (cd "$shots/$case" && wine explorer /desktop=quillbrook,620x190 "$programs/watcher.exe" \
     "$(winpath "$box")" "$(winpath "$shots/$case/stop")" show >/dev/null 2>&1 &)
  wait_for '[ -e "$box" ]'
  (cd "$shots/$case" && wine explorer /desktop=quillbrook "$root/build/windows/launcher.exe" \
     >/dev/null 2>&1 &)
  wait_for 'grep -qx box "$box"'
  geometry=$(xwininfo -root -tree | awk '/"quillbrook - Wine desktop"/ {print $(NF-1); exit}')
  sleep 1   # for the box to be drawn anew as the active window
  import -display "$display" -window root -crop "$geometry" +repage "$root/docs/$case.png"
  echo "screenshots: docs/$case.png"
  wineserver -k
  wineserver -w
done
