# Sourced: sets up the environment for one of our private Wine prefixes under
# build/, and makes the prefix on first use. Never the user's own ~/.wine.
#   . tools/wine-prefix.sh         32-bit Windows: build/wine32
#   . tools/wine-prefix.sh win64   64-bit Windows, where 32-bit programs run
#                                  under WoW64: build/wine64
# A prefix's architecture is fixed when it is made, hence one folder each.
#   wine_display null  windows exist, but nothing is drawn (headless)
#   wine_display x11   the ordinary desktop driver, for a user with a display
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
arch=${1:-win32}
export WINEPREFIX="$root/build/wine${arch#win}" WINEARCH=$arch WINEDEBUG=-all
# No .NET or browser engine in this prefix: nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="

if [ ! -e "$WINEPREFIX/.made" ]; then
  echo "wine: making a private $arch prefix in $WINEPREFIX"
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
    wine_fonts
  fi
}

# Wine's own fonts (Debian's fonts-wine) in the prefix's Fonts folder, where
# Wine finds them: Debian's Wine 8 never looks in /usr/share/wine/fonts, where
# the package puts them. Without Marlett a caption's close button is drawn as
# the letter "r"; without Tahoma, a box's text is in whatever font is at hand.
wine_fonts() {
  local font fonts="$WINEPREFIX/drive_c/windows/Fonts"
  for font in /usr/share/wine/fonts/*; do
    [ -e "$fonts/${font##*/}" ] || ln -s "$font" "$fonts/"
  done
}
