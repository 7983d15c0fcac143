#!/usr/bin/env bash
# Runs a screen test program on a private X display: scripts/with-xvfb, with
# the arguments passed on (--weston: on a private weston, scripts/with-weston). The X keyboard library copies names that X sends
# unterminated with strndup, which is allowed but trips AddressSanitizer's
# strict_string_checks; that one check is off for these programs, and the
# system libraries' own leaks are named in lsan_display.supp.
set -euo pipefail
here=$(dirname "$0")
# Set whatever the build, as ctest may be run on a sanitized build by hand; a
# plain build ignores them.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(realpath "$here/lsan_display.supp")"
# What every screen test runs with (with-weston gives its compositor's clients a runtime folder of its own).
export XDG_RUNTIME_DIR=/tmp/halvane-xdg LC_ALL=C.UTF-8
if [ "${1:-}" = "--weston" ]; then
  shift
  exec bash "$here/../../scripts/with-weston" "$@"
fi
exec bash "$here/../../scripts/with-xvfb" "$@"
