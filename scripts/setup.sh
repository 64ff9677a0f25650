#!/usr/bin/env bash
# Prepares a Debian 12 machine for Tallimar and builds it: installs the
# packages that are missing (none on a re-run), configures with CMake and
# Ninja into build/ and builds the program and its tests.
#
#   scripts/setup.sh            install what is missing, configure, build
#   scripts/setup.sh -DOPT=ON   the same, with further CMake options
#   TALLIMAR_BUILD_DIR=dir ...  build somewhere else than build/
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TALLIMAR_BUILD_DIR:-$root/build}

packages=(
  cmake ninja-build g++
  qt6-base-dev qt6-svg-dev qt6-image-formats-plugins
  libsqlite3-dev sqlite3 libsodium-dev libgtest-dev
  libpq-dev postgresql-15
  libldap-dev ldap-utils slapd
  fonts-liberation2 fontconfig poppler-utils
  xvfb xauth
  dpkg-dev desktop-file-utils appstream
  qt6-l10n-tools qt6-translations-l10n
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The tests start a throwaway PostgreSQL cluster of their own
# (scripts/testcluster.sh); initdb refuses to run as root, so as root the
# cluster is made as this user.
if [ "$(id -u)" -eq 0 ] && ! id tallimar-test >/dev/null 2>&1; then
  useradd --system --no-create-home --shell /usr/sbin/nologin tallimar-test
fi

# TALLIMAR_WARNINGS_AS_ERRORS=ON (continuous integration sets it) fails the
# build on any compiler warning.
cmake -S "$root" -B "$build" -G Ninja -DTALLIMAR_WARNINGS_AS_ERRORS="${TALLIMAR_WARNINGS_AS_ERRORS:-OFF}" "$@"
cmake --build "$build"
