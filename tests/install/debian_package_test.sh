#!/usr/bin/env bash
# Builds the Debian packages from the build tree, halvane (the window) and halvane-report, and
# checks what apt and dpkg will read from them: control fields, dependencies, the files each
# holds, and that apt resolves them and dpkg installs them side by side.
#   debian_package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/checks.sh"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
arch=$(dpkg --print-architecture)
packages=(halvane halvane-report)
deb() { echo "$work/${1}_${version}_$arch.deb"; }
# Exactly these two files: an install rule without a component would make a third package.
made=$(find "$work" -maxdepth 1 -name '*.deb' -printf '%f\n' | sort)
[ "$made" = "$(for p in "${packages[@]}"; do basename "$(deb "$p")"; done | sort)" ] ||
  { echo "FAIL: cpack made other packages than ${packages[*]}:" $made >&2; exit 1; }

field() { dpkg-deb -f "$(deb "$1")" "$2"; }
# A relationship field's package names, one a line, versions and alternatives' bars dropped.
names() { field "$1" "$2" | tr ',|' '\n\n' | sed 's/(.*)//; s/ //g; /^$/d' | sort -u; }
for p in "${packages[@]}"; do
  [ "$(field "$p" Package)" = "$p" ] || fail "$p: Package: $(field "$p" Package)"
  [ "$(field "$p" Source)" = halvane ] || fail "$p: Source: $(field "$p" Source)"
  [ "$(field "$p" Version)" = "$version" ] || fail "$p: Version: $(field "$p" Version)"
  [ "$(field "$p" Section)" = utils ] || fail "$p: Section: $(field "$p" Section)"
  [ "$(field "$p" Architecture)" = "$arch" ] || fail "$p: Architecture: $(field "$p" Architecture)"
  [[ "$(field "$p" Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "$p: Maintainer: $(field "$p" Maintainer)"
  [ "$(field "$p" Description | wc -l)" -gt 1 ] || fail "$p: a summary without a description"

  # Under /usr, the files the list gives this package, all owned by root.
  dpkg-deb -c "$(deb "$p")" >"$work/$p.contents"
  if ! diff <(awk -v p="$p" '$1 == p {print $2}' "$here/installed_files.txt" | sort) \
            <(awk '$1 !~ /^d/ {print $6}' "$work/$p.contents" | sed 's|^\./usr/||' | sort) >"$work/files.diff"; then
    fail "$p: packaged files differ from the list (< expected, > packaged):"
    cat "$work/files.diff" >&2
  fi
  awk -v p="$p" '$2 != "root/root" {print "FAIL: " p ": not owned by root: " $0; bad = 1} END {exit bad}' \
    "$work/$p.contents" >&2 || failures=$((failures + 1))
done

# The libraries come from what each program links, the fonts from the window's layout, TLS and
# the trust store from the update check.
depends_on=(
  "halvane         libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libssl3 ca-certificates fonts-dejavu-extra fonts-comic-neue"
  "halvane-report  libc6 libstdc++6"
)
for row in "${depends_on[@]}"; do
  read -r p wanted <<<"$row"
  for name in $wanted; do
    names "$p" Depends | grep -qx -- "$name" || fail "$p: Depends lacks $name: $(field "$p" Depends)"
  done
done
# A machine without a display installs the report with nothing a desktop brings: only the C
# and C++ runtime, which every Debian system has.
extra=$(names halvane-report Depends | grep -vx -e libc6 -e libstdc++6 -e libgcc-s1 | paste -sd ' ' || true)
[ -z "$extra" ] || fail "halvane-report depends on more than the C and C++ runtime: $extra"
# The window brings the report of its own version along, unless Recommends are turned off.
[ "$(field halvane Recommends)" = "halvane-report (= $version)" ] ||
  fail "halvane: Recommends: $(field halvane Recommends)"

# The software-centre entry promises what the window's package holds.
metainfo=$work/metainfo.xml
dpkg-deb --fsys-tarfile "$(deb halvane)" |
  tar -xO --wildcards './usr/share/metainfo/*.metainfo.xml' >"$metainfo"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  { fail "appstreamcli rejects the packaged metadata:"; cat "$work/appstream.log" >&2; }
promised=$(sed -n 's|.*<binary>\(.*\)</binary>.*|usr/bin/\1|p; s|.*<launchable type="desktop-id">\(.*\)</launchable>.*|usr/share/applications/\1|p' "$metainfo")
for file in $promised; do
  grep -q " \./$file$" "$work/halvane.contents" || fail "halvane's metadata names $file, which it does not hold"
done

# apt finds every dependency in the archive at a version that satisfies it. A server asks for
# the report alone and gets nothing of the window; a desktop asks for both.
simulate() {
  apt-get --simulate -o Debug::NoLocking=1 -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= \
    install "$@" >"$work/apt.log" 2>&1 || { fail "apt cannot install $*:"; cat "$work/apt.log" >&2; }
}
simulate "$(deb halvane-report)"
grep -q '^Inst halvane-report ' "$work/apt.log" || fail "apt does not install halvane-report"
grep -q '^Inst halvane ' "$work/apt.log" && fail "installing halvane-report brings the window's package"
simulate "$(deb halvane)" "$(deb halvane-report)"

# dpkg installs both into a scratch root: no file claimed twice. The Depends are left unmet
# there, this machine's own libraries serve the programs.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg --root="$root" --log=/dev/null --force-not-root --force-depends --force-script-chrootless \
  -i "$(deb halvane-report)" "$(deb halvane)" >"$work/dpkg.log" 2>&1 ||
  { fail "dpkg cannot install both packages:"; cat "$work/dpkg.log" >&2; }
for p in "${packages[@]}"; do
  dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Status}' "$p" 2>/dev/null | grep -qx 'install ok installed' ||
    fail "dpkg does not record $p as installed"
  file "$root/usr/bin/$p" | grep -q ', stripped' || fail "$p is not stripped"
done
"$root/usr/bin/halvane-report" --version >/dev/null || fail "the packaged halvane-report does not run"

# As Debian's archive would judge the packages: no error and no warning.
if ! lintian --fail-on error,warning --display-level '>=warning' "$(deb halvane)" "$(deb halvane-report)" \
     >"$work/lintian.log" 2>&1 || grep -q '^[EW]: ' "$work/lintian.log"; then
  fail "lintian finds errors or warnings:"
  cat "$work/lintian.log" >&2
fi
# Both programs built with stack protector, fortified functions, read-only relocations bound
# at start and position independence. Control-flow protection is judged on our own objects:
# the linker marks a program only when every input is marked, and Debian 12's C library start
# files (crt1.o, crti.o) are built without it, so no program linked there carries the mark.
if ! hardening-check --nocfprotection "$root/usr/bin/halvane" "$root/usr/bin/halvane-report" \
     >"$work/hardening.log" 2>&1; then
  fail "hardening-check:"
  cat "$work/hardening.log" >&2
fi
objects=0
for target in halvane_core halvane_gui halvane_report halvane halvane-report; do
  while IFS= read -r -d '' object; do
    objects=$((objects + 1))
    readelf -n "$object" | grep -q 'x86 feature: IBT, SHSTK' ||
      fail "${object#"$build"/} is built without control-flow protection"
  done < <(find "$build/CMakeFiles/$target.dir" -name '*.o' -print0)
done
[ "$objects" -gt 0 ] || fail "no object files of the programs found in $build"

finish "Debian packages ${packages[*]}: control fields, dependencies, contents, apt, dpkg, lintian and hardening all good"
