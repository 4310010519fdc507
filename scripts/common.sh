# Shared by the scripts beside it. They all work from the project's root.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() {
    printf '\n==> %s\n' "$*" >&2
}

install_packages() {
    local packages missing=() package
    mapfile -t packages < <(grep -v -e '^#' -e '^$' "$root/scripts/packages.txt")
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! grep -qsx 'ID=debian' /etc/os-release; then
        say "This is not Debian, so nothing is installed for you. If the build fails, install what your" \
            "system calls these Debian 12 packages, which were not found: ${missing[*]}"
        return 0
    fi
    say "Installing ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: everything, unless targets are named.
build() {
    local preset=$1
    shift
    say "Building and baking ($preset)"
    (
        cd "$root"
        [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
        cmake --build --preset "$preset" ${1:+--target "$@"}
    ) >&2
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    say "Testing ($1)"
    (cd "$root" && ctest --parallel "$(nproc)" --preset "$@")
}

sources() {
    find "$root"/{src,tools,tests,bench} \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort
}
