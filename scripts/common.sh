# Shared by the scripts: moves to the project root and offers install_packages and build.
set -euo pipefail
caller_folder=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

fail() {
    echo "error: $*" >&2
    exit 1
}

# list_packages FILE: the package names of FILE, one a line.
list_packages() {
    sed 's/#.*//; /^\s*$/d' "$1"
}

# Installs whichever of scripts/packages.txt are missing.
install_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(list_packages scripts/packages.txt)

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. The build needs your system's equivalents of: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "missing packages; as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# make_sysroot ARCHITECTURE: unpacks Debian's packages of scripts/sysroot-packages.txt for that architecture into
# build/sysroot-ARCHITECTURE, unless it holds them already. Nothing is installed on this machine.
make_sysroot() {
    local folder=build/sysroot-$1 packages
    packages=$(list_packages scripts/sysroot-packages.txt | paste -sd ,)
    [[ -f $folder/packages && $(<"$folder/packages") == "$packages" ]] && return
    echo "Making $folder"
    rm -rf "$folder" "$folder.new"
    mmdebstrap --quiet --variant=extract --architectures="$1" --include="$packages" bookworm "$folder.new"
    echo "$packages" >"$folder.new/packages"
    mv "$folder.new" "$folder"
}
