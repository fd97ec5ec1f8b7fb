#!/usr/bin/env bash
# Writes the Chinese font cut down to the characters the app can show: those
# of its tables, templates, texts, settings and sources.
#   subset-font.sh ROOT OUT.ttf
set -euo pipefail
root=$1 out=$2
font=$(fc-match -f '%{file}' :lang=zh-cn)
index=$(fc-match -f '%{index}' :lang=zh-cn)
chars=$(mktemp)
trap 'rm -f "$chars"' EXIT
# Every printable ASCII character, then every character of the app's own files.
python3 - "$root" >"$chars" <<'PY'
import pathlib, sys
root = pathlib.Path(sys.argv[1])
seen = set(chr(c) for c in range(0x20, 0x7f))
seen.update('，。、：；！？“”‘’（）《》…—·×←→↑↓')
kinds = ('*.csv', '*.json', '*.txt', '*.toml', '*.cpp', '*.h', '*.md')
for folder in ('assets', 'app', 'engine'):
    for kind in kinds:
        for path in (root / folder).rglob(kind):
            try:
                seen.update(path.read_text(encoding='utf-8'))
            except (UnicodeDecodeError, OSError):
                pass
print(''.join(sorted(c for c in seen if c.isprintable())))
PY
# Debian's python3-fonttools: pyftsubset is its fontTools.subset.
/usr/bin/python3 -m fontTools.subset "$font" --font-number="$index" --text-file="$chars" --output-file="$out" \
  --layout-features='*' --no-hinting --desubroutinize 2>/dev/null
