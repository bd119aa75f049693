# Shared by the scripts that drive the real build/vow on a virtual display. To be sourced from the project's root.

work=$(mktemp -d)
export XDG_DATA_HOME=$work/data ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
save=$XDG_DATA_HOME/vow-or-never/save.db
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; wait 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $1" >&2
  cat "$work/log" >&2 || true
  exit 1
}

# Usage: eventually WHAT COMMAND...
eventually() {
  local deadline=$((SECONDS + 90))
  until "${@:2}"; do
    [ $SECONDS -lt $deadline ] || fail "waited in vain until $1"
    sleep 0.2
  done
}

start_display() {
  Xvfb -displayfd 3 -screen 0 1600x1300x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
  eventually "the display is up" test -s "$work/display"
  DISPLAY=:$(cat "$work/display")
  export DISPLAY
}

find_window() { window=$(xdotool search --onlyvisible --name '^Vow or Never$' 2>/dev/null); }

start_game() {
  build/vow 2>"$work/log" &
  game=$!
  eventually "the window is open" find_window
}

# Usage: saved KEY. Reads a copy, so as not to stand in the game's way.
saved() {
  cp "$save" "$work/copy.db" 2>/dev/null && sqlite3 "$work/copy.db" "SELECT value FROM prefs WHERE key = '$1'" 2>/dev/null
}

is_saved() { [ "$(saved "$1")" = "$2" ]; }

# Usage: tap X Y, in screen units from the top left of a window that is 9:16 or wider.
tap() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $((WIDTH / 2 + ($1 - 540) * HEIGHT / 1920)) $(($2 * HEIGHT / 1920)) click 1
}
