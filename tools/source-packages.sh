# Shared by the editions built from Debian's own source packages (apt-get
# source, never another copy): sourced by tools/windows/deps.sh and
# tools/web/deps.sh after they set $src, the folder the sources unpack into,
# and what build() below reads.

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# apt-get source needs source entries; they mirror the binary ones already
# configured for bookworm, so nothing is fetched from anywhere new.
ensure_sources() {
    apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package: libsdl2$' && return
    local list=/etc/apt/sources.list.d/quilto-deb-src.sources entries
    # Each bookworm entry again as deb-src, with its own key (apt refuses two
    # entries for one archive signed differently).
    entries=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '
        BEGIN { RS = ""; FS = "\n" }
        {
            uris = ""; key = ""; deb = 0; bookworm = 0
            for (i = 1; i <= NF; i++) {
                if ($i ~ /^Types:.*(^|[ \t])deb([ \t]|$)/) deb = 1
                if ($i ~ /^Suites:.*[ \t]bookworm([ \t]|$)/) bookworm = 1
                if ($i ~ /^URIs:/) uris = $i
                if ($i ~ /^Signed-By:/) key = $i
            }
            if (deb && bookworm && uris != "") {
                print "Types: deb-src"; print uris; print "Suites: bookworm"; print "Components: main"
                if (key != "") print key
                print ""
            }
        }')
    if [ -z "$entries" ]; then
        # One-line style: the same archives, same options.
        entries=$(grep -hs '^deb .* bookworm main' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
                  sed 's/^deb /deb-src /') || true
        list=/etc/apt/sources.list.d/quilto-deb-src.list
    fi
    [ -n "$entries" ] || { echo "deps: no bookworm archive configured in apt" >&2; exit 1; }
    echo "deps: adding deb-src for bookworm in $list"
    printf '%s\n' "$entries" | as_root tee "$list" >/dev/null
    as_root apt-get update -qq
}

# The version apt would fetch, so a changed package is fetched and rebuilt.
version_of() { apt-cache showsrc "$1" | awk '/^Version:/ {print $2; exit}'; }

# Fetches and unpacks a source package once per version; prints its folder.
fetch() {
    local pkg=$1 ver dir
    ver=$(version_of "$pkg")
    dir=$src/$pkg-$ver
    if [ ! -f "$dir/.unpacked" ]; then
        rm -rf "$dir" "$src/$pkg.tmp"
        mkdir -p "$src/$pkg.tmp"
        (cd "$src/$pkg.tmp" && apt-get source -qq "$pkg=$ver" >/dev/null 2>&1) ||
            { echo "deps: apt-get source $pkg=$ver failed" >&2; exit 1; }
        local unpacked
        unpacked=$(find "$src/$pkg.tmp" -mindepth 1 -maxdepth 1 -type d | head -n1)
        mv "$unpacked" "$dir"
        rm -rf "$src/$pkg.tmp"
        touch "$dir/.unpacked"
    fi
    echo "$dir"
}

# Installs those of the named Debian packages that are missing.
install_missing() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "deps: installing ${missing[*]}"
    as_root apt-get -o DPkg::Lock::Timeout=1200 update -qq
    DEBIAN_FRONTEND=noninteractive as_root apt-get -o DPkg::Lock::Timeout=1200 install -y -qq \
        --no-install-recommends "${missing[@]}" >/dev/null
}

# Builds a CMake project from a source package into $prefix with
# $toolchain (told the prefix as -D$prefix_variable), working in $work and
# installing with $install_flags, once per version. Source paths the
# libraries keep (for their error messages) are written relative to the
# package, not to this cache.
build() {
    local pkg=$1; shift
    local dir ver stamp
    dir=$(fetch "$pkg")
    ver=$(version_of "$pkg")
    stamp=$prefix/.built-$pkg
    # Each library's licence beside it (the Windows zip ships those of the
    # static libraries).
    if [ -f "$dir/COPYING" ]; then
        install -D -m 644 "$dir/COPYING" "$prefix/share/licenses/$pkg/COPYING"
    fi
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$ver" ]; then return; fi
    echo "deps: building $pkg $ver"
    rm -rf "${work:?}/$pkg"
    cmake -S "$dir" -B "$work/$pkg" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
          "-D$prefix_variable=$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" \
          -DCMAKE_BUILD_TYPE=Release "-DCMAKE_C_FLAGS=-ffile-prefix-map=$dir=$pkg" \
          "$@" >"$work/$pkg.log" 2>&1 ||
        { tail -n 30 "$work/$pkg.log" >&2; exit 1; }
    cmake --build "$work/$pkg" -j "$(nproc)" >>"$work/$pkg.log" 2>&1 &&
        SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$dir/debian/changelog" -STimestamp) \
        cmake --install "$work/$pkg" "${install_flags[@]}" >>"$work/$pkg.log" 2>&1 ||
        { tail -n 30 "$work/$pkg.log" >&2; exit 1; }
    echo "$ver" >"$stamp"
}
