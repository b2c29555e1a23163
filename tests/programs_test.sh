#!/usr/bin/env bash
# Checks the two programs from outside: exit status, last words and signals. The argument is the build folder.
set -uo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# expect STATUS PATTERN COMMAND...
expect() {
    local output status
    output=$("${@:3}" 2>&1)
    status=$?
    if [[ $status != "$1" || ! $output =~ $2 ]]; then
        echo "${*:3}: expected status $1 and /$2/, got $status and: $output"
        failed=1
    fi
}

play() {
    printf '%s\n' "$@" | "$build/playtest" --scene driver/empty -
}

# The game is sent the signal once it has begun to catch it.
interrupt() {
    SDL_VIDEODRIVER=offscreen "$build/tautline" --data-dir "$scratch" --size 90x160 &
    while kill -0 $! && ! ((0x$(awk '/^SigCgt/ {print $2}' "/proc/$!/status") & 1 << 14 &&
        $(grep -c '^Name:.tautline' "/proc/$!/status"))); do sleep 0.05; done
    kill "-$1" $!
    # A game that does not quit is killed after a minute, so that the test fails rather than hangs.
    local game=$! tenths
    for ((tenths = 0; tenths < 600; ++tenths)); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$game" 2>/dev/null; then
        echo "tautline did not quit on SIG$1"
        kill -KILL "$game"
    fi
    wait "$game"
}

expect 0 '--data-dir' "$build/tautline" --help
expect 0 '^Tautline [0-9.]+$' "$build/tautline" --version
expect 2 'Unknown option --fast' "$build/tautline" --fast
expect 1 '^tautline: There is no display to open a window on$' \
    env -u SDL_VIDEODRIVER DISPLAY= WAYLAND_DISPLAY=none XDG_RUNTIME_DIR="$scratch" "$build/tautline"
expect 1 '^tautline: There is no display to open a window on$' \
    env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR DISPLAY= "$build/tautline"
expect 0 '' interrupt TERM
expect 0 '' interrupt INT

expect 0 '^\{"frames": 31, "errors": 0, .*"state_hash": "[0-9a-f]{16}"\}$' play '# idle' '' 'wait 0.5 # half'
expect 1 'line 2: tap nobody: .*"frames"' play 'wait 0' 'tap nobody'
expect 1 'in vain' play 'until log never'
expect 1 '"errors": 1' play 'scene no/such/scene'
expect 2 'line 2: jump: There is no command' play 'wait 1' jump
expect 2 'too many' play 'wait 1 2'
expect 2 'no number from 0 to 1' play 'tap 0.5 2'
expect 2 'cannot be read' "$build/playtest" "$scratch/missing.play"
expect 2 '--fps needs' "$build/playtest" --fps 0 -
exit $failed
