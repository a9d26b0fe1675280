#!/usr/bin/env bash
# Installs what is missing, builds every test twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs them all through CTest; then builds the Debian package as
# scripts/package.sh does and runs the checks of the install and the package through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs="$(nproc)"
run_suite() {
    local dir="$1"
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
    cmake --build "$dir" --parallel "$jobs"
    (cd "$dir" && ctest --output-on-failure --timeout 300)
}

echo "== Tests =="
run_suite build-check
echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_suite build-asan -DTVE_SANITIZE=ON -DTVE_BUILD_BENCH=OFF
echo "== Debian package =="
bash scripts/package.sh -DTVE_PACKAGE_TESTS=ON
(cd build-package && ctest --output-on-failure --timeout 300)
