# shellcheck shell=bash
# Whatever keeps the game from starting is said in one line, with an exit status that is not 0.

# refuses <part of the line> <command...>
refuses() {
    local expected=$1 output
    shift
    if output=$(timeout 60 "$@" 2>&1) || [[ $output != "quorvex: "*"$expected"* || $output == *$'\n'* ]]; then
        echo "$*: expected one line with '$expected', got: $output" >&2
        return 1
    fi
}

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
quorvex --version | grep -E '^Quorvex [0-9]'
refuses --warp-speed quorvex --warp-speed
refuses 1280x720 quorvex --size huge
refuses http:// quorvex --server example.org
touch file
refuses file/saves quorvex --data-dir file/saves
refuses 'OpenGL ES 3.0' env SDL_VIDEO_EGL_DRIVER=missing.so quorvex

# A first start that goes well says nothing, though its crash log notes that the device has no account.
timeout 60 quorvex --size 320x180 --data-dir first >terminal 2>&1 &
game=$!
until grep -qs AccountNotFound first/state/crash.log; do
    kill -0 "$game"
    sleep 0.1
done
kill "$game"
wait "$game" || true
if grep -w error terminal; then exit 1; fi

mkdir -p config/quorvex
echo '{"ServerUrl": 5}' >config/quorvex/settings.json
refuses settings.json quorvex
