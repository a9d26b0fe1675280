#!/usr/bin/env bash
# Installs what is missing, then checks the program in three builds:
#   build-asan/     Debug with AddressSanitizer and UndefinedBehaviorSanitizer: every unit test
#                   (and the benchmarks, built only);
#   build-package/  the Release build the Debian package is made from, as scripts/package.sh
#                   makes it: the end-to-end tests against its executable, and the checks of the
#                   install and of the package;
#   build-clang/    clang, without the X11 parts (-DTVE_X11=OFF): the libFuzzer targets, each run
#                   for a bounded number of inputs, the program, and the unit tests of the windows
#                   whose sources differ there.
# Every build compiles each library as a few unity sources, which halves its time. Tests run
# through CTest, side by side where the machine has the cores: each test sets up its own
# environment, whatever the caller's. Last, a table of how long each phase took.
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

# configure_and_build BUILD-DIR "TARGET..." CMAKE-OPTION...
configure_and_build() {
    local dir=$1 targets
    read -r -a targets <<<"$2"
    shift 2
    bash scripts/configure.sh "$dir" "$@"
    cmake --build "$dir" --parallel "$jobs" --target "${targets[@]}"
}

# run_tests BUILD-DIR [CTEST-OPTION...]
run_tests() {
    local dir=$1
    shift
    (cd "$dir" && ctest --output-on-failure --timeout 300 --parallel "$jobs" "$@")
}

phase "install what is missing" bash scripts/install-deps.sh test
# Line tables are all the sanitizers' reports need; fuller debugging information only slows the
# build.
phase "build: sanitizers (Debug, ASan + UBSan)" configure_and_build build-asan all \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTVE_SANITIZE=ON -DTVE_BUILD_TESTS=ON \
    -DTVE_BUILD_BENCH=ON -DTVE_E2E_TESTS=OFF -DCMAKE_UNITY_BUILD=ON
phase "unit tests under the sanitizers" run_tests build-asan
phase "build: Release and the Debian package" bash scripts/package.sh -DTVE_PACKAGE_TESTS=ON
phase "end-to-end tests and package checks (Release)" run_tests build-package
# The sources a desktop without X11 gets (no xcb watch, no fontconfig preload) are those of the
# libraries the fuzzers link, and the program is linked from them; the windows that would watch
# for being destroyed by another X client are tested there too.
clang_tests=(tst_frmmain tst_frmnagscreen2 tst_qtmessageboxes)
phase "build: clang, without the X11 parts" configure_and_build build-clang \
    "fuzz_targets tarvo-viziv-ezezu-ruvera-dezaze ${clang_tests[*]}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTVE_FUZZ=ON -DTVE_X11=OFF \
    -DTVE_BUILD_TESTS=ON -DTVE_BUILD_BENCH=OFF -DTVE_E2E_TESTS=OFF -DCMAKE_UNITY_BUILD=ON \
    -DTVE_PRECOMPILED_HEADERS=OFF
phase "fuzz runs, bounded, and the window tests (clang)" run_tests build-clang \
    -R "^(fuzz_.*|$(IFS='|'; echo "${clang_tests[*]}"))\$"
