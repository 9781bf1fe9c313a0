#!/usr/bin/env bash
# Runs a window test as on a player's desktop: an X display of its own with a window manager
# that draws a frame and a title bar around every window, and a panel along the top that the
# windows must leave free.
#   under-window-manager.sh WIDTHxHEIGHT PANEL SCALE command [arguments...]
# WIDTHxHEIGHT and PANEL (the panel's height) are the screen's pixels, SCALE the program's
# scaling. PANEL "none" runs the display bare, without a window manager (a kiosk). Xvfb or
# openbox missing is a failure: the test cannot say the windows fit without them.
set -euo pipefail
[ $# -ge 4 ] || { echo "usage: $0 WIDTHxHEIGHT PANEL SCALE command [arguments...]" >&2; exit 2; }
size=$1 panel=$2 scale=$3
shift 3
tools="Xvfb openbox"
[ "$panel" = none ] && tools=Xvfb
for tool in $tools; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (bash .ci/install-deps installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
server="" manager=""
cleanup() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to ten seconds for a program started in the background to write a file.
await() {
  local file=$1 pid=$2 name=$3
  for _ in $(seq 100); do
    [ -s "$file" ] && return 0
    kill -0 "$pid" 2>/dev/null || { echo "$name ended at start:" >&2; cat "$work"/*.log >&2; exit 1; }
    sleep 0.1
  done
  echo "$name did not start in time" >&2
  exit 1
}

# The server picks a free display and writes its number; 96 dots an inch as on most desktops.
Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!
await "$work/display" "$server" Xvfb
export DISPLAY=":$(head -n1 "$work/display")"

if [ "$panel" != none ]; then
cat >"$work/rc.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>$panel</top><bottom>0</bottom><left>0</left><right>0</right></margins>
  <desktops><number>1</number></desktops>
</openbox_config>
EOF
# The manager runs its start-up command once it manages the screen.
openbox --config-file "$work/rc.xml" --startup "cp $work/rc.xml $work/ready" >"$work/openbox.log" 2>&1 &
manager=$!
await "$work/ready" "$manager" openbox
fi

export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale"
unset QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_AUTO_SCREEN_SCALE_FACTOR
"$@"
