#!/usr/bin/env bash
# Builds what the package holds, then makes the Debian package in build/ (or
# $BUILD_DIR): woodenfish_<version>_<arch>.deb, installed with
# apt-get install ./woodenfish_*.deb; and checks it with lintian, which must
# report no error and no warning. Arguments go to cmake
# (-DWOODENFISH_MAINTAINER="Name <address>").
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh" lintian
TARGETS="woodenfish woodenfish_install_files" "$root/scripts/build.sh" "$@"
cd "$build"
rm -f woodenfish_*.deb
cpack -G DEB >/dev/null
deb=$(ls woodenfish_*.deb)
echo "package: $build/$deb"
# Errors and warnings fail; the infos and pedantic remarks are listed.
lintian -EvIL +pedantic --fail-on error,warning --no-tag-display-limit "$deb"
