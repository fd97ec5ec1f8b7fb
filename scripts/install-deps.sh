#!/usr/bin/env bash
# Installs the Debian packages the build, the app and the tests need, only when
# missing; packages named as arguments are added (scripts/fuzz.sh asks for clang).
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-wqy-microhei libicu-dev
  libcurl4-openssl-dev libssl-dev ca-certificates
  libtweeny-dev nlohmann-json3-dev nettle-dev libsqlite3-dev
  libimgui-dev libtomlplusplus-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  sox libsox-fmt-mp3 espeak-ng lame
  desktop-file-utils appstream strace dpkg-dev file
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq || true
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
