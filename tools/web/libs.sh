#!/usr/bin/env bash
# Sourced by tools/web_build.sh: the Debian packages the browser build needs
# and the five libraries built from Debian's source packages with emcmake.
# The libraries land in a prefix under ~/.cache (outside the repository); a
# stamp of the emscripten version, the source package versions and the
# recipe's number makes later builds reuse them in seconds. Bump the number
# when a library's build options change.
CW_WEB_RECIPE=1

CW_WEB_PACKAGES=(emscripten node-acorn chromium dpkg-dev cmake ninja-build pkg-config
                 libglm-dev nlohmann-json3-dev librsvg2-bin)
CW_WEB_SOURCES=(libsdl2 freetype libsdl2-image libsdl2-mixer libsdl2-ttf)
CW_WEB_CACHE="$HOME/.cache/cosmetics-workshop-web"  # the web preset looks here too
CW_WEB_PREFIX="$CW_WEB_CACHE/prefix"

# Debian's emscripten runs the machine's node, which may not look in
# Debian's own module folder for acorn.
export NODE_PATH="/usr/share/nodejs:/usr/lib/nodejs${NODE_PATH:+:$NODE_PATH}"

# The apt source files that are in force under an apt folder (sources.list
# and sources.list.d/*.list and *.sources; a disabled copy does not count).
# Prints only files that exist, so a missing one never fails a look-up.
cw_apt_source_files() {
  local dir="$1" f
  [ -f "$dir/sources.list" ] && echo "$dir/sources.list"
  for f in "$dir"/sources.list.d/*.list "$dir"/sources.list.d/*.sources; do
    [ -f "$f" ] && echo "$f"
  done
  return 0
}

# Prints "MIRROR SUITE" of the first binary entry that is not the security
# archive, in either format; prints nothing when there is none.
cw_apt_main_entry() {
  local dir="$1" f
  cw_apt_source_files "$dir" | while IFS= read -r f; do
    case "$f" in
    *.sources)
      # deb822: stanzas separated by blank lines.
      awk 'BEGIN { RS = ""; FS = "\n" }
        {
          types = ""; uris = ""; suites = ""; on = 1
          for (i = 1; i <= NF; i++) {
            if ($i ~ /^Types:/) types = $i
            else if ($i ~ /^URIs:/) { uris = $i; sub(/^URIs:[ \t]*/, "", uris) }
            else if ($i ~ /^Suites:/) { suites = $i; sub(/^Suites:[ \t]*/, "", suites) }
            else if ($i ~ /^Enabled:[ \t]*no/) on = 0
          }
          if (on && types ~ /[ \t]deb([ \t]|$)/ && uris !~ /security/) {
            split(uris, u, /[ \t]+/); split(suites, s, /[ \t]+/)
            print u[1], s[1]; exit
          }
        }' "$f"
      ;;
    *)
      awk '$1 == "deb" {
          i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
          if ($i !~ /security/) { print $i, $(i + 1); exit }
        }' "$f"
      ;;
    esac
  done | head -n 1
  return 0
}

# True when a deb-src entry is already in force under the apt folder.
cw_apt_has_deb_src() {
  local dir="$1" f
  while IFS= read -r f; do
    grep -qE '^[[:space:]]*(Types:.*deb-src|deb-src[[:space:]])' "$f" && return 0
  done < <(cw_apt_source_files "$dir")
  return 1
}

# cw_web_add_deb_src [APT_DIR]: adds a deb-src entry for the release and
# mirror the machine already uses (default /etc/apt). Says what it did or
# what failed; for the real folder it then updates apt's lists.
cw_web_add_deb_src() {
  local dir="${1:-/etc/apt}"
  if cw_apt_has_deb_src "$dir"; then
    return 0
  fi
  if [ ! -d "$dir/sources.list.d" ] || [ ! -w "$dir/sources.list.d" ]; then
    echo "No deb-src entry, and $dir/sources.list.d cannot be written here."
    echo "As root add a deb-src entry for your release, run apt-get update, then run this again."
    return 1
  fi
  local entry mirror suite
  entry="$(cw_apt_main_entry "$dir")"
  mirror="${entry%% *}"
  suite="${entry#* }"
  if [ -z "$entry" ]; then
    mirror=http://deb.debian.org/debian
    suite="$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")"
    echo "No Debian entry found under $dir; using $mirror"
  fi
  if [ -z "$suite" ] || [ "$suite" = "$mirror" ]; then
    echo "Could not tell the Debian release (no suite under $dir, no VERSION_CODENAME in /etc/os-release)."
    echo "Add a deb-src entry for your release by hand, run apt-get update, then run this again."
    return 1
  fi
  local out="$dir/sources.list.d/cosmetics-workshop-src.sources"
  echo "Adding a deb-src entry for $suite from $mirror to $out"
  cat >"$out" <<SRC || { echo "Could not write $out"; return 1; }
Types: deb-src
URIs: $mirror
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  [ "$dir" = /etc/apt ] || return 0
  apt-get update -qq || {
    echo "apt-get update failed after adding $out; check the network and that file, then run this again."
    return 1
  }
}

cw_web_stamp() {
  local v=""
  v+="$(dpkg-query -W -f='${Version}' emscripten)"
  for p in "${CW_WEB_SOURCES[@]}"; do v+=" $(apt-cache showsrc "$p" 2>/dev/null | awk '/^Version:/{print $2; exit}')"; done
  v+=" recipe $CW_WEB_RECIPE"
  echo "$v" | sha1sum | cut -c1-16
}

# cw_web_cmake SRC_DIR NAME ARGS...: configure, build and install one library.
cw_web_cmake() {
  local src="$1" name="$2"
  shift 2
  local bld="$CW_WEB_CACHE/build/$name"
  rm -rf "$bld"
  echo "  building $name"
  emcmake cmake -S "$src" -B "$bld" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$CW_WEB_PREFIX" -DCMAKE_FIND_ROOT_PATH="$CW_WEB_PREFIX" \
    -DCMAKE_PREFIX_PATH="$CW_WEB_PREFIX" -DBUILD_SHARED_LIBS=OFF "$@" >"$bld.log" 2>&1 &&
    cmake --build "$bld" -j "${CW_JOBS:-4}" >>"$bld.log" 2>&1 &&
    cmake --install "$bld" >>"$bld.log" 2>&1 || {
    echo "building $name failed; its log: $bld.log"
    tail -20 "$bld.log"
    return 1
  }
}

# The header-only libraries come from the host's Debian packages; small
# config files make find_package see them inside the prefix.
cw_web_header_libs() {
  mkdir -p "$CW_WEB_PREFIX/include" "$CW_WEB_PREFIX/lib/cmake/glm" "$CW_WEB_PREFIX/lib/cmake/nlohmann_json"
  cp -r /usr/include/glm "$CW_WEB_PREFIX/include/"
  cp -r /usr/include/nlohmann "$CW_WEB_PREFIX/include/"
  local dep
  for dep in glm:glm::glm nlohmann_json:nlohmann_json::nlohmann_json; do
    cat >"$CW_WEB_PREFIX/lib/cmake/${dep%%:*}/${dep%%:*}Config.cmake" <<CFG
if(NOT TARGET ${dep#*:})
  add_library(${dep#*:} INTERFACE IMPORTED)
  set_target_properties(${dep#*:} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "$CW_WEB_PREFIX/include")
endif()
CFG
    cat >"$CW_WEB_PREFIX/lib/cmake/${dep%%:*}/${dep%%:*}ConfigVersion.cmake" <<CFG
set(PACKAGE_VERSION $(dpkg-query -W -f='${Version}' "$([ "${dep%%:*}" = glm ] && echo libglm-dev || echo nlohmann-json3-dev)" | sed 's/[^0-9.].*//'))
if(PACKAGE_VERSION VERSION_GREATER_EQUAL PACKAGE_FIND_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
CFG
  done
  # The satellite libraries install no pkg-config files when built with
  # CMake; the game finds every library through pkg-config.
  local lib
  for lib in SDL2_image:-lSDL2_image SDL2_mixer:-lSDL2_mixer "SDL2_ttf:-lSDL2_ttf -lfreetype"; do
    cat >"$CW_WEB_PREFIX/lib/pkgconfig/${lib%%:*}.pc" <<PC
prefix=$CW_WEB_PREFIX
Name: ${lib%%:*}
Description: ${lib%%:*} for the browser build
Version: 2
Requires: sdl2
Libs: -L\${prefix}/lib ${lib#*:}
Cflags: -I\${prefix}/include/SDL2
PC
  done
}

cw_web_build_libs() {
  local stamp
  stamp="$(cw_web_stamp)"
  if [ -f "$CW_WEB_PREFIX/.stamp" ] && [ "$(cat "$CW_WEB_PREFIX/.stamp")" = "$stamp" ]; then
    return 0
  fi
  echo "Building the browser libraries once into $CW_WEB_CACHE (a few minutes)"
  local t0=$SECONDS src="$CW_WEB_CACHE/src"
  rm -rf "$CW_WEB_PREFIX" "$src" "$CW_WEB_CACHE/build"
  mkdir -p "$src" "$CW_WEB_CACHE/build"
  # apt-get source drops privileges for the download; a root-owned cache
  # folder makes it warn and go on, which is fine.
  (cd "$src" && apt-get source -qq "${CW_WEB_SOURCES[@]}" 2>&1 |
    grep -v '^W: Download is performed unsandboxed\|^dpkg-source: info' || true)
  local d
  d() { find "$src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }
  cw_web_cmake "$(d libsdl2)" sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF &&
    cw_web_cmake "$(d freetype)" freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
      -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &&
    cw_web_cmake "$(d libsdl2-image)" sdl2_image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
      -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
      -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF &&
    cw_web_cmake "$(d libsdl2-mixer)" sdl2_mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
      -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
      -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF &&
    cw_web_cmake "$(d libsdl2-ttf)" sdl2_ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
      -DSDL2TTF_HARFBUZZ=OFF || return 1
  cw_web_header_libs
  echo "$stamp" >"$CW_WEB_PREFIX/.stamp"
  echo "Browser libraries built in $((SECONDS - t0)) s"
}

# playwright-core for the browser tests, kept in the cache too; it drives the
# machine's chromium and never downloads a browser.
CW_WEB_NODE="$CW_WEB_CACHE/node"
cw_web_node_modules() {
  [ -d "$CW_WEB_NODE/node_modules/playwright-core" ] && return 0
  mkdir -p "$CW_WEB_NODE"
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "$CW_WEB_NODE" --no-audit --no-fund --silent \
    playwright-core@1.66.1
}
