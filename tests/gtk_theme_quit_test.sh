#!/usr/bin/env bash
# The sanitizer build on a real X server under the GTK 3 platform theme, as many GNOME and Xfce
# desktops start Qt programs, with no sanitizer options but the suppressions file: Help > Quit,
# chosen from the keyboard, ends it with status 0 and no report.
# Usage: gtk_theme_quit_test.sh PROGRAM SUPPRESSIONS
set -euo pipefail
program=$1 suppressions=$2

work=$(mktemp -d)
server= pid=
# Every way out ends the server and the program and removes the folder, so it must not stop at
# the first kill of a process that has already gone.
finish() {
  local status=$?
  set +e
  [ -n "$pid" ] && { kill -KILL -- "-$pid"; wait "$pid"; } 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  if [ "$status" -ne 0 ] && [ -f "$work/stderr" ]; then
    echo "-- the program's stderr:"
    [ -s "$work/stderr" ] && cat "$work/stderr" || echo "(empty)"
  fi
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "$*"
  exit 1
}

# Runs the command every tenth of a second until it succeeds, for at most that many seconds.
within() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# A display of its own, numbered by the server, so that runs side by side never meet.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
numbered() { [ -s "$work/display" ] || ! kill -0 "$server" 2>/dev/null; }
if ! within 5 numbered || ! [ -s "$work/display" ]; then
  cat "$work/xvfb.log"
  fail "Xvfb did not start"
fi
export DISPLAY=:$(cat "$work/display")

# In a process group of its own, which the end takes down whole.
env -u ASAN_OPTIONS -u UBSAN_OPTIONS -u QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME=gtk3 \
  LSAN_OPTIONS=suppressions="$suppressions" setsid "$program" >/dev/null 2>"$work/stderr" &
pid=$!
running() { kill -0 "$pid" 2>/dev/null; }
gone() { ! running; }
status=
reap() {
  status=0
  wait "$pid" || status=$?
  pid=
}

main_window() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Brindlex$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    [ "$WIDTH" -gt 400 ] && echo "$w" && return
  done
  return 1
}
window=
shown() { ! running || window=$(main_window); }
within 10 shown || fail "no Brindlex window within 10 s"
if gone; then
  reap
  fail "the program ended with status $status before its window showed"
fi

# A program that falls back from the theme, as it does without qt6-gtk-platformtheme, is no test.
for library in libqgtk3.so libgtk-3.so; do
  grep -q "/$library" "/proc/$pid/maps" || fail "the GTK 3 platform theme did not load: no $library in the program"
done

# A click beside the text gives the window the keys, as there is no window manager to. The window
# can still be moving when it shows, and a click where it was goes to the root window instead.
eval "$(xdotool getwindowgeometry --shell "$window")"
focused() {
  xdotool mousemove --window "$window" 20 $((HEIGHT - 30)) click 1
  sleep 0.2
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]
}
within 5 focused || fail "a click in the window did not give it the keys"
sleep 0.3
for key in alt Left Down Return; do # the menu bar, round to Help, open it, its first item: Quit
  xdotool key "$key"
  sleep 0.4
done

if ! within 5 gone; then
  main_window >/dev/null && fail "Help > Quit did not end the program within 5 s: its window is still up"
  fail "the program closed its window but did not end within 5 s of Help > Quit"
fi
reap
if [ "$status" -ne 0 ] || grep -qE 'Sanitizer|Suppressions used|runtime error' "$work/stderr"; then
  fail "the program quit with status $status or a sanitizer report"
fi
echo "quit with status 0 and no report"
