# How the Windows libraries are built. Sourced after common.sh, not run.

windows_packages=(g++-mingw-w64-i686-win32 g++-mingw-w64-x86-64-win32 libz-mingw-w64-dev)
wine_packages=(wine wine64)
libpng_source=${VELMORA_LIBPNG_SOURCE:-$build/libpng/source}

# Unpacks Debian's libpng source, through a private copy of apt's lists so that the system's stay as they are.
fetch_libpng() {
    [[ ! -f $libpng_source/png.h ]] || return 0
    if [[ -n ${VELMORA_LIBPNG_SOURCE-} ]] || ! command -v apt-get >/dev/null; then
        echo "Set VELMORA_LIBPNG_SOURCE to a folder with the source of libpng 1.6." >&2
        exit 1
    fi
    announce "Fetching libpng's source"
    local work=$build/libpng list
    rm -rf "$work"
    mkdir -p "$work"/{sources,lists/partial,cache,source}
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
        [[ ! -f $list ]] || sed -E 's/^deb /deb-src /; s/^Types:.*/Types: deb-src/' "$list" >"$work/sources/${list##*/}"
    done
    local apt=(apt-get -qq -o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$work/sources"
        -o Dir::State::lists="$work/lists" -o Dir::Cache="$work/cache" -o APT::Sandbox::User="$(id -un)")
    "${apt[@]}" update || true # other vendors' repositories may have no sources
    (cd "$work" && "${apt[@]}" source --tar-only --download-only libpng1.6)
    tar -xf "$work"/libpng*.orig.tar.?z -C "$libpng_source" --strip-components=1
    rm -r "$work"/{sources,lists,cache}
}

# build_windows [CMAKE OPTION]...: needs the release build, whose generators it runs.
build_windows() {
    need_packages "${windows_packages[@]}"
    fetch_libpng
    local target
    for target in win32:i686 win64:x86_64; do
        build_in "$build/${target%:*}" --toolchain "$root/cmake/windows/Toolchain.cmake" -DVELMORA_CPU="${target#*:}" \
            -DVELMORA_TOOLS_DIR="$build" -DVELMORA_LIBPNG_SOURCE="$(realpath "$libpng_source")" -DVELMORA_TESTS=OFF "$@"
    done
}
