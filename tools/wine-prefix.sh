# Sourced: sets up the environment for our private 32-bit Wine prefix under
# build/, and makes the prefix on first use. Never the user's own ~/.wine.
#   WINE_DISPLAY=null  windows exist, but nothing is drawn (headless)
#   WINE_DISPLAY=x11   the ordinary desktop driver, for a user with a display
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="$root/build/wine" WINEARCH=win32 WINEDEBUG=-all
# No .NET or browser engine in this prefix: nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="

if [ ! -e "$WINEPREFIX/.made" ]; then
  echo "wine: making a private prefix in $WINEPREFIX"
  rm -rf "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.made"
fi

# Windows paths for files of ours: Z: is the Unix root in every prefix.
winpath() { printf 'Z:%s' "$(realpath -m "$1" | tr / '\\')"; }

wine_display() {
  if [ "$1" = null ]; then
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
  else
    wine reg delete 'HKCU\Software\Wine\Drivers' /v Graphics /f >/dev/null 2>&1 || true
  fi
}
