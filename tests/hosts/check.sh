#!/usr/bin/env bash
# Usage: tests/hosts/check.sh LIBRARY
# Shows the library to Qtractor and Ardour, which need neither a display nor a sound card for it.
set -euo pipefail

here=$(dirname "$(realpath "$0")")
HOME=$(mktemp -d)
trap 'rm -rf "$HOME"' EXIT
unset "${!XDG_@}" DISPLAY
export HOME LXVST_PATH=$HOME/plug-ins
mkdir -p "$HOME"/.local/share "$HOME"/.config/ardour7/scripts "$LXVST_PATH"
cp "$here"/{player,listener}.lua "$HOME"/.config/ardour7/scripts

library=$LXVST_PATH/${1##*/}
cp "$1" "$library"
touch --date='1 minute ago' "$library" # Ardour trusts a scan only if it is newer by whole seconds

log=$HOME/log

fail() {
    uniq "$log" >&2
    echo "FAILED  $*" >&2
    exit 1
}

# logged COMMAND...: runs it into the log. A crash or a hang fails the check.
logged() {
    timeout --kill-after=5 100 "$@" &>"$log" || fail "${1##*/} ended with status $?"
}

scan_with_qtractor() {
    logged /usr/lib/*/qtractor/qtractor_plugin_scan <<<"VST2:$library"
    # Audio ins and outs, MIDI ins and outs, parameters. Qtractor gives a MIDI input to instruments.
    grep -qF 'VST|Velmora-7NX|2:2|1:0|800:0|GUI' "$log" || fail "Qtractor does not list the plug-in as an instrument"
    echo "ok      Qtractor lists the plug-in as an instrument"
}

scan_with_ardour() {
    LD_LIBRARY_PATH=/usr/lib/ardour7 logged /usr/lib/ardour7/ardour-vst-scanner -f "$library"
    grep -q 'name="Velmora-7NX".* category="Instrument"' "$HOME"/.cache/ardour7/vst/*.v2i ||
        fail "Ardour does not list the plug-in as an instrument"
    echo "ok      Ardour lists the plug-in as an instrument"
}

# run_project STEP
run_project() {
    logged ardour7-lua "$here/project.lua" "$1" "$HOME"
    grep '^ok ' "$log"
}

scan_with_qtractor
scan_with_ardour
run_project save
run_project reopen
