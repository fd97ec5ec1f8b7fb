#!/usr/bin/env bash
# Builds the app for the browser and writes the site into build-web/site/
# (or $WEB_SITE): the page, app.js/app.wasm, the packed data (app.data), the
# web manifest, the service worker and the icons. Installs what it needs;
# the libraries are built once into $XDG_CACHE_HOME/woodenfish-web (or
# $WEB_CACHE, see scripts/web/build-deps.sh) and reused while their versions
# hold. The desktop build (build/, or $BUILD_DIR) makes the data the site packs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-web
site=${WEB_SITE:-$out/site}
jobs=${JOBS:-$(nproc)}
export NODE_PATH=/usr/share/nodejs   # emcc's optimiser needs Debian's acorn

"$root/scripts/install-deps.sh" emscripten python3-fonttools tcl
JOBS=$jobs TARGETS="woodenfish woodenfish_icon_maker woodenfish_install_files" "$root/scripts/build.sh"
desktop=${BUILD_DIR:-$root/build}

deps=$(JOBS=$jobs "$root/scripts/web/build-deps.sh")
echo "Web libraries: $deps"

# Header-only libraries from the machine's own packages.
mkdir -p "$out/headers"
for h in nlohmann toml++ tweeny; do ln -sfn "/usr/include/$h" "$out/headers/$h"; done
ln -sfn "$(dirname "$(find /usr/include -path '*/curl/curl.h' | head -1)")" "$out/headers/curl"

emcmake cmake -S "$root/web" -B "$out/cmake" -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DWEB_DEPS="$deps" -DWEB_HEADERS="$out/headers" >/dev/null
cmake --build "$out/cmake" -j"$jobs"

# The data: what an installation holds under share/woodenfish.
stage=$out/stage
rm -rf "$stage"
cmake --install "$desktop" --prefix "$stage" >/dev/null
data=$stage/share/woodenfish

rm -rf "$site"
mkdir -p "$site/icons"
# The song server's files are the site's own folder, fetched when asked for,
# not packed into the first visit.
mv "$data/install/SongServer" "$site/SongServer"
# The scripture recordings are most of the data: the site keeps them under
# their packed path (engine/platform/SiteFiles), fetched on their first play.
recordings=app/share/woodenfish/install/Song
mkdir -p "$site/$(dirname "$recordings")"
mv "$data/install/Song" "$site/$recordings"
"$root/scripts/web/subset-font.sh" "$root" "$out/chinese.ttf"
python3 /usr/share/emscripten/tools/file_packager.py "$site/app.data" --js-output="$site/app.data.js" \
  --preload "$data@/app/share/woodenfish" "$out/chinese.ttf@/app/fonts/chinese.ttf" \
  --no-heap-copy >/dev/null
cp "$out/cmake/app.js" "$out/cmake/app.wasm" "$site/"
cp "$root"/web/page/{index.html,page.js,manifest.webmanifest} "$site/"
for size in 192 512; do
  "$desktop/tools/woodenfish_icon_maker" "$root/assets/resources/Icon/woodenfish.svg" "$site/icons/icon-$size.png" $size
done

# The service worker caches this build's files under a name of their contents
# (the recordings', which it keeps as they are played, too), so a new build
# replaces the old cache at the next visit.
files=(index.html page.js app.js app.wasm app.data app.data.js manifest.webmanifest icons/icon-192.png icons/icon-512.png)
version=$(cd "$site" && cat "${files[@]}" "$recordings"/* | sha256sum | cut -c1-12)
list=$(printf '"./%s",' "${files[@]}")
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|[\"./\",${list%,}]|" -e "s|@KEPT_WHEN_PLAYED@|./$recordings/|" \
  "$root/web/page/sw.js" >"$site/sw.js"

echo "Site written to $site ($(du -sh "$site" | cut -f1), version $version)"
