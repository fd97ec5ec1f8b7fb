#!/usr/bin/env bash
# Builds everything, then makes the Debian package in build/ (or $BUILD_DIR):
# woodenfish_<version>_<arch>.deb, installed with apt-get install ./woodenfish_*.deb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
cd "${BUILD_DIR:-$root/build}"
cpack -G DEB
