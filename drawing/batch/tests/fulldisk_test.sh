#!/usr/bin/env bash
# The drawing program's outputs on a full disk: a 16 KiB tmpfs mounted in a private mount
# namespace (no root needed). Every write fails with its message and exit 1, and no part of a
# file stays behind. Skipped (77) where user namespaces are not allowed.
# usage: fulldisk_test.sh TRELMO SAMPLE.kzt
set -u
trelmo=$(realpath "$1")
sample=$(realpath "$2")
unshare --user --map-root-user --mount true 2>/dev/null || { echo "no user namespaces"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/fulldisk.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/full"
TRELMO=$trelmo SAMPLE=$sample WORK=$work unshare --user --map-root-user --mount bash -c '
  set -u
  mount -t tmpfs -o size=16k none "$WORK/full" || exit 77
  cd "$WORK"
  failures=0
  check() {  # check NAME EXPECTED-TEXT ARGS...: exit 1, the text said, nothing left
    local name=$1 text=$2; shift 2
    local said
    said=$(QT_QPA_PLATFORM=offscreen "$TRELMO" "$@" 2>&1)
    local code=$?
    if [ "$code" != 1 ]; then echo "$name: exit $code, not 1: $said"; failures=$((failures + 1)); fi
    case $said in *"$text"*) ;; *) echo "$name: did not say \"$text\": $said"; failures=$((failures + 1)) ;; esac
    if [ -n "$(ls -A "$WORK/full")" ]; then
      echo "$name: left $(ls -A "$WORK/full")"; failures=$((failures + 1)); rm -f "$WORK"/full/* "$WORK"/full/.??*
    fi
  }
  check "TIFF" "Error on save" --export "$SAMPLE" "$WORK/full/x.tif" --colour
  check "BMP" "Error on save" --export "$SAMPLE" "$WORK/full/x.bmp"
  check "PDF" "Error on save" --export "$SAMPLE" "$WORK/full/x.pdf"
  check "SVG" "Error on save" --export "$SAMPLE" "$WORK/full/x.svg"
  check "print" "not printed. Out of disk space." --print "$SAMPLE" "$WORK/full/x.pdf"
  exit $((failures > 0))
'
