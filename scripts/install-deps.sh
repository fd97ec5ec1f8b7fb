#!/usr/bin/env bash
# Installs the Debian packages the build, the app and the tests need, only when
# missing; packages named as arguments are added (scripts/fuzz.sh asks for clang).
# DEPS=app asks only for what building and running the app needs (run.sh).
set -euo pipefail

app_packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libmpg123-dev
  libfontconfig-dev fonts-wqy-microhei libicu-dev
  libcurl4-openssl-dev ca-certificates
  libtweeny-dev nlohmann-json3-dev nettle-dev libsqlite3-dev
  libimgui-dev libtomlplusplus-dev
  sox libsox-fmt-mp3 espeak-ng lame rime-data-terra-pinyin
)
# The tests, the benchmarks and the package: their libraries, the validators,
# the tools they run and a real X display with its window manager.
test_packages=(
  libssl-dev libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  desktop-file-utils appstream strace dpkg-dev file man-db
  xvfb xauth openbox xdotool x11-utils
)
packages=("${app_packages[@]}")
[ "${DEPS:-all}" = app ] || packages+=("${test_packages[@]}")
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

# Without root and without sudo nothing can be installed here: say what to run.
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: these Debian packages are missing: ${missing[*]}" >&2
    echo "install-deps: sudo is not installed; as root, run:" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    echo "install-deps: then run this again." >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq || true
if ! "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  echo "install-deps: the packages could not be installed; as root, run:" >&2
  echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
