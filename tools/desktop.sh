# A virtual X server on which Wine's X11 driver draws the program's windows, and captures of its
# desktop as PNG files. Sourced after env.sh by the scripts that make pictures.

# Starts Xvfb on a free display number (set in DESKTOP), large enough for the largest virtual
# desktop the scripts ask Wine for (1920x1080); it and the Wine prefix's processes are ended when
# the script exits.
desktop_start() {
    local n
    for n in $(seq 90 99); do [ -e "/tmp/.X$n-lock" ] || break; done
    DESKTOP=:$n
    Xvfb "$DESKTOP" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    DESKTOP_XVFB=$!
    trap 'wineserver -k 2>/dev/null; kill $DESKTOP_XVFB 2>/dev/null' EXIT
    for i in $(seq 50); do DISPLAY=$DESKTOP xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

# Captures the virtual desktop (its size WxH, 1024x768 unless given) once a window is on it and
# fully painted: two captures in a row that are the same and not the empty desktop. Then trims
# the picture to what is not desktop.
desktop_capture() { # file [size]
    local previous="" current empty full=$1.full.png size=${2:-1024x768}
    for i in $(seq 120); do
        sleep 0.5
        DISPLAY=$DESKTOP /usr/bin/import -window root -crop "$size+0+0" +repage "$full" 2>/dev/null || continue
        current=$(md5sum <"$full")
        empty=$(/usr/bin/convert "$full" -format '%[fx:standard_deviation < 0.001]' info: 2>/dev/null)
        [ "$empty" = 1 ] && { previous=""; continue; }
        if [ "$current" = "$previous" ]; then
            /usr/bin/convert "$full" -trim +repage "$1"
            local status=$?
            rm -f "$full"
            return $status
        fi
        previous=$current
    done
    rm -f "$full"
    return 1
}
