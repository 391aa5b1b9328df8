# Shared settings of the tool scripts: where the builds and the Wine prefix live, and which
# Windows build Wine can run here.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${ZENTREL_BUILD:-$ROOT/build}
JOBS=$(nproc)
# Cache hits across checkouts of the repository: paths are taken relative to it.
export CCACHE_BASEDIR=$ROOT CCACHE_NOHASHDIR=true
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# The program is 32-bit. Some kernels are booted without 32-bit process support, and there
# 32-bit Wine cannot start: the Windows code is then tested as a 64-bit build under 64-bit Wine
# (the 32-bit program is still built and checked).
if [ -x /usr/lib/wine/wine ] && /usr/lib/wine/wine --version >/dev/null 2>&1; then
    WINE_BITS=32
    WINE=/usr/lib/wine/wine
    export WINEARCH=win32
else
    WINE_BITS=64
    WINE=/usr/lib/wine/wine64
    export WINEARCH=win64
fi
export WINELOADER=$WINE
export WINEPREFIX=${ZENTREL_WINEPREFIX:-$HOME/.cache/zentrel/wine$WINE_BITS}
if [ $WINE_BITS = 32 ]; then WINDOWS_TOOLCHAIN=mingw-i686; else WINDOWS_TOOLCHAIN=mingw-x86_64; fi
WINDOWS_ARGS=(-DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/$WINDOWS_TOOLCHAIN.cmake")
WINDOWS32_ARGS=(-DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake")

# Configures and builds one configuration: name, cmake arguments..., [-- targets...]
# The arguments are kept beside the cache; a cache made with other arguments is made afresh,
# since options dropped from the arguments (or another toolchain) would otherwise stay cached.
build_config() {
    local dir=$BUILD/$1
    shift
    local args=() targets=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do args+=("$1"); shift; done
    [ $# -gt 0 ] && { shift; targets=("$@"); }
    mkdir -p "$BUILD"
    local stamp=$dir/zentrel-cmake-args wanted
    wanted=$(printf '%s\n' "${args[@]}")
    if [ ! -f "$dir/CMakeCache.txt" ] || [ ! -f "$stamp" ] ||
        [ "$(cat "$stamp")" != "$wanted" ]; then
        cmake --fresh -S "$ROOT" -B "$dir" "${args[@]}" >"$dir.log" 2>&1 ||
            { cat "$dir.log"; return 1; }
        printf '%s\n' "$wanted" >"$stamp"
    fi
    local target_args=()
    for t in "${targets[@]}"; do target_args+=(--target "$t"); done
    cmake --build "$dir" -j "$JOBS" "${target_args[@]}" >"$dir.log" 2>&1 ||
        { grep -E -B2 -A8 'error|Error' "$dir.log" | head -80; return 1; }
}

# Wine's background processes stay up between test programs; without a warm server every
# program start waits for them.
# A server already running for the prefix serves as well (wineserver -p then fails).
wine_start() { wineserver -p 2>/dev/null || true; "$WINE" cmd /c exit >/dev/null 2>&1 || true; }
wine_stop() { wineserver -k 2>/dev/null || true; }
