#!/usr/bin/env bash
# The drawing program's outputs on a full disk and on a read-only one: 16 KiB tmpfs mounts in
# a private mount namespace (no root needed). Every write fails with its message, the reason
# in words and its exit code, an old file stays whole and no part of a new one stays behind.
# Skipped (77) where user namespaces are not allowed.
# usage: fulldisk_test.sh TRELMO SAMPLE.kzt
set -u
trelmo=$(realpath "$1")
sample=$(realpath "$2")
unshare --user --map-root-user --mount true 2>/dev/null || { echo "no user namespaces"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/fulldisk.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/full" "$work/ro" "$work/in"
cp "$sample" "$work/in/kr0.kzt"
TRELMO=$trelmo SAMPLE=$sample WORK=$work unshare --user --map-root-user --mount bash -c '
  set -u
  mount -t tmpfs -o size=16k none "$WORK/full" || exit 77
  mount -t tmpfs -o size=16k none "$WORK/ro" || exit 77
  echo "old crossword" > "$WORK/ro/old.kzt"
  mount -o remount,ro "$WORK/ro" || exit 77
  cd "$WORK"
  failures=0
  fail() { echo "$1"; failures=$((failures + 1)); }
  # check NAME EXIT FOLDER TEXT ARGS...: the exit code, the text said, FOLDER as it was (not
  # checked for "-": the web files are made empty first and stay so)
  check() {
    local name=$1 code=$2 folder=$3 text=$4; shift 4
    local before said got
    [ "$folder" = - ] || before=$(ls -A "$folder" | sort)
    said=$(QT_QPA_PLATFORM=offscreen "$TRELMO" "$@" 2>&1)
    got=$?
    [ "$got" = "$code" ] || fail "$name: exit $got, not $code: $said"
    case $said in *"$text"*) ;; *) fail "$name: did not say \"$text\": $said" ;; esac
    [ "$folder" = - ] || [ "$(ls -A "$folder" | sort)" = "$before" ] ||
      fail "$name: left $(ls -A "$folder")"
  }
  full="Not enough space on the disk"
  check "TIFF" 1 full "Error on save"$'\''\n'\''"$full: $WORK/full/x.tif" \
    --export "$SAMPLE" "$WORK/full/x.tif" --colour
  check "BMP" 1 full "Error on save"$'\''\n'\''"$full" --export "$SAMPLE" "$WORK/full/x.bmp"
  check "PDF" 1 full "Error on save"$'\''\n'\''"$full" --export "$SAMPLE" "$WORK/full/x.pdf"
  check "SVG" 1 full "Error on save"$'\''\n'\''"$full" --export "$SAMPLE" "$WORK/full/x.svg"
  check "CMYK PDF" 1 full "Error on save"$'\''\n'\''"$full" \
    --export "$SAMPLE" "$WORK/full/x.pdf" --cmyk
  check "print" 1 full "not printed. Out of disk space."$'\''\n'\''"$full" \
    --print "$SAMPLE" "$WORK/full/x.pdf"
  check "series" 1 full "$full" --series "$WORK/in/kr+.kzt" "$WORK/full/s+.tif" --colour
  check "thumbnail" 1 full "$full: $WORK/full/t.png" --thumbnail "$SAMPLE" "$WORK/full/t.png" 1024
  # Files too small for the free room: the disk is filled first.
  head -c 64k /dev/zero > full/filler 2>/dev/null
  check "save" 2 full "Cannot write the file $WORK/full/c.kzt"$'\''\n'\''"$full" \
    --save "$SAMPLE" "$WORK/full/c.kzt"
  check "web" 1 - "$full" --web "$SAMPLE" "$WORK/full/web"
  rm -f full/filler full/web*
  ro="The disk is read-only"
  check "read-only TIFF" 1 ro "Error on save"$'\''\n'\''"$ro: $WORK/ro/" \
    --export "$SAMPLE" "$WORK/ro/x.tif"
  check "read-only save" 2 ro "Cannot open the file $WORK/ro/old.kzt"$'\''\n'\''"$ro" \
    --save "$SAMPLE" "$WORK/ro/old.kzt"
  [ "$(cat ro/old.kzt)" = "old crossword" ] || fail "read-only save: the old file changed"
  check "read-only web" 1 ro "Cannot open $WORK/ro/web.los"$'\''\n'\''"$ro" \
    --web "$SAMPLE" "$WORK/ro/web"
  exit $((failures > 0))
'
