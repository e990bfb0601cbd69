#!/usr/bin/env bash
# cmake --install into a temporary prefix: the files a desktop needs are
# there and valid, and the installed game starts headless on its own assets.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
id=io.longhaul.Longhaul
for f in bin/longhaul share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/longhaul/assets/catalogue.json share/longhaul/assets/fonts/DejaVuSans.ttf; do
  [ -f "$prefix/$f" ] || { echo "missing $f"; exit 1; }
done
for size in 16 24 32 48 64 128 256 512; do
  [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || { echo "missing the ${size}px icon"; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$prefix/share/applications/$id.desktop"; fi
if command -v appstreamcli >/dev/null; then appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null; fi
"$prefix/bin/longhaul" --version | grep -q '^longhaul [0-9]'
mkdir "$prefix/data"
printf 'wait 1.5\nscene\n' > "$prefix/script.txt"
"$prefix/bin/longhaul" --headless --data-dir "$prefix/data" --exec "$prefix/script.txt" >"$prefix/out.txt" 2>"$prefix/log.txt"
grep -q '"scene":1' "$prefix/out.txt" || { echo "the installed game did not reach the menus"; cat "$prefix/log.txt"; exit 1; }
grep -q "Content: $prefix/share/longhaul/assets" "$prefix/log.txt" || { echo "the installed game read other assets"; grep Content "$prefix/log.txt"; exit 1; }
echo "installed and started from $prefix"
