#!/bin/sh
# as-unprivileged-user.sh <test program> [arguments]
# Runs a test program as a user whom file modes bind: as it is for an ordinary user, and for the
# superuser (who reads and writes every file, as in CI) as the user "nobody", with data and
# settings folders of its own. Fails when the program fails or skips a case, so that the cases
# about unreadable and unwritable files run for real.
set -u
program=$1
shift
if [ "$(id -u)" -ne 0 ]; then
    output=$("$program" "$@" 2>&1)
    status=$?
else
    user=nobody
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    mkdir -p "$home/data" "$home/config" "$home/runtime" "$home/xdgdata"
    chmod 700 "$home/runtime"
    # The build folder may lie where that user cannot reach (below /root, say): the program
    # runs from a copy of its own.
    cp "$program" "$home/program"
    chown -R "$user:$(id -gn "$user")" "$home"
    chmod 755 "$home"
    output=$(cd "$home" && setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups \
        env HOME="$home" TOLVASTER_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
        XDG_RUNTIME_DIR="$home/runtime" XDG_DATA_HOME="$home/xdgdata" "$home/program" "$@" 2>&1)
    status=$?
fi
printf '%s\n' "$output"
if [ "$status" -ne 0 ]; then
    exit "$status"
fi
if printf '%s\n' "$output" | grep -q '^SKIP'; then
    echo "A case was skipped: it must run as a user whom file modes bind." >&2
    exit 1
fi
