# Numoral — running the program in a private X server (Xvfb), for the real-window test
# and for screenshots. Source it, then call start_program; cleanup runs on exit.

screen_width=1280
screen_height=1024

start_x_server() {
    local n
    for n in $(seq 90 190); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { DISPLAY=":$n"; break; }
    done
    export DISPLAY
    Xvfb "$DISPLAY" -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "The X server did not start on $DISPLAY" >&2
    return 1
}

# Commands that cleanup runs after stopping the program, before the X server: the
# stopping of whatever else the caller started for the session.
cleanup_steps=()

cleanup() {
    [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null || true
    local step
    for step in "${cleanup_steps[@]}"; do $step || true; done
    [ -n "${xvfb_pid:-}" ] && { kill "$xvfb_pid"; wait "$xvfb_pid"; } 2>/dev/null || true
    [ -n "${session_dir:-}" ] && rm -rf "$session_dir"
}

# Starts the program on the X server (started here unless it runs already) and waits
# for its window; sets window, window_x, window_y, window_width and window_height.
# The program speaks the language of program_locale, the locale variables it runs
# with and no others ("LANG=de_DE.UTF-8" unless set), and its window is found by
# window_title (the German title unless set).
start_program() {
    local program=$1
    local locale=${program_locale:-LANG=de_DE.UTF-8}
    local title=${window_title:-Numoral in verschiedenen Kulturen}
    session_dir=${session_dir:-$(mktemp -d)}
    trap cleanup EXIT
    [ -n "${xvfb_pid:-}" ] || start_x_server
    # shellcheck disable=SC2086  # one word per variable
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $locale QT_QPA_PLATFORM=xcb "$program" \
        >"$session_dir/program.log" 2>&1 &
    program_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
    [ -n "$window" ] || { echo "The window did not appear" >&2; return 1; }
    eval "$(xdotool getwindowgeometry --shell "$window")"
    window_x=$X window_y=$Y window_width=$WIDTH window_height=$HEIGHT
    xdotool windowfocus --sync "$window"
    settle >/dev/null
}

# Regions of the client area (WxH+X+Y): the pages, and the message label right of the
# spin control. Neither holds the entry field, whose text cursor blinks.
pages=1112x615+0+0
message=480x41+232+615

# A screenshot of the window's client area.
shot() {
    local file
    file=$(mktemp -p "$session_dir" shot-XXXXXX.xwd)
    xwd -id "$window" -silent >"$file"
    echo "$file"
}

# The pixels of a region of a screenshot, as a checksum.
pixels() {
    convert "$1" -crop "$2" +repage rgb:- | md5sum | cut -d' ' -f1
}

# Whether two screenshots agree in a region.
same() {
    [ "$(pixels "$1" "$3")" = "$(pixels "$2" "$3")" ]
}

# A screenshot once whatever the last input set off has been drawn: after a moment for
# the program to take the input, until two screenshots in a row agree. Prints its name.
settle() {
    local previous current
    sleep 0.2
    previous=$(shot)
    for _ in $(seq 40); do
        sleep 0.1
        current=$(shot)
        if same "$previous" "$current" "$pages" && same "$previous" "$current" "$message"; then
            echo "$current"
            return 0
        fi
        previous=$current
    done
    echo "$current"
}

# A click at a point of the client area, given in pixels of the window at a scale of
# 1; point_scale (whole, 1 unless set) is the number of device pixels to such a pixel.
click_at() {
    xdotool mousemove --window "$window" $(($1 * ${point_scale:-1})) $(($2 * ${point_scale:-1})) click 1
}

# Replaces the entry field's text by typing, as a user would.
type_entry() {
    click_at 120 636
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
}
