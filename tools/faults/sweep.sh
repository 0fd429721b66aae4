#!/usr/bin/env bash
# Fault sweep of the game's start paths: every call that touches the save's files fails once, in turn, and the game must
# neither lose the player's game nor keep quiet about a failure the player should hear of.
#
# Usage: tools/faults/sweep.sh [-j N] [--kills N] [--seed N] [--keep] BUILD [PATH...]
#   BUILD     the build folder, e.g. build/release (it needs bin/playtest)
#   PATH      new repaired unreadable both foreign restore (all by default)
#   -j N      runs at once (default 6)
#   --kills N random kills for each of repaired and both (default 200; 0 skips the kill sweep)
#   --seed N  seed of the random kill moments (default 1)
#   --keep    keeps the work folder, with each run's folder, log and trace
#
# The paths. Each starts from a fresh data folder made from tests/saves/late.json ("the late save" is the text the game
# writes for it) with IsLoadBackupData 0, so that GameSave1 is read first.
#   new         an empty data folder
#   repaired    GameSave1 the late save with "Level":"24" (repaired on reading), GameSave2 the late save
#   unreadable  GameSave1 `{broken`, GameSave2 the late save
#   both        GameSave1 repaired as above, GameSave2 `{broken`
#   foreign     a preferences.db the game did not make (the table without its key), holding the same keys
#   restore     the late save, and a longer cloud copy (level 30, chapter 21, a play time of 05:00:00 in the text) of
#               the account; the run plays a moment, opens the settings,
#               presses the cloud button, waits for the message and closes it, which restarts the game
#
# The runs. For each path a first traced run lists the files it touches; the faults go to those of the save only: in the
# data folder the folder itself, preferences.db with its journals, drafts (.building, .carried), copies set aside
# (.damaged-*) and the kept texts (DamagedSave-*, ReplacedSave-*), each with the drafts of a whole-file write; for
# restore also every file of the account in the cloud folder. A counting run gives how often each of fsync, fdatasync,
# write, pwrite64, rename, openat and unlink is called on them; then for each call S and each N up to its count the path
# runs with the Nth call of S failing with EIO, and again with ENOSPC. The traced runs happen in a process namespace of
# their own, so that the drafts, which are named after the writing thread, have the same names in every run. A faulted
# run plays 150 frames (the start, its first saves and a few seconds of play), is paused for five seconds, which saves,
# plays 60 frames more and quits; after each frame it asks for the save notice. Then a plain start of the same folder plays two seconds and gives both save keys.
# The kill sweep does the same on repaired and both with SIGKILL in place of the error, and kills plain runs at random
# moments of their first seconds.
#
# The checks, after the plain start.
#   lost    Each text that was in a save key before the run must still be in the folder byte for byte: in a key of
#           preferences.db, in a key of a copy set aside (preferences.db.damaged-*, read with its -wal), or in a kept
#           DamagedSave-*.txt or ReplacedSave-*.txt. A text that reads clean may instead have been saved over: then the
#           game the plain start saves must be at least as far in chapter, level, best weapon and TotalPlayTime. A
#           damaged text is never saved over legitimately, as only a kept copy lets the player go back to it. For restore
#           the cloud copy must be in the cloud file, a key or a kept file, or be the game that the plain start plays
#           (at least as far as the cloud copy); the local game must be in a key or a kept file: the text itself, or
#           the game that the play before the restore saved over it, at least as far and with the local play time.
#   untold  When the run's log says that a save could not be written ("Cannot save", "could not be written"), or that
#           a save could write neither copy because one could not be kept ("No copy of the save can be written"), the
#           save notice must be on the screen after some later frame, or the start must stop with status 1 and its
#           reason on standard error. A copy that could not be kept while the other was written is no such failure: it
#           stays in its key, which "lost" checks, and each save tries the keep again. A failure logged only while
#           quitting, after the last frame, is counted apart as "at quit": there is no screen left to tell it on. A
#           commit that failed and was followed by one that worked ("Saving works again") lost nothing, as its writes
#           went with the next, and needs no notice: the notice goes with that commit, often before it was drawn. For
#           restore the message must match the outcome: "Your cloud save was restored" only when the plain start plays
#           the cloud's game, and a restore that failed to write or keep a copy must say "Cloud save not restored".
#   crashed A run that ends but by status 0 or 1 (or SIGKILL, in the kill sweep), or a plain start that does not end with
#           status 0.
# Each failing run prints one line; each path then prints its figures. The status is 1 when anything was lost or a
# plain start failed, 2 for a wrong use, and 0 otherwise.
set -euo pipefail

readonly SYSCALLS=(fsync fdatasync write pwrite64 rename openat unlink)
readonly ALL_PATHS=(new repaired unreadable both foreign restore)
readonly NOW=2030-01-01T12:00:00Z
readonly ACCOUNT=tester
readonly FRAMES=150

die() {
    echo "sweep: $*" >&2
    exit 2
}

# ---- one run, in a process of its own (the parallel part) ----

# The commands of a run. The restore taps through the start's popups to the settings, which is all the same when a
# popup is not there.
write_commands() {
    local path=$1 file=$2 i
    {
        if [[ $path == restore ]]; then
            checked_frames 60
            for tap in PopupOffline/Panel/close PopupDaily/Panel/get PopupDaily/Panel/close PopupRate/Panel/close; do
                echo "tap $tap"
                checked_frames 90
            done
            for tap in arrow option cloud; do
                echo "tap $tap"
                checked_frames 60
            done
            checked_frames 600
            echo 'tap PopupInformation/ButtonClose'
            checked_frames "$FRAMES"
        else
            # A pause saves as well, and the frames after it can tell what failed.
            checked_frames "$FRAMES"
            echo 'away 5'
            checked_frames 60
        fi
        echo quit
    } >"$file"
}

checked_frames() {
    local i
    for ((i = 0; i < $1; ++i)); do
        printf '%s\n' 'frames 1' 'tree PopupNoSave'
        [[ $path != restore ]] || echo 'tree PopupInformation/Panel/TextInfo'
    done
}

game_options() {
    local run=$1 path=$2
    GAME=("$PLAYTEST" --data-dir "$run/data" --now "$NOW")
    [[ $path != restore ]] || GAME+=(--cloud-dir "$run/cloud" --user "$ACCOUNT")
}

# The strace options that limit a run to the save's files of its folders.
trace_paths() {
    local run=$1 name
    TRACE_PATHS=()
    while IFS= read -r name; do
        TRACE_PATHS+=(-P "$run/$name")
    done <"$WORK/fixtures/$path/files"
}

# Prints a SHA-256 for each text the folders hold where the player could find it again.
present_texts() {
    local run=$1 inspect=$1/inspect db i=0
    rm -rf "$inspect"
    mkdir -p "$inspect/texts"
    read_keys() {
        local source=$1 copy=$inspect/db$i
        ((++i))
        cp "$source" "$copy"
        [[ ! -f $source-wal ]] || cp "$source-wal" "$copy-wal"
        sqlite3 "$copy" "SELECT writefile('$inspect/texts/$i-' || rowid, value) FROM preferences
                         WHERE key IN ('GameSave1', 'GameSave2') AND value IS NOT NULL" >/dev/null 2>&1 || true
    }
    [[ ! -f $run/data/preferences.db ]] || read_keys "$run/data/preferences.db"
    for db in "$run"/data/preferences.db.damaged-*; do
        [[ -f $db && $db != *-wal ]] && read_keys "$db"
    done
    for db in "$run"/data/DamagedSave-*.txt "$run"/data/ReplacedSave-*.txt; do
        [[ -f $db ]] && cp "$db" "$inspect/texts/"
    done
    if [[ $path == restore && -f $run/cloud/$ACCOUNT/$ACCOUNT.save ]]; then
        tail -n +2 "$run/cloud/$ACCOUNT/$ACCOUNT.save" >"$inspect/texts/cloud"
    fi
    find "$inspect/texts" -type f -exec sha256sum {} + | cut -d' ' -f1 | sort -u
}

# "chapter level weapon seconds" of a save text.
progress_of() {
    jq -r 'def secs: split(":") as $p
               | ($p[0] | if test("\\.") then split(".") | (.[0] | tonumber) * 86400 + (.[1] | tonumber) * 3600
                          else tonumber * 3600 end) + ($p[1] | tonumber) * 60 + ($p[2] | tonumber);
           .SceneDatas["1"] as $s
           | [($s.Chapter // 1 | tonumber? // 0), ($s.Level // 1 | tonumber? // 0),
              ($s.MaxWeapon // "" | ltrimstr("Weapon1_") | tonumber? // 0),
              ((.TotalPlayTime // "00:00:00") | secs? // 0)] | @tsv' "$1" 2>/dev/null || echo "0 0 0 0"
}

# Whether the game of the first text is at least as far as that of the second.
is_as_far() {
    [[ -s $1 ]] || return 1
    awk -v a="$(progress_of "$1")" -v b="$(progress_of "$2")" \
        'BEGIN { n = split(a, x); split(b, y); for (i = 1; i <= n; ++i) if (x[i] + 0 < y[i] + 0) exit 1; exit n == 4 ? 0 : 1 }'
}

# Whether a key or a kept file holds the local game: one at least as far as the text, with its play time, which a cloud
# copy does not have. Playing before the restore saves over the text, and what was saved is what must be kept.
has_local_game() {
    local text time
    time=$(jq -r .TotalPlayTime "$2")
    for text in "$1"/inspect/texts/*; do
        [[ $(jq -r .TotalPlayTime "$text" 2>/dev/null) == "$time" ]] && is_as_far "$text" "$2" && return 0
    done
    return 1
}

# One run: its arguments are the path, the kind (error, kill, random), the call, N, and the error or the delay.
run_one() {
    local path=$1 kind=$2 call=$3 when=$4 how=$5
    local run=$WORK/runs/$path-$kind-$call-$when-$how
    rm -rf "$run"
    mkdir -p "$run"
    cp -a "$WORK/fixtures/$path/." "$run/"
    game_options "$run" "$path"
    trace_paths "$run"

    local status=0
    case $kind in
        error | kill)
            local inject=$call:error=$how:when=$when
            [[ $kind == error ]] || inject=$call:signal=KILL:when=$when
            "${SANDBOX[@]}" strace -f -qq -o "$run/trace.log" "${TRACE_PATHS[@]}" -e "trace=$call" -e "inject=$inject" \
                "${GAME[@]}" <"$WORK/fixtures/$path.commands" >"$run/run.log" 2>&1 || status=$?
            ;;
        random)
            # The shell's own word of the kill stays out of the report.
            { timeout -s KILL "$how" "${GAME[@]}" <"$WORK/fixtures/$path.commands" >"$run/run.log" 2>&1; } 2>/dev/null ||
                status=$?
            ;;
    esac

    local plain=0
    "${GAME[@]}" <"$WORK/fixtures/plain.commands" >"$run/plain.log" 2>&1 || plain=$?

    local injected=0 lost=() untold=() crashed=() at_quit=0
    if [[ $kind != error ]]; then
        ((status == 137)) && injected=1
    elif grep -q 'INJECTED' "$run/trace.log" 2>/dev/null; then
        injected=1
    fi
    case $kind:$status in
        error:0 | error:1 | kill:137 | kill:0 | kill:1 | random:*) ;;
        *) crashed+=("the run ended with status $status") ;;
    esac
    ((plain == 0)) || crashed+=("the plain start ended with status $plain: $(grep -m1 '^playtest: ' "$run/plain.log" || true)")

    # What the plain start plays: the text that it saved in both keys.
    jq -j 'select(has("value")) | .value // ""' <(grep '^{"ok":true,"value"' "$run/plain.log" | head -1) >"$run/played.txt" 2>/dev/null ||
        : >"$run/played.txt"

    local present restored=0
    present=$(present_texts "$run")
    if [[ $path == restore ]] && is_as_far "$run/played.txt" "$WORK/fixtures/texts/cloud.txt"; then
        restored=1
    fi
    local expected name kind_of_text
    for expected in "$WORK/fixtures/$path.expect"/*; do
        [[ -f $expected ]] || continue
        name=${expected##*/}
        kind_of_text=${name%%-*}
        grep -qx "$(sha256sum "$expected" | cut -d' ' -f1)" <<<"$present" && continue
        case $kind_of_text in
            clean) is_as_far "$run/played.txt" "$expected" && continue ;;
            cloud) ((restored)) && continue ;;
            local) has_local_game "$run" "$expected" && continue ;;
        esac
        lost+=("$name")
    done

    if [[ $kind == error ]]; then
        check_told "$run" "$status" "$restored"
    fi

    local verdict=""
    ((${#lost[@]} == 0)) || verdict+=" lost: ${lost[*]};"
    ((${#untold[@]} == 0)) || verdict+=" untold: ${untold[*]};"
    ((${#crashed[@]} == 0)) || verdict+=" crashed: ${crashed[*]};"
    printf '%s\t%s\t%s\t%s\t%s\t%d\t%d\t%d\t%d\t%d\t%s\n' "$path" "$kind" "$call" "$when" "$how" "$injected" \
        "$((${#lost[@]} > 0))" "$((${#untold[@]} > 0))" "$((${#crashed[@]} > 0))" "$at_quit" "${verdict# }"
    if [[ -z $KEEP && -z $verdict ]]; then rm -rf "$run"; fi
}

# Sets `untold` and `at_quit` from the run's log, in which the answers and the log lines are in the order they
# happened.
check_told() {
    local run=$1 status=$2 restored=$3 log=$1/run.log
    local failure='Cannot save, will keep trying|could not be written|No copy of the save can be written'
    local first last_frame
    first=$(grep -nEm1 "$failure" "$log" | cut -d: -f1 || true)
    last_frame=$(grep -n '"nodes"' "$log" | tail -1 | cut -d: -f1 || true)
    if [[ -n $first ]]; then
        if ((status == 1)) && grep -q '^playtest: ' "$log"; then
            :
        elif grep -q 'Cannot save, will keep trying' <(sed -n "${first}p" "$log") &&
            has_after "$first" 'Saving works again' "$log"; then
            # The writes of a failed commit go with the next one, which succeeded, maybe before the notice was drawn.
            :
            :
        elif has_after "$first" '"path":"UIStation/PopupNoSave' "$log"; then
            :
        elif [[ $path == restore ]] && has_after "$first" 'Cloud save not restored' "$log"; then
            :
        elif [[ -z $last_frame ]] || ((first > last_frame)); then
            at_quit=1
        else
            untold+=("$(sed -n "${first}p" "$log" | cut -c14- | cut -c1-160)")
        fi
    fi
    [[ $path == restore ]] || return 0
    local said_restored=0
    grep -q 'Your cloud save was restored' "$log" && said_restored=1
    if ((restored && !said_restored)); then
        untold+=("the cloud game is played, but the message was: $(message_of "$log")")
    elif ((!restored && said_restored)); then
        untold+=("it said the cloud save was restored, but the plain start plays the local game")
    elif ((!restored && status == 0)) && grep -qE 'could not take its place|replaced save could not be kept' "$log" &&
        ! grep -q 'Cloud save not restored' "$log"; then
        untold+=("the restore failed, but the message was: $(message_of "$log")")
    fi
}

# Whether a line from the given one on holds the text.
has_after() {
    awk -v from="$1" -v text="$2" 'NR >= from && index($0, text) { found = 1; exit } END { exit !found }' "$3"
}

message_of() {
    grep -o '"path":"UIStation/PopupInformation/Panel/TextInfo"[^}]*"text":"[^"]*"' "$1" | tail -1 |
        sed 's/.*"text":"//; s/"$//' || true
}

if [[ ${1:-} == __run ]]; then
    shift
    read -ra SANDBOX <<<"$SANDBOX_CMD"
    run_one "$@"
    exit 0
fi

# ---- the sweep ----

JOBS=6 KILLS=200 SEED=1 KEEP=""
while (($# > 0)); do
    case $1 in
        -j) JOBS=${2:?}; shift 2 ;;
        -j*) JOBS=${1#-j}; shift ;;
        --kills) KILLS=${2:?}; shift 2 ;;
        --seed) SEED=${2:?}; shift 2 ;;
        --keep) KEEP=1; shift ;;
        -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
        -*) die "unknown option $1" ;;
        *) break ;;
    esac
done
(($# >= 1)) || die "usage: $0 [-j N] [--kills N] [--seed N] [--keep] BUILD [PATH...]"
PLAYTEST=$(realpath "$1")/bin/playtest
shift
PATHS=("${@:-${ALL_PATHS[@]}}")
for path in "${PATHS[@]}"; do
    [[ " ${ALL_PATHS[*]} " == *" $path "* ]] || die "unknown path $path (the paths are ${ALL_PATHS[*]})"
done
[[ -x $PLAYTEST ]] || die "$PLAYTEST is missing: build first"
for tool in strace sqlite3 jq unshare timeout; do
    command -v "$tool" >/dev/null || die "$tool is missing"
done
SOURCE=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
WORK=$(realpath "$(mktemp -d "${TMPDIR:-/tmp}/faults.XXXXXX")")
# The folders of the runs that failed stay, to be looked into.
trap '[[ -n $KEEP || -n $(ls -A "$WORK/runs" 2>/dev/null) ]] || rm -rf "$WORK"' EXIT

# A namespace of processes makes the thread ids, and so the names of drafts, the same from run to run.
SANDBOX=()
for candidate in "unshare --pid --fork --mount-proc" "unshare --user --map-root-user --pid --fork --mount-proc"; do
    if $candidate true 2>/dev/null; then
        read -ra SANDBOX <<<"$candidate"
        break
    fi
done
((${#SANDBOX[@]} > 0)) || echo "sweep: no process namespace here, so the faults miss the drafts of whole-file writes" >&2
SANDBOX_CMD=${SANDBOX[*]}
export PLAYTEST WORK KEEP SANDBOX_CMD

# ---- fixtures ----

make_fixtures() {
    local fixtures=$WORK/fixtures texts=$WORK/fixtures/texts
    mkdir -p "$texts" "$fixtures/late"
    printf '%s\n' "load $SOURCE/tests/saves/late.json" 'wait 2' quit |
        "$PLAYTEST" --data-dir "$fixtures/late" --now "$NOW" >/dev/null 2>"$fixtures/late.log" ||
        die "the late save does not load: see $fixtures/late.log"
    local db=$fixtures/late/preferences.db
    sqlite3 "$db" "SELECT writefile('$texts/late.txt', value) FROM preferences WHERE key = 'GameSave1'" >/dev/null
    grep -q '"Level":24,' "$texts/late.txt" || die "the late save as written holds no \"Level\":24"
    sed 's/"Level":24,/"Level":"24",/' "$texts/late.txt" >"$texts/repaired.txt"
    printf '%s' '{broken' >"$texts/unreadable.txt"
    # The play time in the text is kept and never changed, so it tells the cloud's game from the local one.
    sed 's/"TotalPlayTime":"03:20:15.5000000",/"TotalPlayTime":"05:00:00",/; s/"Level":24,/"Level":30,/;
         s/"Chapter":20,/"Chapter":21,/' "$texts/late.txt" >"$texts/cloud.txt"
    grep -q '"TotalPlayTime":"05:00:00",' "$texts/cloud.txt" || die "the late save as written has another play time"
    [[ $(wc -c <"$texts/repaired.txt") -eq $(($(wc -c <"$texts/late.txt") + 2)) ]] || die "the repaired text is wrong"

    # A data folder whose keys hold the given texts, the first read first.
    with_keys() {
        local path=$1 first=$2 second=$3 data=$fixtures/$1/data
        mkdir -p "$data" "$fixtures/$path.expect"
        cp "$db" "$data/"
        sqlite3 "$data/preferences.db" "
            UPDATE preferences SET value = CAST(readfile('$texts/$first.txt') AS TEXT) WHERE key = 'GameSave1';
            UPDATE preferences SET value = CAST(readfile('$texts/$second.txt') AS TEXT) WHERE key = 'GameSave2';
            UPDATE preferences SET value = 0 WHERE key = 'IsLoadBackupData';"
        local text
        for text in "$first" "$second"; do
            case $text in
                late) cp "$texts/late.txt" "$fixtures/$path.expect/${4:-clean}-late" ;;
                *) cp "$texts/$text.txt" "$fixtures/$path.expect/damaged-$text" ;;
            esac
        done
    }
    mkdir -p "$fixtures/new/data" "$fixtures/new.expect"
    with_keys repaired repaired late
    with_keys unreadable unreadable late
    with_keys both repaired unreadable
    with_keys restore late late local

    mkdir -p "$fixtures/foreign/data" "$fixtures/foreign.expect"
    cp "$texts/late.txt" "$fixtures/foreign.expect/clean-late"
    sqlite3 "$fixtures/foreign/data/preferences.db" "
        PRAGMA journal_mode=WAL;
        CREATE TABLE preferences(key TEXT, value);
        ATTACH '$db' AS game;
        INSERT INTO preferences SELECT key, value FROM game.preferences WHERE key NOT LIKE 'GameSave%';
        INSERT INTO preferences VALUES('GameSave1', CAST(readfile('$texts/late.txt') AS TEXT)),
                                      ('GameSave2', CAST(readfile('$texts/late.txt') AS TEXT));" >/dev/null

    mkdir -p "$fixtures/restore/cloud/$ACCOUNT"
    cp "$texts/cloud.txt" "$fixtures/restore.expect/cloud-cloud"
    {
        echo '{"playedTicks":120000000000,"description":"Save game at:2029-12-31T12:00:00+00:00"}'
        cat "$texts/cloud.txt"
    } >"$fixtures/restore/cloud/$ACCOUNT/$ACCOUNT.save"

    printf '%s\n' 'wait 2' 'pref GameSave1' 'pref GameSave2' quit >"$fixtures/plain.commands"
    local path
    for path in "${PATHS[@]}"; do write_commands "$path" "$fixtures/$path.commands"; done
}

# The files of a path that the faults go to, as names under the run's folder, from a run that traces every file.
list_files() {
    local path=$1 probe=$WORK/probe/$1 name
    rm -rf "$probe"
    mkdir -p "$probe"
    cp -a "$WORK/fixtures/$path/." "$probe/"
    game_options "$probe" "$path"
    "${SANDBOX[@]}" strace -f -qq -y -o "$probe/trace.log" -e "trace=$(IFS=,; echo "${SYSCALLS[*]}")" \
        "${GAME[@]}" <"$WORK/fixtures/$path.commands" >"$probe/run.log" 2>&1 || true
    local seen
    seen=$(grep -o "$probe/[^\">]*" "$probe/trace.log" | sed "s|^$probe/||" | sort -u)
    local tids
    tids=$(grep -o '^[0-9]*' "$probe/trace.log" | sort -u)
    {
        echo data
        [[ $path != restore ]] || { echo cloud; echo "cloud/$ACCOUNT"; }
        # The save's files, with the companions that a fault can make appear.
        local base
        for base in preferences.db preferences.db.building preferences.db.carried; do
            for suffix in "" -journal -wal -shm; do echo "data/$base$suffix"; done
        done
        while IFS= read -r name; do
            case $name in
                data/preferences.db* | data/DamagedSave-* | data/ReplacedSave-* | cloud/*) echo "$name" ;;
            esac
        done <<<"$seen"
        # Each whole-file write goes through a draft named after the thread.
        while IFS= read -r name; do
            case $name in
                data/DamagedSave-*.txt | data/ReplacedSave-*.txt | data/preferences.db.damaged-* | cloud/$ACCOUNT/*)
                    [[ $name == *.tmp ]] && continue
                    for tid in $tids; do echo "$name.$tid.tmp"; done ;;
            esac
        done <<<"$seen"
    } | sort -u >"$WORK/fixtures/$path/files"
}

# How often each call touches the path's files in a run without faults: "call count" lines.
count_calls() {
    local path=$1 probe=$WORK/probe/$1-count call
    rm -rf "$probe"
    mkdir -p "$probe"
    cp -a "$WORK/fixtures/$path/." "$probe/"
    game_options "$probe" "$path"
    trace_paths "$probe"
    "${SANDBOX[@]}" strace -f -qq -c -o "$probe/count.txt" "${TRACE_PATHS[@]}" \
        -e "trace=$(IFS=,; echo "${SYSCALLS[*]}")" "${GAME[@]}" <"$WORK/fixtures/$path.commands" >"$probe/run.log" 2>&1 ||
        true
    for call in "${SYSCALLS[@]}"; do
        awk -v call="$call" '$NF == call { print call, $4 }' "$probe/count.txt"
    done
}

# The length of a plain run of the path, in seconds, for the random kills.
time_run() {
    local path=$1 probe=$WORK/probe/$1-time start end
    rm -rf "$probe"
    mkdir -p "$probe"
    cp -a "$WORK/fixtures/$path/." "$probe/"
    game_options "$probe" "$path"
    start=$(date +%s%N)
    "${GAME[@]}" <"$WORK/fixtures/$path.commands" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

started=$(date +%s)
make_fixtures
jobs_file=$WORK/jobs
: >"$jobs_file"
declare -A CALLS
RANDOM=$SEED
for path in "${PATHS[@]}"; do
    list_files "$path"
    counts=$(count_calls "$path")
    CALLS[$path]=$(tr '\n' ' ' <<<"$counts")
    while read -r call count; do
        [[ -n ${call:-} ]] || continue
        for ((n = 1; n <= count; ++n)); do
            echo "$path error $call $n EIO"
            echo "$path error $call $n ENOSPC"
            if [[ $path == repaired || $path == both ]] && ((KILLS > 0)); then echo "$path kill $call $n KILL"; fi
        done
    done <<<"$counts" >>"$jobs_file"
    if [[ $path == repaired || $path == both ]] && ((KILLS > 0)); then
        length=$(time_run "$path")
        for ((k = 1; k <= KILLS; ++k)); do
            delay=$(((RANDOM * 32768 + RANDOM) % (length + length / 4 + 1)))
            printf '%s random - %d %d.%03d\n' "$path" "$k" $((delay / 1000)) $((delay % 1000))
        done >>"$jobs_file"
    fi
done
echo "sweep: $(wc -l <"$jobs_file") runs, $JOBS at once, in $WORK" >&2

results=$WORK/results
xargs -P "$JOBS" -L 1 "$0" __run <"$jobs_file" >"$results"

# ---- the report ----

awk -F'\t' '$11 != "" {
    printf "FAIL %s %s %s N=%s %s: %s\n", $1, $2, $3, $4, $5, $11
}' "$results" | sort -V
echo
printf '%-22s %6s %8s %5s %7s %8s %8s  %s\n' path runs injected lost untold crashed "at quit" calls
status=0
for path in "${PATHS[@]}"; do
    for kind in error kill random; do
        line=$(awk -F'\t' -v p="$path" -v k="$kind" '$1 == p && $2 == k {
                   runs++; inj += $6; lost += $7; untold += $8; crashed += $9; quit += $10 }
               END { if (runs) printf "%d %d %d %d %d %d", runs, inj, lost, untold, crashed, quit }' "$results")
        [[ -n $line ]] || continue
        read -r runs inj lost untold crashed quit <<<"$line"
        label=$path
        [[ $kind == error ]] || label="$path ($kind)"
        calls=""
        [[ $kind != error ]] || calls=${CALLS[$path]}
        printf '%-22s %6d %8d %5d %7d %8d %8d  %s\n' "$label" "$runs" "$inj" "$lost" "$untold" "$crashed" "$quit" "$calls"
        ((lost == 0)) || status=1
    done
done
if awk -F'\t' '$11 ~ /the plain start ended/' "$results" | grep -q .; then status=1; fi
echo "sweep: $(($(date +%s) - started)) s" >&2
exit "$status"
