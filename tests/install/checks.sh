# Shared by the install checks, which source it: a scratch folder removed on
# exit, and failures counted so that one run reports them all.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# Exits 1 after any failure, otherwise prints the summary line given.
finish() {
  [ "$failures" -eq 0 ] || exit 1
  echo "$*"
}
