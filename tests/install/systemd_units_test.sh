#!/usr/bin/env bash
# The textfile collector's service and timer as installed: `systemd-analyze verify` accepts them
# (syntax, the program they start, the manual page they name), the service runs the installed
# program into node_exporter's folder (for real where systemd is init), the timer fires at boot
# and daily, and an install for one user leaves them out.
#   systemd_units_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/checks.sh"

# Staged as a package installs them: under /usr, into a root of its own.
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr --component report >"$work/install.log" ||
  { cat "$work/install.log" >&2; exit 1; }
units=$root/usr/lib/systemd/system
service=$units/halvane-report-textfile.service
timer=$units/halvane-report-textfile.timer

# verify loads the targets and slices the units are ordered after from the same root, and runs
# `man` for the Documentation= pages: the installed one must be found.
for unit in /usr/lib/systemd/system/*.target /usr/lib/systemd/system/*.slice; do
  [ -e "$units/${unit##*/}" ] || cp -P "$unit" "$units/"
done
if ! MANPATH=$root/usr/share/man systemd-analyze verify --root="$root" "$service" "$timer" >"$work/verify.log" 2>&1 ||
   [ -s "$work/verify.log" ]; then
  fail "systemd-analyze verify finds fault with the units:"
  cat "$work/verify.log" >&2
fi
grep -qx "ExecStart=/usr/bin/halvane-report --prometheus --output /var/lib/prometheus/node-exporter/halvane.prom" "$service" ||
  fail "the service does not start the installed program into node_exporter's folder: $(grep ExecStart "$service")"
grep -qx 'OnBootSec=.*' "$timer" && grep -qx 'OnCalendar=daily' "$timer" ||
  fail "the timer does not fire at boot and daily"
grep -qx 'WantedBy=timers.target' "$timer" || fail "enabling the timer does not hook it to timers.target"

# An install for one user puts no units where systemd never reads them, and says so.
cmake --install "$build" --prefix "$work/home/.local" --component report >"$work/user.log" ||
  { cat "$work/user.log" >&2; exit 1; }
[ ! -e "$work/home/.local/lib/systemd" ] || fail "an install into ~/.local puts systemd units there"
grep -q "Skipped the systemd service and timer" "$work/user.log" || fail "an install into ~/.local does not say it left out the units"

# The service run for real, under its own sandboxing, where systemd runs this machine: its
# hardening must still let it read the processor and write its one folder. The program is
# installed outside /tmp and /home, which the sandbox hides from it.
if [ -d /run/systemd/system ] && [ "$(id -u)" -eq 0 ] && command -v systemd-run >/dev/null; then
  real=$(mktemp -d /opt/halvane-unit-test.XXXXXX)
  trap 'rm -rf "$work" "$real"; rm -f "${output:-}"' EXIT
  cmake --install "$build" --prefix "$real" --component report >/dev/null
  folder=/var/lib/prometheus/node-exporter
  install -d "$folder"
  output=$folder/halvane-unit-test-$$.prom
  properties=()
  while IFS= read -r line; do properties+=(-p "$line"); done < <(
    sed -n '/^\[Service\]/,/^\[/p' "$service" | grep -E '^[A-Za-z]+=' | grep -vE '^(ExecStart|Type)=')
  if systemd-run --wait --collect --quiet -p Type=oneshot "${properties[@]}" \
       "$real/bin/halvane-report" --prometheus --output "$output" >"$work/run.log" 2>&1; then
    grep -q '^halvane_cpu_info{' "$output" || fail "the sandboxed service wrote no processor series to $output"
  else
    fail "the service failed under its own sandboxing:"
    cat "$work/run.log" >&2
  fi
else
  echo "the service's real run skipped: systemd is not this machine's init, or not root"
fi

finish "systemd units: verified, the service writes node_exporter's folder, the timer fires at boot and daily"
