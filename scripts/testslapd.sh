#!/usr/bin/env bash
# Starts or stops a throwaway directory server for the tests: Debian's slapd
# with a configuration and an mdb database made in the given folder,
# listening only on a Unix socket there (ldapi://), loaded from an LDIF.
# The suffix is dc=example,dc=org; cn=admin,dc=example,dc=org (password
# "admin-secret") may change anything and is held to no limit; everyone
# else, cn=reader (password "reader-secret") and anonymous binds, may read
# and gets at most 1000 entries from a search that does not page.
#
#   scripts/testslapd.sh start FOLDER [LDIF]   a fresh server (an old one there is removed first);
#                                              LDIF defaults to tests/data/directory/people.ldif
#   scripts/testslapd.sh stop FOLDER           stops it and removes the folder
#
# On success start writes the server's URI to FOLDER/uri. Without slapd it
# does nothing and says so; the tests that need it then skip.
set -euo pipefail

action=${1:?start or stop}
folder=${2:?folder}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ldif=${3:-$root/tests/data/directory/people.ldif}
slapd=/usr/sbin/slapd
slapadd=/usr/sbin/slapadd

stop() {
  if [ -f "$folder/slapd.pid" ]; then
    pid=$(cat "$folder/slapd.pid")
    # Nothing of the database outlives the folder, so there is nothing to
    # shut down cleanly; slapd's own shutdown takes a second.
    kill -9 "$pid" 2>/dev/null || true
    for _ in $(seq 1 100); do
      # Where nothing reaps orphans, a killed slapd stays behind as a zombie.
      state=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null || true)
      [ -n "$state" ] && [ "$state" != Z ] || break
      sleep 0.02
    done
  fi
  rm -rf "$folder"
}

case "$action" in
  start)
    if [ ! -x "$slapd" ] || [ ! -x "$slapadd" ]; then
      echo "No slapd: the directory tests will be skipped"
      exit 0
    fi
    stop
    mkdir -p "$folder/db"
    folder=$(cd "$folder" && pwd)
    socket="$folder/ldapi"
    uri="ldapi://$(printf '%s' "$socket" | sed 's|/|%2F|g')"
    cat >"$folder/slapd.conf" <<CONF
include /etc/ldap/schema/core.schema
include /etc/ldap/schema/cosine.schema
include /etc/ldap/schema/inetorgperson.schema
modulepath /usr/lib/ldap
moduleload back_mdb
pidfile $folder/slapd.pid
argsfile $folder/slapd.args
# A search that does not page is cut at 1000 entries; paged ones get everything.
sizelimit size.soft=1000 size.hard=1000 size.prtotal=unlimited
database mdb
maxsize 2147483648
suffix "dc=example,dc=org"
rootdn "cn=admin,dc=example,dc=org"
rootpw admin-secret
directory $folder/db
dbnosync
access to * by * read
CONF
    "$slapadd" -q -f "$folder/slapd.conf" -l "$ldif" >"$folder/slapadd.log" 2>&1 \
      || { cat "$folder/slapadd.log" >&2; exit 1; }
    "$slapd" -f "$folder/slapd.conf" -h "$uri" >"$folder/slapd.log" 2>&1 \
      || { cat "$folder/slapd.log" >&2; exit 1; }
    for _ in $(seq 1 200); do
      if ldapsearch -x -H "$uri" -b "" -s base -LLL dn >/dev/null 2>&1; then
        printf '%s\n' "$uri" >"$folder/uri"
        exit 0
      fi
      sleep 0.05
    done
    echo "slapd did not answer on $uri" >&2
    cat "$folder/slapd.log" >&2
    exit 1
    ;;
  stop)
    stop
    ;;
  *)
    echo "start or stop, not $action" >&2
    exit 2
    ;;
esac
