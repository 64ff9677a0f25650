#!/usr/bin/env bash
# Builds Tallimar (installing what is missing) and opens it on the sample
# project. Without a display it runs on a virtual one, saves a screenshot of
# the started program to screenshots/ and says where it is.
#
#   scripts/run.sh              open the sample project (or no project)
#   scripts/run.sh FILE.tlm     open another project
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TALLIMAR_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"

program=$build/program/tallimar
arguments=("$@")
if [ ${#arguments[@]} -eq 0 ] && [ -f "$root/data/sample/Sample.tlm" ]; then
  # The sample is opened from a copy in the build folder, so that what is
  # changed while trying the program leaves the bundled files as they are.
  sample=$build/sample
  if [ ! -f "$sample/Sample.tlm" ] || [ "$root/data/sample/Sample.tlm" -nt "$sample/Sample.tlm" ]; then
    rm -rf "$sample"
    mkdir -p "$sample"
    cp "$root"/data/sample/* "$sample/"
  fi
  # Logged in as the sample's user "Default", whose password is empty.
  arguments=("$sample/Sample.tlm" "/UDefault" "/P")
fi

if [ -n "${DISPLAY:-}" ]; then
  exec "$program" "${arguments[@]}"
fi

# No display: the program grabs its windows a few seconds after start-up and
# ends by itself when TALLIMAR_SCREENSHOT names the picture to write.
mkdir -p "$root/screenshots"
shot=$root/screenshots/tallimar.png
rm -f "$shot"
TALLIMAR_SCREENSHOT=$shot timeout 120 \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "${arguments[@]}"
if [ ! -f "$shot" ]; then
  echo "No screenshot was written." >&2
  exit 1
fi
echo "Screenshot: $shot"
