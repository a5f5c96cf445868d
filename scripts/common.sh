# What the scripts share: the Debian packages for each purpose, and how a build folder is made. Sourced, not run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build
library=$build/Velmora-7NX.so

build_packages=(g++ cmake ninja-build pkgconf libpng-dev zlib1g-dev libx11-dev libstb-dev fonts-liberation2
    libcairo2-dev fonts-roboto-unhinted)
test_packages=(libgtest-dev libgmock-dev amsynth sox xvfb xauth xdotool locales)
bench_packages=(libbenchmark-dev amsynth)
host_packages=(ardour qtractor)
fuzz_packages=(clang libclang-rt-dev)
format_packages=(clang-format)

announce() {
    printf '\n== %s\n' "$*"
}

# Prints the comment at the top of the running script.
usage() {
    sed -n '2,/^[^#]/s/^# \?//p' "$0"
}

# For an argument that the script does not take: answers --help, refuses anything else.
help_or_refuse() {
    if [[ $1 == --help || $1 == -h ]]; then
        usage
        exit 0
    fi
    echo "${0##*/}: unknown argument '$1'" >&2
    usage >&2
    exit 2
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

# Installs those of the given packages that are missing.
need_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "No apt here, so your system's equivalents of these are taken to be installed: $*"
        return
    fi
    local package missing=()
    for package; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    announce "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

# build_in FOLDER [CMAKE OPTION]...
build_in() {
    local folder=$1
    shift
    announce "Building in ${folder#"$root"/}"
    cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@"
    cmake --build "$folder"
}

# build_release [CMAKE OPTION]...: the plug-in and the tools, with tests and benchmarks only where an option asks.
build_release() {
    need_packages "${build_packages[@]}"
    build_in "$build" -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCHMARKS=OFF "$@"
}

# Runs a sanitized program, whose fixed memory layout clashes with the wide address randomisation of newer kernels.
with_fixed_addresses() {
    if setarch --addr-no-randomize true 2>/dev/null; then setarch --addr-no-randomize "$@"; else "$@"; fi
}

# Keeps everything that runs afterwards away from the user's own settings.
use_temporary_settings() {
    XDG_CONFIG_HOME=$(mktemp -d)
    export XDG_CONFIG_HOME
    trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
}
