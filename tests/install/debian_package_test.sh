#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what apt and dpkg
# will read from it: control fields, dependencies and the files it holds.
#   debian_package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/checks.sh"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
packages=("$work"/halvane_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || { echo "FAIL: no single halvane_*.deb" >&2; exit 1; }
deb=${packages[0]}
[ "$(basename "$deb")" = "halvane_${version}_$(dpkg --print-architecture).deb" ] ||
  fail "package file named $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = halvane ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"

# The libraries come from what the programs link, the fonts from the layout.
depends=", $(field Depends),"
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-dejavu-extra fonts-comic-neue; do
  [[ "$depends" == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $(field Depends)"
done

# Under /usr, the same files as an install into a prefix, all owned by root.
dpkg-deb -c "$deb" >"$work/contents"
if ! diff <(sort "$here/installed_files.txt") \
          <(awk '$1 !~ /^d/ {print $6}' "$work/contents" | sed 's|^\./usr/||' | sort) >"$work/files.diff"; then
  fail "packaged files differ from the list (< expected, > packaged):"
  cat "$work/files.diff" >&2
fi
awk '$2 != "root/root" {print "FAIL: not owned by root: " $0; bad = 1} END {exit bad}' "$work/contents" >&2 ||
  failures=$((failures + 1))

dpkg-deb -x "$deb" "$work/root"
for program in halvane halvane-report; do
  file "$work/root/usr/bin/$program" | grep -q ', stripped' || fail "$program is not stripped"
done

# As Debian's archive would judge the package: no error and no warning.
if ! lintian --fail-on error,warning --display-level '>=warning' "$deb" >"$work/lintian.log" 2>&1 ||
   grep -q '^[EW]: ' "$work/lintian.log"; then
  fail "lintian finds errors or warnings:"
  cat "$work/lintian.log" >&2
fi
# Both programs built with stack protector, fortified functions, read-only relocations bound
# at start and position independence. Control-flow protection is judged on our own objects:
# the linker marks a program only when every input is marked, and Debian 12's C library start
# files (crt1.o, crti.o) are built without it, so no program linked there carries the mark.
if ! hardening-check --nocfprotection "$work/root/usr/bin/halvane" \
     "$work/root/usr/bin/halvane-report" >"$work/hardening.log" 2>&1; then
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

finish "Debian package $(basename "$deb"): control fields, dependencies, contents, lintian and hardening all good"
