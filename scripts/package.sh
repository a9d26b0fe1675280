#!/usr/bin/env bash
# Installs what is missing, makes a release build in build-package/ with Debian's hardening flags
# and builds the Debian package from it with CPack. Prints the package's path.
# Arguments are passed on to CMake (e.g. -DTVE_PRODUCT_SITE_HOST=product.example.org).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh package

# The compiler and linker flags Debian builds its own packages with (hardening included).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Each library is compiled as a few unity sources, in half the time.
bash scripts/configure.sh build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON \
    -DTVE_BUILD_TESTS=OFF -DTVE_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" "$@"
cmake --build build-package --parallel "$(nproc)"

cpack_output=$(cd build-package && cpack -G DEB)
package=$(sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' <<<"$cpack_output")
if [ -z "$package" ] || [ ! -f "$package" ]; then
    echo "$cpack_output" >&2
    echo "CPack made no package" >&2
    exit 1
fi
echo "Package: $package"
echo "Install it with:  sudo apt install $package"
