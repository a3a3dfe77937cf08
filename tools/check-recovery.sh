#!/usr/bin/env bash
# tools/check-recovery.sh [BUILD_DIR] [SHOT_DIR]: unsaved work survives a kill -9. On a private
# X server with a window manager (Xvfb, openbox, xdotool): opens a crossword, changes it, waits
# for the two-minute recovery copy, kills the program with SIGKILL, changes the original as
# another program would, opens it again (a double click after the crash) and checks that the
# copy is offered first by the original's name, that "Yes" opens it as an unsaved window titled
# by the original, that Save asks before writing over the changed original and that Cancel
# there leaves it as it is. Screenshots go to SHOT_DIR
# (default BUILD_DIR/recovery-check). Exits 77 (skipped) when a tool is missing. Takes about
# two and a half minutes: the copy is written on the program's own two-minute timer.
set -uo pipefail
build=$(cd "${1:-build}" && pwd)
shots=${2:-$build/recovery-check}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
for tool in Xvfb openbox xdotool import; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
[ -x "$build/bin/Trelmo" ] || { echo "no $build/bin/Trelmo"; exit 1; }

work=$(mktemp -d)
source "$(dirname "$0")/xsession.sh"
mkdir -p "$shots" "$work/home" "$work/cw" "$work/start"
mkdir -m 0700 "$work/run"
cp "$source_dir/examples/sample13x10.kzt" "$work/cw/x.kzt"
cp "$work/cw/x.kzt" "$work/original.kzt"

start_x_session "$work" 1280x900x24
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_STATE_HOME=$work/state \
  CROSSWORD_REGISTRY=$work/registry QT_QPA_PLATFORM=xcb
recovery=$work/state/Trelmo/recovery

failures=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok: $1"; else echo "FAILED: $1"; failures=$((failures + 1)); fi
}
# Presses Return on every box until the main frame "Pellomir" is active, or a window titled
# $1 is (the recovery offer); up to 30 s.
settle() {
  local title
  for _ in $(seq 150); do
    title=$(xdotool getactivewindow getwindowname 2>/dev/null)
    [ "$title" = "Pellomir" ] && [ -z "${1:-}" ] && return 0
    [ -n "${1:-}" ] && [ "$title" = "$1" ] && return 0
    case "$title" in
      ""|Pellomir) ;;
      *) echo "  box '$title': Return"; xdotool key --clearmodifiers Return ;;
    esac
    sleep 0.2
  done
  echo "  active window: '$title'"
  return 1
}
copies() { find "$recovery" -name '*.kzt' 2>/dev/null | wc -l; }

cd "$work/start"
"$build/bin/Trelmo" "$work/cw/x.kzt" >"$work/first.log" 2>&1 &
first=$!
pids+=($first)
check "the first run shows its main frame" settle
sleep 1
# The second square of the first row ("S") becomes "Q" from the keyboard (a click would open
# the clue editor): changed and not saved.
xdotool key --clearmodifiers Right
sleep 0.3
xdotool type --delay 100 "Q"
sleep 0.5
sleep 0.5
import -window root "$shots/1-changed.png"
echo "waiting for the two-minute recovery copy..."
for _ in $(seq 150); do
  [ "$(copies)" -gt 0 ] && break
  sleep 1
done
check "a recovery copy was written within the interval" test "$(copies)" -gt 0
check "the first run is still running" kill -0 "$first"
kill -9 "$first"
wait "$first" 2>/dev/null
check "the killed run left its copy" test "$(copies)" -gt 0
check "the original file is untouched after the kill" cmp -s "$work/cw/x.kzt" "$work/original.kzt"
# Another program changes the original after the copy was made.
printf 'A line another program added\r\n' >>"$work/cw/x.kzt"
cp "$work/cw/x.kzt" "$work/changed.kzt"

"$build/bin/Trelmo" "$work/cw/x.kzt" >"$work/second.log" 2>&1 &
second=$!
pids+=($second)
check "the next run offers the recovered crossword" settle "Recovered crossword"
sleep 0.5
import -window root "$shots/2-offer.png"
xdotool key --clearmodifiers Return  # Yes, the default
check "the main frame is back" settle
sleep 1
import -window root "$shots/3-opened.png"
# The window is an MDI child, no X window of its own: its copy, written at once, names it.
check "the opened copy is this run's unsaved window of the original" \
  grep -qx "original=$work/cw/x.kzt" "$recovery/$second"-*/1.origin
check "the original file is still as the other program left it" \
  cmp -s "$work/cw/x.kzt" "$work/changed.kzt"
check "the dead run's folder is gone, this run's copy is there" \
  test "$(ls "$recovery" | grep -c "^$first-")" -eq 0 -a "$(copies)" -eq 1
xdotool key --clearmodifiers ctrl+s
check "Save asks before writing over the original changed on disk" settle "Recovered crossword"
sleep 0.5
import -window root "$shots/4-overwrite-question.png"
xdotool key --clearmodifiers Escape  # Cancel
check "the main frame is back after Cancel" settle
check "Cancel leaves the changed original as it is" cmp -s "$work/cw/x.kzt" "$work/changed.kzt"
grep -h "Trelmo:" "$work/first.log" "$work/second.log"
echo "screenshots in $shots"
[ "$failures" -eq 0 ]
