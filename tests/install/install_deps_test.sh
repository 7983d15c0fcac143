#!/usr/bin/env bash
# The package lists of scripts/install-deps: running Halvane needs a strict subset of what
# packaging it needs, and that of what testing it needs; every package named is one Debian has;
# without root and sudo it says what root should run.
#   install_deps_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/checks.sh"

deps=$source_dir/scripts/install-deps
bash "$deps" --list run | sort >"$work/run"
bash "$deps" --list package | sort >"$work/package"
bash "$deps" --list test | sort >"$work/test"
[ -s "$work/run" ] || fail "the run list is empty"
[ "$(sort -u "$work/run" | wc -l)" -eq "$(wc -l <"$work/run")" ] || fail "the run list names a package twice"
[ "$(sort -u "$work/test" | wc -l)" -eq "$(wc -l <"$work/test")" ] || fail "the test list names a package twice"
extra=$(comm -23 "$work/run" "$work/test")
[ -z "$extra" ] || fail "run needs packages the test list lacks: $extra"
cmp -s "$work/run" "$work/test" && fail "the run list is the whole test list"
extra=$(comm -23 "$work/package" "$work/test")
[ -z "$extra" ] || fail "packaging needs packages the test list lacks: $extra"
[ -z "$(comm -23 "$work/run" "$work/package")" ] || fail "the package list lacks some of the run list"
for package in dpkg-dev file; do
  grep -qx "$package" "$work/package" || fail "the package list lacks $package, which CPack needs"
done

# A first run builds and runs the programs only: nothing that serves the tests alone.
for package in libgtest-dev libbenchmark-dev xvfb openbox xdotool imagemagick msmtp-mta clang lintian devscripts; do
  grep -qx "$package" "$work/run" && fail "the run list installs $package, which only the tests use"
done

# One query for the whole list: apt-cache succeeds when any one package is found, so the
# names it answers for are held against the list.
mapfile -t all <"$work/test"
apt-cache show --no-all-versions "${all[@]}" 2>/dev/null | sed -n 's/^Package: //p' | sort -u >"$work/known"
missing=$(comm -23 "$work/test" "$work/known")
[ -z "$missing" ] || fail "Debian has no package named:" $missing

bash "$deps" --list other >/dev/null 2>&1 && fail "an unknown purpose is accepted"
bash "$deps" nonsense >/dev/null 2>&1 && fail "an unknown purpose is installed for"

# Not root, no sudo, a package missing: one line naming what to run as root, and no attempt.
fake=$work/fake-bin
mkdir -p "$fake"
for tool in bash cat grep; do ln -s "$(command -v "$tool")" "$fake/$tool"; done
printf '#!/bin/sh\necho 1000\n' >"$fake/id"
printf '#!/bin/sh\nexit 1\n' >"$fake/dpkg-query"
chmod +x "$fake/id" "$fake/dpkg-query"
status=0
PATH=$fake bash "$deps" run >/dev/null 2>"$work/no-sudo" || status=$?
[ "$status" -eq 1 ] || fail "without root and sudo install-deps exits with $status, not 1"
[ "$(wc -l <"$work/no-sudo")" -eq 1 ] || fail "without root and sudo install-deps says more than one line"
grep -q '^install-deps: not root and no sudo; as root, run: apt-get update && apt-get install --no-install-recommends cmake ' "$work/no-sudo" \
  || fail "without root and sudo install-deps says: $(cat "$work/no-sudo")"

finish "install-deps: the run list is a strict subset of the package list and that of the test list, all $(wc -l <"$work/test") packages exist"
