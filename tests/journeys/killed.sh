# shellcheck shell=bash
# The game is killed while it starts and while it saves. It must start again with the last save that it had finished,
# or with the one that was under way, and never with a mix of the two. KILLS says how often, for an offline player and
# for an online one.

# The level changes with each save, in one file of an offline player, and the experience for it in the other.
level_of() {
    echo $((2 + $1 % 9))
}

# kill_once <player>: the player saves one crystal more each time, and prints the figures that each start and save left.
kill_once() {
    {
        printf 'wait-player\nprint-crystals\n'
        for crystals in $(seq $((saved + 1)) $((saved + 5000))); do
            printf 'player crystals=%s level=%s\nprint-crystals\n' "$crystals" "$(level_of "$crystals")"
        done
    } >saving.journey
    : >printed
    quorvex-drive --data-dir "$WORK/players/$1" saving.journey >>printed &
    local game=$! lines=$((RANDOM % 3 == 0 ? 0 : 2))
    while (($(wc -l <printed) < lines)); do
        kill -0 "$game"
        sleep 0.01
    done
    sleep "0.$((RANDOM % 3))$((RANDOM % 10))"
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true
    check_printed "$1"
}

check_printed() {
    [[ -s printed ]] || return 0
    local found level reached
    read -r found level reached <printed
    if ((found != saved && found != saved + 1)); then
        echo "$1 had saved $saved crystals, but started with $found" >&2
        return 1
    fi
    if ((level != reached)); then
        echo "$1 started with level $level from one save and the experience of level $reached from another" >&2
        return 1
    fi
    read -r saved _ < <(tail -n 1 printed)
}

play offline - <<END
include common/tutorial-battle.journey
player crystals=100 level=$(level_of 100)
END
play online - <<<"veteran crystals=100 level=$(level_of 100)"

for player in offline online; do
    saved=100
    for _ in $(seq "${KILLS:-4}"); do
        kill_once "$player"
    done
    play "$player" - >printed <<<$'wait-scene FleetScene 120\nprint-crystals'
    check_printed "$player"
done
