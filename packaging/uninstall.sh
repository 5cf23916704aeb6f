#!/usr/bin/env bash
# Removes what `cmake --install <build> --prefix <prefix>` puts there, and nothing else:
# packaging/uninstall.sh <build dir> <absolute prefix>
# The install rules are replayed into an empty staging folder to learn which files they write.
# The program's folder goes too once it is empty; a settings file written since keeps it. The
# menu entry and icons of installs made before they were named by the application id go too.
set -euo pipefail
build=$1
prefix=${2%/}
case "$prefix" in
  /*) ;;
  *) echo "uninstall: the prefix must be an absolute path" >&2; exit 1 ;;
esac

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null

(cd "$stage$prefix" && find . ! -type d -print) | while IFS= read -r file; do
  rm -f "$prefix/${file#./}"
done
rm -f "$prefix/share/applications/ondulor.desktop" "$prefix"/share/icons/hicolor/*/apps/ondulor.{png,svg}
rmdir "$prefix/lib/ondulor" "$prefix/share/doc/ondulor" 2>/dev/null || true
