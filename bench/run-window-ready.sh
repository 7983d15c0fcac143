#!/bin/sh
# Times the filled main window, and a bare widgets window's first paint in
# turn with it, on a private X server (scripts/with-xvfb, no window manager),
# then off screen. The bare programs are built with halvane_window_ready.
# Usage: bench/run-window-ready.sh [BINARY] [RUNS]
set -eu
here=$(dirname "$0")
binary=${1:-build/bench/halvane_window_ready}
runs=${2:-5}
[ -x "$binary" ] || { echo "no $binary; build the halvane_window_ready target first" >&2; exit 2; }

# Outside a desktop session the toolkit wants a private runtime folder.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

status=0
echo "== Xvfb"
bash "$here/../scripts/with-xvfb" --no-wm -- "$binary" "$runs" || status=1
echo
echo "== offscreen"
env -u DISPLAY QT_QPA_PLATFORM=offscreen "$binary" "$runs" || status=1
exit $status
