# Sourced by the window checks after they set `work`, their temporary folder: at exit every
# process in `pids` is killed and the folder removed. start_x_session WORK GEOMETRY starts a
# display of our own (Xvfb picks a free number) with openbox on it, exports DISPLAY and adds
# both processes to `pids`.
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_x_session() {
  local work=$1 geometry=$2 display=
  Xvfb -displayfd 5 -screen 0 "$geometry" -nolisten tcp 5>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do
    display=$(head -1 "$work/display" 2>/dev/null)
    [ -n "$display" ] && break
    sleep 0.2
  done
  [ -n "$display" ] || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=:$display
  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
  sleep 1
}
