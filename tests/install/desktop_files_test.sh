#!/usr/bin/env bash
# Installs the build into an empty prefix and checks that a desktop finds what it needs there: the
# launcher entry, the catalogue entry and the icon, valid, named alike and where the icon theme looks.
# Usage: desktop_files_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1 build=$2
id=org.vorpeld.vorpeld
failures=0

fail() {
    printf 'FAILED: %s\n' "$*"
    failures=$((failures + 1))
}

# The width and height that a PNG file's header gives, as WxH.
png_size() {
    local words
    read -ra words < <(od -An -tu1 -j16 -N8 "$1")
    printf '%dx%d' $(((words[0] << 24) | (words[1] << 16) | (words[2] << 8) | words[3])) \
        $(((words[4] << 24) | (words[5] << 16) | (words[6] << 8) | words[7]))
}

# The value of KEY in the desktop entry FILE.
entry() {
    sed -n "s/^$2=//p" "$1"
}

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >"$prefix/install.log" || {
    cat "$prefix/install.log"
    fail "cmake --install"
}
share=$prefix/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml

if [[ -f $desktop ]]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
    [[ $(entry "$desktop" Name) == 益智百宝箱 ]] || fail "the launcher's name is '$(entry "$desktop" Name)'"
    [[ $(entry "$desktop" Icon) == "$id" ]] || fail "the launcher's icon is '$(entry "$desktop" Icon)'"
    [[ $(entry "$desktop" Categories) == *Game\;* ]] || fail "the launcher is not among the games"
    program=$(entry "$desktop" Exec)
    [[ -x $prefix/bin/${program%% *} ]] || fail "the launcher starts '$program', which is not in bin/"
else
    fail "no launcher entry at ${desktop#"$prefix"/}"
fi

if [[ -f $metainfo ]]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
    # This also checks that the launcher entry it names is installed beside it.
    appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
    grep -q "<id>$id</id>" "$metainfo" || fail "the catalogue entry has another id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the catalogue entry launches something else than $id.desktop"
else
    fail "no catalogue entry at ${metainfo#"$prefix"/}"
fi

# The theme finds an icon by its name in the folder of its size, and the picture must be that size.
for size in 128x128 256x256; do
    [[ -f $share/icons/hicolor/$size/apps/$id.png ]] || fail "no $size icon"
done
for icon in "$share"/icons/hicolor/*/apps/*; do
    [[ -e $icon ]] || continue
    folder=${icon%/apps/*}
    [[ $icon == */$id.png ]] || fail "an icon named ${icon##*/}"
    [[ $(png_size "$icon") == "${folder##*/}" ]] || fail "${icon#"$share"/} is $(png_size "$icon")"
done

((failures == 0)) && echo "The installed desktop files are complete and valid."
exit $((failures > 0))
