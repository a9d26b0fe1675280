#!/usr/bin/env bash
# Checks the Debian package that CPack made.
#   check-package.sh lintian PACKAGE
#       lintian reports no error (its warnings and infos are shown);
#   check-package.sh contents PACKAGE EXPECTED_FILES
#       the package holds exactly the files of EXPECTED_FILES below /usr, owned by root, the
#       executable alone executable; its control fields name a maintainer, a section and a
#       description, and its dependencies were computed from the executable's libraries; the
#       manual page it holds has all its sections, the keys, environment and files among them.
set -euo pipefail

mode=$1
package=$2

fail() {
    echo "FAIL: $*"
    exit 1
}

[ -f "$package" ] || fail "no package $package"

case "$mode" in
lintian)
    if ! command -v lintian >/dev/null 2>&1; then
        echo "SKIP: lintian is not installed (scripts/install-deps.sh test installs it)"
        exit 77
    fi
    echo "--- lintian --tag-display-limit 0 --display-info $(basename "$package")"
    status=0
    lintian --tag-display-limit 0 --display-info --fail-on error "$package" || status=$?
    [ "$status" -eq 0 ] || fail "lintian reports errors (exit status $status)"
    echo "PASS: lintian reports no error"
    ;;
contents)
    expected=$3
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    # Lines of dpkg-deb -c: mode, owner/group, size, date, time, path.
    dpkg-deb -c "$package" >"$work/listing"
    awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$work/listing" | LC_ALL=C sort \
        >"$work/packaged"
    sed 's|^|usr/|' "$expected" | LC_ALL=C sort >"$work/expected"
    if ! diff -u --label expected --label packaged "$work/expected" "$work/packaged"; then
        fail "the package does not hold exactly the expected files"
    fi
    echo "ok: $(wc -l <"$work/packaged") files, exactly the expected ones"
    awk '$2 != "root/root" { print "  " $0 }' "$work/listing" >"$work/owners"
    [ ! -s "$work/owners" ] || fail "entries not owned by root: $(cat "$work/owners")"
    awk '$1 ~ /x/ && $1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$work/listing" \
        >"$work/executables"
    [ "$(cat "$work/executables")" = "$(grep '^usr/bin/' "$work/expected")" ] ||
        fail "executable files: $(cat "$work/executables")"

    for field in Package Version Architecture Maintainer Section Priority Installed-Size \
        Depends Homepage Description; do
        value=$(dpkg-deb -f "$package" "$field")
        [ -n "$value" ] || fail "the control field $field is empty"
        echo "$field: $value"
    done
    depends=$(dpkg-deb -f "$package" Depends)
    for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
        [[ ", $depends," == *", $library ("* ]] ||
            fail "Depends does not name $library with a version: $depends"
    done
    dpkg-deb -x "$package" "$work/root"
    manual=$(find "$work/root/usr/share/man/man1" -name '*.1.gz')
    MANWIDTH=80 man -l "$manual" 2>/dev/null | col -bx >"$work/man.txt"
    python3 "$(dirname "$0")/check-manual.py" "$work/man.txt" "$(basename "$manual" .1.gz)" ||
        fail "the packaged manual page lacks a section or what a section must name"
    echo "PASS: package contents"
    ;;
*)
    fail "unknown check $mode"
    ;;
esac
