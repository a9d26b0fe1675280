#!/usr/bin/env bash
# Installs what is missing, builds every test twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs them all through CTest; then builds the Debian package as
# scripts/package.sh does and runs the checks of the install and the package through CTest; last
# builds the libFuzzer targets with clang and runs each for a bounded number of inputs, also
# through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test

jobs="$(nproc)"
# run_suite BUILD-DIR BUILD-TYPE TARGET [CMAKE-OPTION...]
run_suite() {
    local dir="$1" build_type="$2" target="$3"
    shift 3
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$build_type" "$@" >/dev/null
    cmake --build "$dir" --parallel "$jobs" --target "$target"
    (cd "$dir" && ctest --output-on-failure --timeout 300)
}

echo "== Tests =="
run_suite build-check Debug all
echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_suite build-asan Debug all -DTVE_SANITIZE=ON -DTVE_BUILD_BENCH=OFF
echo "== Debian package =="
bash scripts/package.sh -DTVE_PACKAGE_TESTS=ON
(cd build-package && ctest --output-on-failure --timeout 300)
echo "== Fuzz targets, a bounded run each =="
run_suite build-fuzz RelWithDebInfo fuzz_targets -DCMAKE_CXX_COMPILER=clang++ -DTVE_FUZZ=ON \
    -DTVE_BUILD_TESTS=OFF -DTVE_BUILD_BENCH=OFF
