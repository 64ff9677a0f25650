#!/usr/bin/env bash
# Starts or stops a throwaway PostgreSQL cluster for the tests: made with
# initdb in the given folder, listening only on a Unix socket there, with
# nothing written to disk that a test run would wait for. The database
# superuser is "tallimar", trusted without a password on that socket; the
# superuser "tallimar_password" must give the password "tallimar-secret",
# for the tests of the password prompt.
#
#   scripts/testcluster.sh start FOLDER   a fresh cluster (an old one there is removed first)
#   scripts/testcluster.sh stop FOLDER    stops it and removes the folder
#
# Without PostgreSQL's server programs it does nothing and says so; the
# tests that need the server then skip. initdb refuses to run as root, so
# as root the cluster belongs to the user setup.sh creates for it.
set -euo pipefail

action=${1:?start or stop}
folder=${2:?folder}
user=tallimar-test

bindir=""
for candidate in /usr/lib/postgresql/*/bin; do
  [ -x "$candidate/initdb" ] && bindir=$candidate
done
if [ -z "$bindir" ] && command -v initdb >/dev/null 2>&1; then
  bindir=$(dirname "$(command -v initdb)")
fi

as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  as_owner=(runuser -u "$user" --)
fi

stop() {
  if [ -n "$bindir" ] && [ -f "$folder/data/postmaster.pid" ]; then
    "${as_owner[@]}" "$bindir/pg_ctl" -D "$folder/data" -m immediate -s stop >/dev/null 2>&1 || true
  fi
  rm -rf "$folder"
}

case "$action" in
  start)
    if [ -z "$bindir" ]; then
      echo "No PostgreSQL server programs: the server tests will be skipped"
      exit 0
    fi
    stop
    mkdir -p "$folder"
    chmod 755 "$folder"
    if [ "$(id -u)" -eq 0 ]; then
      id "$user" >/dev/null 2>&1 || { echo "No user $user to run the test cluster as: run scripts/setup.sh" >&2; exit 1; }
      chown "$user" "$folder"
    fi
    "${as_owner[@]}" "$bindir/initdb" -D "$folder/data" -U tallimar -A trust -E UTF8 --locale=C -N \
      >"$folder/initdb.log" 2>&1 || { cat "$folder/initdb.log" >&2; exit 1; }
    # The first line that fits a connection decides: this one comes before the trust lines.
    hba="$folder/data/pg_hba.conf"
    { echo "local all tallimar_password scram-sha-256"; cat "$hba"; } >"$hba.new"
    "${as_owner[@]}" cp "$hba.new" "$hba"
    rm -f "$hba.new"
    "${as_owner[@]}" "$bindir/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -s \
      -o "-c listen_addresses='' -k $folder -F -c full_page_writes=off -c max_connections=200" start \
      || { cat "$folder/server.log" >&2; exit 1; }
    "${as_owner[@]}" "$bindir/psql" -X -h "$folder" -U tallimar -d postgres -q -v ON_ERROR_STOP=1 \
      -c "CREATE ROLE tallimar_password LOGIN SUPERUSER PASSWORD 'tallimar-secret'" >/dev/null
    ;;
  stop)
    stop
    ;;
  *)
    echo "start or stop, not $action" >&2
    exit 2
    ;;
esac
