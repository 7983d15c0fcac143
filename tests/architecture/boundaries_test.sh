#!/usr/bin/env bash
# The rooms of the source and what the report program links:
#   - no core folder includes a Qt header, and none includes the window's folders;
#   - the folders include each other without a circle, and now/ only platform/ and cpu/;
#   - halvane-report needs nothing beyond the C and C++ runtime.
#   boundaries_test.sh SOURCE_DIR REPORT_BINARY
set -uo pipefail
source_dir=$1
report=$2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

core=(platform cpu now knowledge cache clock facts form program report)
window=(window components)
# The Qt edges of the platform layer: the HTTP client and the mail hand-over.
qt_edges='^platform/(http_client|mail_submission)\.(h|cpp)$'

cd "$source_dir" || exit 1
for folder in "${core[@]}"; do
  for file in "$folder"/*.h "$folder"/*.cpp; do
    [ -e "$file" ] || continue
    [[ "$file" =~ $qt_edges ]] && continue
    if grep -nE '^#include <Q|^#include <qt' "$file" >/dev/null; then
      fail "$file includes Qt: $(grep -nE '^#include <Q' "$file" | head -1)"
    fi
    for room in "${window[@]}"; do
      grep -q "^#include \"$room/" "$file" && fail "$file includes $room/"
    done
  done
done

# The live readings sit beside the topology: they take the platform's edges and the CPU
# records, nothing built on them.
for file in now/*.h now/*.cpp; do
  [ -e "$file" ] || continue
  while read -r room; do
    case "$room" in platform|cpu|now) ;; *) fail "$file includes $room/ (now/ takes platform/ and cpu/ only)" ;; esac
  done < <(grep -ho '^#include "[a-z_]*/' "$file" | sed 's/#include "//; s|/$||' | sort -u)
done

# Folder graph from the includes, then a depth-first search for a back edge.
declare -A edges
for folder in "${core[@]}" "${window[@]}"; do
  edges[$folder]=$(grep -ho '^#include "[a-z_]*/' "$folder"/*.h "$folder"/*.cpp 2>/dev/null |
                   sed 's/#include "//; s|/$||' | sort -u | grep -vx "$folder" | tr '\n' ' ')
done
declare -A state
visit() {
  local folder=$1 next
  state[$folder]=open
  for next in ${edges[$folder]:-}; do
    if [ "${state[$next]:-}" = open ]; then
      fail "include circle through $folder -> $next"
    elif [ -z "${state[$next]:-}" ]; then
      visit "$next"
    fi
  done
  state[$folder]=done
}
for folder in "${!edges[@]}"; do [ -z "${state[$folder]:-}" ] && visit "$folder"; done

# What the dynamic loader brings in with the report.
# A sanitized build links the sanitizers' runtimes as well.
allowed='^(linux-vdso\.so|libc\.so|libstdc\+\+\.so|libm\.so|libgcc_s\.so|/lib64/ld-linux|libasan\.so|libubsan\.so)'
while read -r library _; do
  [[ "$library" =~ $allowed ]] || fail "halvane-report links $library"
done < <(ldd "$report")

[ "$failures" -eq 0 ] && echo "boundaries hold"
exit $((failures > 0))
