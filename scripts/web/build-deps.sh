#!/usr/bin/env bash
# Builds the libraries the web build links, from Debian's source packages, with
# Emscripten, into a prefix keyed by their versions and this recipe:
#   $WEB_CACHE/deps-<key>/  (WEB_CACHE defaults to $XDG_CACHE_HOME/woodenfish-web)
# A prefix that is complete (it holds .done) is reused as it is. Prints its path.
# The machine's apt set-up is not touched: a list of our own names the deb-src lines.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/woodenfish-web}
jobs=${JOBS:-$(nproc)}
sources=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype sqlite3 nettle imgui)

apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts"
for f in /etc/apt/sources.list.d/*.sources; do
  sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/parts/$(basename "$f")"
done
apt_opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/parts"
          -o "Dir::State::Lists=$apt_dir/lists" -o Dir::Cache=$apt_dir/cache -o Debug::NoLocking=1)
mkdir -p "$apt_dir/cache/archives/partial"
if [ ! -f "$apt_dir/lists/.updated" ] || [ -n "${WEB_DEPS_UPDATE:-}" ]; then
  apt-get "${apt_opts[@]}" update -qq >&2
  touch "$apt_dir/lists/.updated"
fi

versions=""
for s in "${sources[@]}"; do
  v=$(apt-cache "${apt_opts[@]}" showsrc "$s" | awk -v s="$s" '$1=="Package:"{p=$2} $1=="Version:" && p==s {print $2; exit}')
  [ -n "$v" ] || { echo "no source package $s" >&2; exit 1; }
  versions+="$s=$v "
done
emver=$(emcc --version | head -1)
key=$( (echo "$versions"; echo "$emver"; cat "$here/build-deps.sh") | sha256sum | cut -c1-16)
prefix=$cache/deps-$key
if [ -f "$prefix/.done" ]; then echo "$prefix"; exit 0; fi

echo "Building the web libraries into $prefix ($versions)" >&2
work=$cache/work-$key
rm -rf "$work" "$prefix"; mkdir -p "$work" "$prefix"
cd "$work"
for s in "${sources[@]}"; do
  (mkdir -p "$s" && cd "$s" && apt-get "${apt_opts[@]}" source -qq "$s" >&2)
done
src() { find "$work/$1" -mindepth 1 -maxdepth 1 -type d | head -1; }

export NODE_PATH=/usr/share/nodejs
cm() {  # cm NAME SOURCE-DIR ARGS...: configure, build and install one CMake project
  local name=$1 dir=$2; shift 2
  emcmake cmake -S "$dir" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >&2
  cmake --build "$work/build-$name" -j"$jobs" >&2
  cmake --install "$work/build-$name" >&2
}

cm sdl2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cm freetype "$(src freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=OFF
cm sdl2_image "$(src libsdl2-image)" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_SAMPLES=OFF
cm sdl2_mixer "$(src libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_SAMPLES=OFF
cm sdl2_ttf "$(src libsdl2-ttf)" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"

# SQLite: the amalgamation is one C file.
sq=$(src sqlite3)
if [ ! -f "$sq/sqlite3.c" ]; then
  (cd "$sq" && ./configure --disable-tcl >&2 && make sqlite3.c >&2)
fi
mkdir -p "$prefix/lib" "$prefix/include"
emcc -O2 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -c "$sq/sqlite3.c" -o "$work/sqlite3.o" >&2
emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
cp "$sq/sqlite3.h" "$prefix/include/"

# nettle: autoconf, no assembler, the static library and its headers only
# (the unpacked tree's dates would send make to autoheader).
(cd "$(src nettle)" && emconfigure ./configure --host=wasm32 --prefix="$prefix" --disable-assembler \
   --disable-shared --disable-openssl --disable-documentation --disable-public-key >&2 \
 && emmake make -j"$jobs" libnettle.a AUTOHEADER=true AUTOCONF=true >&2 \
 && emmake make install-headers install-static AUTOHEADER=true AUTOCONF=true >&2)

# Dear ImGui: compiled with the app from its sources.
mkdir -p "$prefix/src"
cp -r "$(src imgui)" "$prefix/src/imgui"

touch "$prefix/.done"
rm -rf "$work"
echo "$prefix"
