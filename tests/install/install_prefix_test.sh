#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks it as a desktop, a
# software centre and a reader of manual pages would.
#   install_prefix_test.sh BUILD_DIR TEST_DATA_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
data=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/checks.sh"

# Staged as a package installs: under /usr, into a root of its own.
prefix=$work/root/usr
DESTDIR=$work/root cmake --install "$build" --prefix /usr >"$work/install.log" ||
  { cat "$work/install.log" >&2; exit 1; }
cd "$prefix"

# Exactly the files of both packages.
if ! diff <(awk '!/^#/ {print $2}' "$here/installed_files.txt" | sort) \
          <(find . -type f -printf '%P\n' | sort) >"$work/files.diff"; then
  fail "installed files differ from the list (< expected, > installed):"
  cat "$work/files.diff" >&2
fi

entry=share/applications/example.halvane.Halvane.desktop
metainfo=share/metainfo/example.halvane.Halvane.metainfo.xml
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  { fail "appstreamcli rejects $metainfo:"; cat "$work/appstream.log" >&2; }

# The names that tie entry, icon, metadata and program together must match
# installed files, or the menu shows a blank icon or starts nothing.
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the entry's icon $icon is not installed"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "bin/$program" ] || fail "the entry starts $program, which is not installed"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo" || true)
[ -f "share/applications/$launchable" ] || fail "the metadata launches $launchable, which is not installed"

for page in share/man/man1/*.1.gz; do
  name=$(basename "$page" .1.gz)
  if ! MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" >"$work/$name.txt" 2>"$work/$name.err" ||
     [ -s "$work/$name.err" ]; then
    fail "man -l $page warns:"
    cat "$work/$name.err" >&2
  fi
  grep -q "^NAME" "$work/$name.txt" && grep -qE "^ *$name +- " "$work/$name.txt" ||
    fail "$page renders without its NAME line"
done

# Every option the report program offers is in its manual page.
"bin/halvane-report" --help >"$work/help.txt"
for option in $(grep -o -- '--[a-z][a-z-]*' "$work/help.txt" | sort -u); do
  grep -q -- "$option" "$work/halvane-report.txt" || fail "halvane-report's manual page lacks $option"
done

# The installed program runs on its own, away from the build tree.
report=$(cd "$work" && LC_ALL=C QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
  "$prefix/bin/halvane-report" --cpuid-dump "$data/intel/pentium-4-1.60-northwood.txt" --clock-mhz 1700) ||
  fail "the installed halvane-report fails"
grep -q "Porcessor:  Pentium 4a" <<<"$report" || fail "the installed halvane-report does not name the recorded processor"

finish "installed into a prefix: files, desktop entry, metadata, manual pages and report program all good"
