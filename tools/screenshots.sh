#!/usr/bin/env bash
# Takes screenshots of both pages of the window showing one number, in a private X
# server: tools/screenshots.sh NUMBER OUTPUT-PREFIX writes PREFIX-1.png and PREFIX-2.png,
# and PREFIX-menu.png: page 1 with the Roman row's menu open.
set -euo pipefail
number=$1
prefix=$(realpath -m "$2")
cd "$(dirname "$0")/.."
source scripts/x_session.sh

start_program build/app/numoral
type_entry "$number"
convert "$(settle)" "$prefix-1.png"

# The menu is a window of its own: the shot is of the screen, cut to the main window.
xdotool mousemove --window "$window" 700 387 click 3   # the Roman row's value
sleep 0.5
import -window root -crop "${window_width}x${window_height}+$window_x+$window_y" +repage "$prefix-menu.png"
xdotool key Escape   # closes the menu only
sleep 0.3

click_at 120 12   # the tab "Numoral 2"
convert "$(settle)" "$prefix-2.png"
