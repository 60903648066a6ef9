# Shared by run.sh and test.sh, which source it from the project's folder. Nothing here is done twice.

install_packages() {
    local installed missing=() name command
    installed=$'\n'$(dpkg-query -W -f '${Package} ${db:Status-Status}\n')$'\n'
    while IFS=: read -r name command; do
        [[ -z $name || $name == \#* || $installed == *$'\n'"$name installed"$'\n'* ]] && continue
        [[ -n $command ]] && command -v "$command" >/dev/null && continue
        missing+=("$name")
    done <tools/packages.txt
    ((${#missing[@]} == 0)) && return

    echo "Installing ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

install_clip_art() {
    [[ tools/clipart/node_modules/.package-lock.json -nt tools/clipart/package-lock.json ]] && return
    echo "Installing the clip art"
    (cd tools/clipart && npm ci --ignore-scripts --no-audit --no-fund)
}

# build PRESET. Configures again when the presets changed since the build folder's cache was written.
build() {
    [[ -f build/$1/build.ninja && build/$1/CMakeCache.txt -nt CMakePresets.json ]] || cmake --preset "$1"
    cmake --build --preset "$1"
}

install_packages
install_clip_art
