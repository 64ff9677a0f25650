#!/usr/bin/env bash
# Builds Tallimar (installing what is missing) and runs every test headless,
# then builds the Debian package, unpacks it into a temporary root and runs
# the installed program's own check there. Fails when any of it fails.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TALLIMAR_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"

# The package, as an office machine gets it: nothing of the build folder or
# of this machine's own settings and installed programs is in sight.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "Building the Debian package and checking the installed program"
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log") || { cat "$work/cpack.log" >&2; exit 1; }
package=$(find "$work/package" -maxdepth 1 -name '*.deb' -print -quit)
[ -n "$package" ] || { echo "cpack made no package" >&2; exit 1; }
dpkg-deb -x "$package" "$work/root"
share=$work/root/usr/share
depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libsqlite3-0 libsodium23 fonts-liberation2; do
  case "$depends" in
    *"$library"*) ;;
    *) echo "The package does not depend on $library: $depends" >&2; exit 1 ;;
  esac
done
desktop-file-validate "$share/applications/tallimar.desktop"
# The program has no domain of its own whose reversed name could be its id.
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info \
  "$share/metainfo/tallimar.metainfo.xml" >"$work/appstream.log" || { cat "$work/appstream.log" >&2; exit 1; }
for size in 16x16 32x32 48x48 256x256 scalable; do
  ls "$share/icons/hicolor/$size/apps/tallimar."* >/dev/null
done

mkdir -p "$work/home" "$work/etc/xdg" "$work/runtime"
chmod 700 "$work/runtime"
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
  XDG_CONFIG_DIRS=$work/etc/xdg XDG_DATA_DIRS=$share XDG_RUNTIME_DIR=$work/runtime \
  timeout 120 "$work/root/usr/bin/tallimar" --check-installation \
  "$share/tallimar/sample/Sample.tlm" /UAdmin /P 2>"$work/program.log" ||
  { echo "The installed program failed its check" >&2; cat "$work/program.log" >&2; exit 1; }
[ -f "$work/home/.config/Tallimar.ini" ] || { echo "No settings file in the user's configuration folder" >&2; exit 1; }
# The batch program is installed beside it and runs without a display.
env -u DISPLAY -u QT_QPA_PLATFORM HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime \
  timeout 60 "$work/root/usr/bin/tallimar-cli" --version >"$work/cli.log" 2>&1 ||
  { echo "The installed batch program failed" >&2; cat "$work/cli.log" >&2; exit 1; }
echo "The installed program passed its check"
