# Sourced by the end-to-end scripts: a private X server, the program under test, and bounded
# waits on its windows. Nothing here sleeps for a fixed long time: every wait polls until its
# condition holds or its deadline passes. No window manager runs, so the scripts give the
# keyboard focus to a window themselves, as a click would.

# The captions in the language that LANGUAGE asks for: Japanese for "ja", English otherwise. Set
# here for the program too, so that the user's own settings do not decide it.
export LANGUAGE=${LANGUAGE:-en}
if [[ ${LANGUAGE:-} == ja* ]]; then
    readonly ROOT_PROMPT="Tonvista - A～Zキーでルート音を入力してください"
    readonly PROMPT_1="Tonvista - ルートに続けてコード名を入力 例)Dm7 Ab(9,#11)"
    readonly PROMPT_2="Tonvista - ルートに続けてコード名を入力 例)Dm7 AbM7(9,#11)"
    readonly FIRST_CHAR_ERROR="Tonvista - [Error]1文字目はA～Zにしてください"
else
    readonly ROOT_PROMPT="Tonvista - Type the root note, A to G"
    readonly PROMPT_1="Tonvista - Type the chord after the root, e.g. Dm7 Ab(9,#11)"
    readonly PROMPT_2="Tonvista - Type the chord after the root, e.g. Dm7 AbM7(9,#11)"
    readonly FIRST_CHAR_ERROR="Tonvista - [Error] Start with the root note, A to G"
fi
readonly ERROR_BOX_TITLE="Tonvista"

WAIT_SECONDS=${WAIT_SECONDS:-20}
x_tmp=$(mktemp -d)
x_server_pid=
app_pid=

fail() {
    echo "FAIL: $*" >&2
    if [[ -n $app_pid && -s $x_tmp/app.log ]]; then
        echo "--- program output:" >&2
        cat "$x_tmp/app.log" >&2
    fi
    exit 1
}

# running PID: the process has not ended; one that has ended but is not reaped yet counts as ended.
running() {
    local stat
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
    stat=${stat##*) }
    [[ ${stat%% *} != Z ]]
}

# stop_pid PID: ends a process of ours and reaps it. One that ignores the request for five seconds
# is killed, so that the end of a test never waits on it.
stop_pid() {
    kill "$1" 2>/dev/null || return 0
    local deadline=$((SECONDS + 5))
    while running "$1" && ((SECONDS < deadline)); do sleep 0.05; done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

app_stop() {
    if [[ -n $app_pid ]]; then stop_pid "$app_pid"; fi
    app_pid=
}

x_cleanup() {
    app_stop
    if [[ -n $x_server_pid ]]; then stop_pid "$x_server_pid"; fi
    rm -rf "$x_tmp"
}
trap x_cleanup EXIT

# wait_until SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds; fails after SECONDS.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# Starts Xvfb on a display it picks itself (-displayfd), so parallel tests never collide.
x_start() {
    local tool
    for tool in Xvfb xdotool; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (make deps installs it)"
    done
    # -noreset: the server would otherwise reset as the last program closes, and refuse the next one
    # that connects meanwhile.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$x_tmp/display" 2>"$x_tmp/xvfb.log" &
    x_server_pid=$!
    wait_until 10 grep -q '[0-9]' "$x_tmp/display" || { cat "$x_tmp/xvfb.log" >&2; fail "Xvfb did not start"; }
    export DISPLAY=":$(tr -dc 0-9 <"$x_tmp/display")"
}

# app_start FOLDER PROGRAM [ARG...]: starts PROGRAM with FOLDER as its working directory. The XDG data
# folders point nowhere, so that no catalogue installed on this machine stands in for a missing one.
app_start() {
    (cd "$1" && QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$x_tmp" XDG_DATA_HOME="$x_tmp/no-data" \
        XDG_DATA_DIRS="$x_tmp/no-data" exec "${@:2}") >"$x_tmp/app.log" 2>&1 &
    app_pid=$!
}

app_running() { kill -0 "$app_pid" 2>/dev/null; }

no_error_box() { [[ -z $(app_windows "^$ERROR_BOX_TITLE\$") ]]; }

# Visible windows of the program, optionally only those whose caption matches a regular expression.
app_windows() {
    if [[ $# -gt 0 ]]; then
        xdotool search --onlyvisible --all --pid "$app_pid" --name "$1" 2>/dev/null
    else
        xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null
    fi
}

# wait_window [REGEX]: prints the id of the program's first visible window (matching REGEX).
wait_window() {
    local id=
    _found() { app_running || fail "the program ended early"; id=$(app_windows "$@" | head -n1); [[ -n $id ]]; }
    wait_until "$WAIT_SECONDS" _found "$@" || fail "no window${1:+ matching \"$1\"} appeared"
    echo "$id"
}

caption() { xdotool getwindowname "$1" 2>/dev/null; }

# focus WINDOW: gives WINDOW the keyboard focus and waits until the X server has moved it there.
focus() {
    _focused() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }
    xdotool windowfocus "$1"
    wait_until "$WAIT_SECONDS" _focused "$1" || fail "window $1 did not take the focus"
}

# expect_caption WINDOW TEXT...: waits until the caption is one of TEXT.
expect_caption() {
    local id=$1 seen=
    shift
    _shows() {
        local want
        seen=$(caption "$id")
        for want in "$@"; do [[ $seen == "$want" ]] && return 0; done
        return 1
    }
    wait_until "$WAIT_SECONDS" _shows "$@" || fail "caption is \"$seen\", expected \"$1\"${2:+ (or \"$2\")}"
}

# Types as a person would, through the X server's keyboard, into the focused window.
type_text() { xdotool type --delay 20 -- "$1"; }
press() { xdotool key --delay 20 "$@"; }
