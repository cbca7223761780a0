#!/usr/bin/env bash
# Renders the launcher's two boxes as a user sees them, caption bar and all,
# into docs/: Wine's virtual desktop on a private Xvfb display draws them.
set -euo pipefail
. "$(dirname "$0")/wine-prefix.sh"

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

for case in no-path-file no-start; do
  (cd "$shots/$case" && wine explorer /desktop=quillbrook,620x190 "$root/build/windows/launcher.exe" \
     >/dev/null 2>&1 &)
  # The desktop window appears first; the box a little after it.
  geometry=
  for _ in $(seq 600); do
    geometry=$(xwininfo -root -tree | awk '/"quillbrook - Wine desktop"/ {print $(NF-1); exit}')
    [ -n "$geometry" ] && break
    sleep 0.1
  done
  [ -n "$geometry" ] || { echo "screenshots: no Wine desktop appeared" >&2; exit 1; }
  sleep 8
  import -display "$display" -window root -crop "$geometry" +repage "$root/docs/$case.png"
  echo "screenshots: docs/$case.png"
  wineserver -k
  wineserver -w
done
