#!/usr/bin/env bash
# tools/check-setup-windows.sh [BUILD_DIR] [SHOT_DIR]: the setup wizard as a user meets it, on a
# private X server with a window manager (Xvfb, openbox), driven by xdotool. Checks what only a
# real window manager shows: the page window is active at start and its title is exactly the
# page's caption; its hints offer no minimise or maximise; Enter goes to the next page; a page
# minimised anyway comes back; the backdrop is navy. Screenshots go to SHOT_DIR (default
# BUILD_DIR/setup-windows). Exits 77 (skipped) when Xvfb, openbox, xdotool, xprop or
# ImageMagick's import/convert are missing.
set -uo pipefail
build=$(cd "${1:-build}" && pwd)
shots=${2:-$build/setup-windows}
for tool in Xvfb openbox xdotool xprop import convert; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
[ -x "$build/bin/setup" ] || { echo "no $build/bin/setup"; exit 1; }
language=$(sed -n 's/^UI_LANGUAGE:[A-Z]*=//p' "$build/CMakeCache.txt")
case "$language" in
  6) welcome="Installation af Kryds og Tværs Programmer"; second="Udpeg plads på harddisk" ;;
  7) welcome="SETUP"; second="SETUP Type" ;;
  10) welcome="Instalación del programa de crucigramas"; second="Elegir el sitio de destinación" ;;
  *) welcome="Installation of Crossword programs"; second="Choose destination location" ;;
esac

work=$(mktemp -d)
source "$(dirname "$0")/xsession.sh"
mkdir -p "$shots" "$work/home"

start_x_session "$work" 1280x1024x24

cd "$work"
HOME=$work/home CROSSWORD_REGISTRY=$work/registry XDG_DATA_HOME=$work/home/share \
  QT_QPA_PLATFORM=xcb "$build/bin/setup" >"$work/setup.log" 2>&1 &
pids+=($!)

failures=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok: $1"; else echo "FAILED: $1"; failures=$((failures + 1)); fi
}
# Polls up to 15 s (slow under sanitizers) for the active window's title to be $1.
activeTitleIs() {
  for _ in $(seq 75); do
    [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ] && return 0
    sleep 0.2
  done
  echo "  active window: '$(xdotool getactivewindow getwindowname 2>/dev/null)', wanted '$1'"
  return 1
}
# No minimise (8) or maximise (16) among the functions the window allows its manager.
hintsOfferNoMinimise() {
  local hints flags functions
  hints=$(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ' ')
  flags=$(cut -d, -f1 <<<"$hints")
  functions=$(cut -d, -f2 <<<"$hints")
  [ -n "$flags" ] && (( flags & 1 )) && (( (functions & 1) == 0 && (functions & 24) == 0 ))
}
navyAt() {  # navyAt X Y
  [ "$(convert "$shots/start.png" -format "%[pixel:p{$1,$2}]" info:)" = "srgb(0,0,128)" ]
}

check "the welcome page is the active window, titled exactly \"$welcome\"" activeTitleIs "$welcome"
import -window root "$shots/start.png"
page=$(xdotool getactivewindow)  # not by name: a backdrop may bear the same title
check "the page's title property carries nothing appended" \
  test "$(xprop -id "$page" _NET_WM_NAME | sed -n 's/.*= "\(.*\)"$/\1/p')" = "$welcome"
check "the page's hints offer no minimise and no maximise" hintsOfferNoMinimise "$page"
check "the backdrop is navy below its title panel" navyAt 20 1000

xdotool key --clearmodifiers Return
check "Enter goes to the next page, which is active" activeTitleIs "$second"
import -window root "$shots/second.png"

page=$(xdotool getactivewindow)
xdotool windowminimize "$page"
sleep 1
check "a page minimised anyway comes back, active" activeTitleIs "$second"
import -window root "$shots/after-minimise.png"

echo "screenshots in $shots"
[ "$failures" -eq 0 ]
