#!/usr/bin/env bash
# Usage: tests/windows/check.sh BUILD_FOLDER
# Inspects both DLLs, and runs the 64-bit one under Wine. Needs a display; 'scripts/test windows' provides one.
set -euo pipefail

build=$1
work=$(mktemp -d)
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
trap 'wineserver --kill; wineserver --wait; rm -rf "$work"' EXIT

fail() {
    echo "FAILED  $*" >&2
    exit 1
}

# inspect CPU DLL
inspect() {
    local headers exports name
    headers=$("$1-w64-mingw32-objdump" --private-headers "$2")
    exports=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/.*\] \([^ ]*\)$/\1/p' <<<"$headers" | tail -n +2)
    for name in VSTPluginMain main png_create_read_struct png_write_png; do
        grep -qx "$name" <<<"$exports" || fail "$2 does not export $name"
    done
    ! grep -vxE 'VSTPluginMain|main|png_\w+' <<<"$exports" || fail "$2 exports more than it should"
    ! grep 'DLL Name' <<<"$headers" | grep -viE ' (kernel32|user32|gdi32|advapi32|comdlg32|shell32|msvcrt)\.dll' ||
        fail "$2 imports what Windows does not ship"
    echo "ok      exports and imports of $2"
}

# peak SOX_INPUT...
peak() {
    sox -V1 "$@" --null stats 2>&1 | awk '/^Pk lev dB/ { print $4 == "-inf" ? -200 : int($4) }'
}

compare_renderings() {
    # A saw through a resonant filter into the reverb, with no drift and no random start phases.
    local sound=(--program 0 --set 9=0 --set 107=0 --set 20=0.012 --set 21=1 --set 61=0.6 --set 62=0.5 --set 170=0.11
        --set 173=0.3 --set 182=0.5 --set 188=1 --set 197=0.6)
    "$build/bin/velmora-host" "$build/Velmora-7NX.so" "${sound[@]}" --output "$work/linux.wav" >/dev/null
    wine "$build/win64/bin/velmora-host.exe" "$dll" "${sound[@]}" --output "$work/windows.wav" >/dev/null

    local level difference
    level=$(peak "$work/linux.wav")
    difference=$(peak --combine mix --volume 1 "$work/linux.wav" --volume -1 "$work/windows.wav")
    ((level > -30 && difference < level - 80)) || fail "the phrase peaks at $level dB, the difference at $difference dB"
    echo "ok      the phrase peaks at $level dB, and its difference between the systems at $difference dB"
}

inspect i686 "$build/win32/Velmora-7NX.dll"
inspect x86_64 "$build/win64/Velmora-7NX.dll"

dll=Z:${build//\//\\}\\win64\\Velmora-7NX.dll
compare_renderings
timeout 120 wine "$build/win64/bin/windows_test.exe" "$dll"
