#!/usr/bin/env bash
# Serves the site scripts/build-web.sh wrote on http://127.0.0.1:PORT/ (default
# 8031) for a try; a phone needs it behind HTTPS (see the README).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
site=${WEB_SITE:-$root/build-web/site}
[ -f "$site/index.html" ] || { echo "no site in $site: run scripts/build-web.sh" >&2; exit 1; }
exec python3 "$root/web/serve.py" "$site" "${1:-8031}"
