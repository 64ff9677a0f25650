#!/usr/bin/env bash
# Builds Tallimar with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (installing what is missing) and runs every test there once,
# headless. The first report of either sanitizer ends its test with a
# failure, so the run fails on any report.
#
#   scripts/sanitize.sh                   build and run every test
#   TALLIMAR_ASAN_BUILD_DIR=dir ...       build somewhere else than build-asan/
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TALLIMAR_ASAN_BUILD_DIR:-$root/build-asan}
TALLIMAR_BUILD_DIR=$build "$root/scripts/setup.sh" -DTALLIMAR_SANITIZE=ON -DTALLIMAR_BENCHMARKS=OFF

export QT_QPA_PLATFORM=offscreen
# Leaks are reported too: the suite has none, Qt's own included.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
