#!/usr/bin/env bash
# The sanitizer build on a real X server under the GTK 3 platform theme, as many GNOME and Xfce
# desktops start Qt programs, with no sanitizer options but the suppressions file: Help > Quit,
# chosen from the keyboard, ends it with status 0 and no report.
# Usage: gtk_theme_quit_test.sh PROGRAM SUPPRESSIONS
set -euo pipefail
program=$1 suppressions=$2

work=$(mktemp -d)
server=
cleanup() {
  [ -n "${pid:-}" ] && kill -KILL "$pid" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own, numbered by the server, so that runs side by side never meet.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display")

env -u ASAN_OPTIONS -u UBSAN_OPTIONS -u QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME=gtk3 \
  LSAN_OPTIONS=suppressions="$suppressions" "$program" >/dev/null 2>"$work/stderr" &
pid=$!

window=
for _ in $(seq 300); do
  for w in $(xdotool search --onlyvisible --name '^Brindlex$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    [ "$WIDTH" -gt 400 ] && window=$w
  done
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { cat "$work/stderr"; echo "no window"; exit 1; }

# A click beside the text gives the window the keys, as there is no window manager to.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 20)) $((Y + HEIGHT - 30)) click 1
sleep 0.5
for key in alt Left Down Return; do # the menu bar, round to Help, open it, its first item: Quit
  xdotool key "$key"
  sleep 0.4
done

for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  echo "Help > Quit did not end the program"
  exit 1
fi
status=0
wait "$pid" || status=$?
pid=
if [ "$status" -ne 0 ] || grep -qE 'Sanitizer|Suppressions used|runtime error' "$work/stderr"; then
  cat "$work/stderr"
  echo "status $status"
  exit 1
fi
echo "quit with status 0 and no report"
