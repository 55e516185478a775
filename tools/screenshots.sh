#!/usr/bin/env bash
# Takes screenshots of both pages of the window showing one number, in a private X
# server: tools/screenshots.sh NUMBER OUTPUT-PREFIX writes PREFIX-1.png and PREFIX-2.png.
set -euo pipefail
number=$1
prefix=$(realpath -m "$2")
cd "$(dirname "$0")/.."
source scripts/x_session.sh

start_program build/app/numoral
type_entry "$number"
convert "$(settle)" "$prefix-1.png"
click_at 120 12   # the tab "Numoral 2"
convert "$(settle)" "$prefix-2.png"
