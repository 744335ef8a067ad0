#!/usr/bin/env bash
# Starts or stops a private Firebird server for the tests: its own root
# folder, configuration, security database and port, listening on loopback
# only, so it never touches a system-wide server.
#
#   firebird-server.sh start DIR PORT USER PASSWORD
#   firebird-server.sh stop DIR
#   firebird-server.sh resume DIR   (again after a stop, with the databases it held)
set -euo pipefail

fb_lib=/usr/lib/x86_64-linux-gnu/firebird/3.0
server=/usr/sbin/firebird

start() {
    local dir=$1 port=$2 user=$3 password=$4
    [[ -x $server ]] || { echo "Firebird server is not installed ($server)" >&2; exit 1; }
    stop "$dir" 2>/dev/null || true
    rm -rf "$dir"
    mkdir -p "$dir/root" "$dir/data"
    local root=$dir/root
    for item in plugins UDF firebird.msg; do ln -s "$fb_lib/$item" "$root/$item"; done
    # The character sets are found through a configuration file that names
    # its library relative to the root, so the folder is copied, not linked.
    cp -rL "$fb_lib/intl" "$root/intl"
    cp "$fb_lib/plugins.conf" "$root/plugins.conf"
    cat > "$root/firebird.conf" <<CONF
RemoteServicePort = $port
RemoteBindAddress = 127.0.0.1
AuthServer = Srp
UserManager = Srp
WireCrypt = Enabled
ServerMode = Super
CONF
    cat > "$root/databases.conf" <<CONF
security.db = $root/security3.fdb
{
    RemoteAccess = false
}
CONF
    # A fresh security database with the test user, made through the embedded
    # engine before the server runs.
    FIREBIRD=$root isql-fb -q -user SYSDBA >/dev/null <<SQL
create database '$root/security3.fdb';
create or alter user $user password '$password' using plugin Srp;
exit;
SQL
    run "$dir" "$port"
}

resume() {
    local dir=$1
    [[ -f $dir/root/firebird.conf ]] || { echo "No server was started in $dir" >&2; exit 1; }
    local port
    port=$(sed -n 's/^RemoteServicePort = //p' "$dir/root/firebird.conf")
    run "$dir" "$port"
}

run() {
    local dir=$1 port=$2
    FIREBIRD=$dir/root FIREBIRD_LOCK=$dir/lock setsid "$server" >>"$dir/server.log" 2>&1 < /dev/null &
    echo $! > "$dir/server.pid"
    for _ in $(seq 1 100); do
        if (exec 3<>/dev/tcp/127.0.0.1/"$port") 2>/dev/null; then return 0; fi
        sleep 0.1
    done
    echo "Firebird server did not start; log:" >&2
    cat "$dir/server.log" >&2
    exit 1
}

stop() {
    local dir=$1
    [[ -f $dir/server.pid ]] || return 0
    local pid
    pid=$(cat "$dir/server.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
    rm -f "$dir/server.pid"
}

case ${1:-} in
    start) shift; start "$@" ;;
    stop) shift; stop "$@" ;;
    resume) shift; resume "$@" ;;
    *) echo "usage: $0 start DIR PORT USER PASSWORD | stop DIR | resume DIR" >&2; exit 2 ;;
esac
