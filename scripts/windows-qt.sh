#!/usr/bin/env bash
# Cross-builds qtbase for x86_64-w64-mingw32 from Debian's source of the Qt version this machine
# has, once per machine: the result lands in $ONDULOR_QT_CACHE/qt-<version>-mingw64, which later
# Windows builds reuse. Only a finished build is moved there, so an interrupted one leaves nothing
# half-made behind. Prints the folder it uses; with --where, only prints it, built or not.
set -euo pipefail

cache_root=${ONDULOR_QT_CACHE:-/var/cache/ondulor}
jobs=${JOBS:-$(nproc)}
here=$(cd "$(dirname "$0")/.." && pwd)

version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) ||
  { echo "windows-qt: qt6-base-dev is not installed (make bootstrap)" >&2; exit 1; }
upstream=${version#*:}
upstream=${upstream%%+*}
upstream=${upstream%%-*}
target=$cache_root/qt-$upstream-mingw64
if [ "${1:-}" = --where ]; then
  echo "$target"
  exit 0
fi
if [ -f "$target/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "$target"
  exit 0
fi

"$here/scripts/bootstrap.sh" g++-mingw-w64-x86-64-posix dpkg-dev perl

# The Debian registry serves sources too; a machine set up for binaries only gets a deb-src entry
# for the suite it runs.
if ! apt-get source --print-uris "qt6-base=$version" >/dev/null 2>&1; then
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  cat >/etc/apt/sources.list.d/ondulor-sources.sources <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  apt-get -o DPkg::Lock::Timeout=600 update -qq
fi

mkdir -p "$cache_root"
work=$(mktemp -d "$cache_root/.qt-$upstream-mingw64.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP
started=$(date +%s)

cd "$work"
apt-get source -qq "qt6-base=$version" >/dev/null
src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

# Debian's source leaves out the WinTab headers, whose licence forbids changes, so the windows
# platform is built without graphics-tablet input, which Ondulor does not take.
plugin=$src/src/plugins/platforms/windows
if [ ! -d "$src/src/3rdparty/wintab" ]; then
  sed -i 's/QT_CONFIG(tabletevent)/0/' "$plugin/qwindowscontext.cpp" \
    "$plugin/qwindowspointerhandler.cpp" "$plugin/qwindowspointerhandler.h"
  sed -i 's/CONDITION QT_FEATURE_tabletevent$/CONDITION FALSE/' "$plugin/CMakeLists.txt"
fi

cat >"$work/toolchain.cmake" <<'TOOLCHAIN'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
TOOLCHAIN

# Only what Ondulor uses: Core, Gui, Widgets, PrintSupport and Test, the windows and offscreen
# platforms, and GIF; Qt's own bundled libraries, since MinGW has none of them. Qt compiles its
# DirectWrite font engine only together with Direct2D, which Ondulor does not use, so both stay out
# and text goes through GDI; DirectWrite alone leaves PrintSupport with an unresolved symbol.
mkdir -p "$work/build" "$work/prefix"
cd "$work/build"
# With ccache, a build that failed late costs little the next time; paths relative to the
# temporary folder let its results count whatever that folder is called.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=$work
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
"$src/configure" -prefix "$target" -extprefix "$work/prefix" \
  -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- \
  -qt-host-path /usr -release -shared -optimize-size \
  -nomake examples -nomake tests -no-opengl -no-dbus -no-vulkan -no-icu -no-glib \
  -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent \
  -no-feature-jpeg -no-feature-direct2d -no-feature-directwrite -no-feature-sql-odbc \
  -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz \
  -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF "${launcher[@]}"

nice -n 19 cmake --build . --parallel "$jobs"
cmake --install . >/dev/null

rm -rf "$target"
mv "$work/prefix" "$target"
echo "windows-qt: Qt $upstream for MinGW-w64 built in $(( ($(date +%s) - started) / 60 )) minutes" >&2
echo "$target"
