#!/usr/bin/env bash
# halvane-report's output as the tools that watch fleets read it, each the real Debian program:
#   promtool       `promtool check metrics` accepts the series, without a warning, for this
#                  machine and a table of recorded processors, one with a hostile brand string;
#   node_exporter  a real node_exporter on a free loopback port serves the written file through
#                  its textfile collector, with this machine's codename and no scrape error;
#   ansible        `ansible -m setup` runs the report as a local fact and reads the codename.
#   fleet_tools_test.sh promtool|node_exporter|ansible REPORT_BINARY TEST_DATA_DIR
set -euo pipefail
tool=$1
report=$(realpath "$2")
data=$(cd "$3" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../install/checks.sh"
export LC_ALL=C.UTF-8

# This machine's codename as the JSON facts give it, read with jq as the README shows, for the
# tools' answers to be held against.
codename() { "$report" --json | jq -r '.facts.processor.codename // ""'; }

check_promtool() {
  local dumps=(
    intel/pentium-4-1.60-northwood.txt
    intel-modern/core-i9-12900k-alder-lake.txt
    amd-modern/epyc-9654-genoa.txt
    amd/athlon-xp-palomino.txt
    cyrix/6x86-520.txt
    centaur/c7-esther.txt
    transmeta/crusoe-tm5800.txt
  )
  local name out
  "$report" --prometheus >"$work/this-machine.prom" || fail "halvane-report --prometheus fails on this machine"
  for name in "${dumps[@]}"; do
    [ -f "$data/$name" ] || { fail "no recorded dump $name"; continue; }
    "$report" --prometheus --clock-mhz 1000 --cpuid-dump "$data/$name" >"$work/$(basename "$name" .txt).prom" ||
      fail "halvane-report --prometheus fails on $name"
  done
  "$report" --prometheus --clock-mhz 1000 --cpuid-dump "$here/hostile-brand-cpuid.txt" >"$work/hostile-brand.prom" ||
    fail "halvane-report --prometheus fails on the hostile brand string"
  for file in "$work"/*.prom; do
    # Lint findings count as failures too: promtool prints them and exits non-zero.
    if ! out=$(promtool check metrics <"$file" 2>&1) || [ -n "$out" ]; then
      fail "promtool check metrics rejects $(basename "$file"): $out"
    fi
    grep -q '^halvane_cpu_info{' "$file" || fail "$(basename "$file") has no halvane_cpu_info"
  done
  # The hostile brand stays one label of one line, every byte of it escaped or converted.
  grep -qF 'brand="Evil \"Core\" C:\\dir\\\n'$'\xC3\xA9\xC3\xBF\xC2\x80'' {x=\"y\"} #' "$work/hostile-brand.prom" ||
    fail "the hostile brand string is not escaped as expected: $(grep '^halvane_cpu_info' "$work/hostile-brand.prom")"
  finish "promtool accepts the series of this machine and of ${#dumps[@]} recorded processors and a hostile brand string"
}

# The page at a loopback address, past any proxy the environment names.
fetch() {
  python3 -c 'import sys, urllib.request
opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
sys.stdout.buffer.write(opener.open(sys.argv[1], timeout=2).read())' "$1"
}

# A port nothing listens on now; node_exporter is tried again on another if it is taken between.
free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

# node_exporter's process, stopped on every way out.
exporter=""
stop_exporter() {
  if [ -n "$exporter" ]; then
    kill "$exporter" 2>/dev/null || true
    wait "$exporter" 2>/dev/null || true
    exporter=""
  fi
}

check_node_exporter() {
  local textfiles=$work/textfile port metrics=$work/metrics
  mkdir "$textfiles"
  "$report" --prometheus --output "$textfiles/halvane.prom" || fail "halvane-report cannot write into the textfile folder"
  trap 'stop_exporter; rm -rf "$work"' EXIT
  for _ in 1 2 3; do
    port=$(free_port)
    prometheus-node-exporter --web.listen-address="127.0.0.1:$port" --collector.disable-defaults \
      --collector.textfile --collector.textfile.directory="$textfiles" >"$work/node_exporter.log" 2>&1 &
    exporter=$!
    for _ in $(seq 100); do
      fetch "http://127.0.0.1:$port/metrics" >"$metrics" 2>/dev/null && break 2
      kill -0 "$exporter" 2>/dev/null || break
      sleep 0.1
    done
    stop_exporter
  done
  [ -n "$exporter" ] || { cat "$work/node_exporter.log" >&2; fail "node_exporter did not serve /metrics"; finish; }
  grep -qx 'node_textfile_scrape_error 0' "$metrics" ||
    fail "node_exporter reports a textfile scrape error: $(grep -i 'textfile\|error' "$metrics" "$work/node_exporter.log" | head -5)"
  local name
  name=$(codename)
  # A processor the tables do not know has an empty codename label, looked for as such.
  grep '^halvane_cpu_info{' "$metrics" | grep -qF "codename=\"$name\"" ||
    fail "node_exporter's /metrics has no halvane_cpu_info with codename \"$name\": $(grep '^halvane_cpu_info' "$metrics")"
  grep -q '^halvane_report_info{version="' "$metrics" || fail "node_exporter's /metrics has no halvane_report_info"
  stop_exporter
  finish "node_exporter serves halvane_cpu_info with codename \"$name\", no textfile scrape error"
}

check_ansible() {
  local facts=$work/facts.d name
  mkdir "$facts"
  # The fact as the README installs it, in a folder of its own, with this build's program.
  printf '#!/bin/sh\nexec halvane-report --json\n' | install -m 755 /dev/stdin "$facts/halvane.fact"
  export PATH="$(dirname "$report"):$PATH" ANSIBLE_HOME=$work/ansible ANSIBLE_LOCAL_TEMP=$work/ansible/tmp
  ansible localhost -m setup -a "fact_path=$facts filter=ansible_local" >"$work/ansible.out" 2>"$work/ansible.err" ||
    { cat "$work/ansible.out" "$work/ansible.err" >&2; fail "ansible -m setup fails"; finish; }
  # "localhost | SUCCESS => {...}": the JSON after the arrow.
  local read
  read=$(sed '1s/^[^{]*//' "$work/ansible.out" |
         python3 -c 'import json, sys; print(json.load(sys.stdin)["ansible_facts"]["ansible_local"]["halvane"]["facts"]["processor"]["codename"] or "")') ||
    fail "ansible's answer holds no ansible_local.halvane.facts.processor.codename: $(head -c 600 "$work/ansible.out")"
  name=$(codename)
  [ "$read" = "$name" ] || fail "ansible reads codename \"$read\", halvane-report says \"$name\""
  finish "ansible reads ansible_local.halvane.facts.processor.codename = \"$read\""
}

case "$tool" in
  promtool) check_promtool ;;
  node_exporter) check_node_exporter ;;
  ansible) check_ansible ;;
  *) echo "usage: fleet_tools_test.sh promtool|node_exporter|ansible REPORT TEST_DATA_DIR" >&2; exit 2 ;;
esac
