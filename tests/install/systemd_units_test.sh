#!/usr/bin/env bash
# The textfile collector's service and timer as installed: `systemd-analyze verify` accepts them
# (syntax, the program they start, the manual page they name), the service runs the installed
# program into node_exporter's folder, and the timer fires at boot and daily.
#   systemd_units_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/checks.sh"

prefix=$work/usr
cmake --install "$build" --prefix "$prefix" --component report >"$work/install.log" ||
  { cat "$work/install.log" >&2; exit 1; }
units=$prefix/lib/systemd/system
service=$units/halvane-report-textfile.service
timer=$units/halvane-report-textfile.timer

# verify runs `man` for the Documentation= pages: the installed one must be found.
if ! MANPATH=$prefix/share/man systemd-analyze verify "$service" "$timer" >"$work/verify.log" 2>&1 ||
   [ -s "$work/verify.log" ]; then
  fail "systemd-analyze verify finds fault with the units:"
  cat "$work/verify.log" >&2
fi
grep -qx "ExecStart=$prefix/bin/halvane-report --prometheus --output /var/lib/prometheus/node-exporter/halvane.prom" "$service" ||
  fail "the service does not start the installed program into node_exporter's folder: $(grep ExecStart "$service")"
grep -qx 'OnBootSec=.*' "$timer" && grep -qx 'OnCalendar=daily' "$timer" ||
  fail "the timer does not fire at boot and daily"
grep -qx 'WantedBy=timers.target' "$timer" || fail "enabling the timer does not hook it to timers.target"

finish "systemd units: verified, the service writes node_exporter's folder, the timer fires at boot and daily"
