#!/usr/bin/env bash
# Installs what is missing, then checks the program in four builds:
#   build-asan/     Debug with AddressSanitizer and UndefinedBehaviorSanitizer: every unit test
#                   (and the benchmarks, built only);
#   build-package/  the Release build the Debian package is made from, as scripts/package.sh
#                   makes it: the end-to-end tests against its executable, and the checks of the
#                   install and of the package;
#   build-fuzz/     the libFuzzer targets (clang), each run for a bounded number of inputs;
#   build-nox11/    the program without its X11 parts (-DTVE_X11=OFF): every unit test.
# The sanitizer, fuzz and non-X11 builds compile each library as a few unity sources, which halves their
# time; the package is built as it ships. Tests run through CTest, side by side where the machine
# has the cores: each test sets up its own environment, whatever the caller's. Last, a table of
# how long each phase took.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
phases=()

# phase NAME COMMAND [ARGUMENT...]: runs the command and notes how long it took.
phase() {
    local name=$1 start=$SECONDS
    shift
    echo "== $name =="
    "$@"
    phases+=("$(printf '%-52s %5d s' "$name" $((SECONDS - start)))")
}

print_phases() {
    [ "${#phases[@]}" -gt 0 ] || return 0
    echo "== Phases =="
    printf '%s\n' "${phases[@]}"
    printf '%-52s %5d s\n' "in all" "$SECONDS"
}
trap print_phases EXIT

# configure_and_build BUILD-DIR TARGET CMAKE-OPTION...
configure_and_build() {
    local dir=$1 target=$2
    shift 2
    cmake -S . -B "$dir" "$@" >/dev/null
    cmake --build "$dir" --parallel "$jobs" --target "$target"
}

run_tests() {
    (cd "$1" && ctest --output-on-failure --timeout 300 --parallel "$jobs")
}

phase "install what is missing" bash scripts/install-deps.sh test
phase "build: sanitizers (Debug, ASan + UBSan)" configure_and_build build-asan all \
    -DCMAKE_BUILD_TYPE=Debug -DTVE_SANITIZE=ON -DTVE_BUILD_TESTS=ON -DTVE_BUILD_BENCH=ON \
    -DTVE_E2E_TESTS=OFF -DCMAKE_UNITY_BUILD=ON
phase "unit tests under the sanitizers" run_tests build-asan
phase "build: Release and the Debian package" bash scripts/package.sh -DTVE_PACKAGE_TESTS=ON
phase "end-to-end tests and package checks (Release)" run_tests build-package
phase "build: fuzz targets (clang)" configure_and_build build-fuzz fuzz_targets \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTVE_FUZZ=ON \
    -DTVE_BUILD_TESTS=OFF -DTVE_BUILD_BENCH=OFF -DTVE_E2E_TESTS=OFF -DCMAKE_UNITY_BUILD=ON
phase "fuzz runs, bounded" run_tests build-fuzz
# The sources a desktop without X11 gets (no xcb watch, no fontconfig preload): built without
# debugging information, which nothing here reads, and their unit tests run.
phase "build: without the X11 parts" configure_and_build build-nox11 all \
    -DTVE_X11=OFF -DCMAKE_BUILD_TYPE= -DTVE_BUILD_TESTS=ON -DTVE_BUILD_BENCH=OFF \
    -DTVE_E2E_TESTS=OFF -DCMAKE_UNITY_BUILD=ON
phase "unit tests without the X11 parts" run_tests build-nox11
