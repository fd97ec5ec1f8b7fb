#!/usr/bin/env bash
# The web build's tests in a real browser: builds the site (scripts/build-web.sh),
# installs Debian's chromium and the tests' playwright-core (npm), and runs
# tests/web/*.test.mjs against the site served on 127.0.0.1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Node.js may come from elsewhere than Debian (with its own npm, which
# Debian's npm package would conflict with): ask only for what is missing.
wanted=(chromium openssl) # openssl: the HTTPS test's certificate
command -v node >/dev/null || wanted+=(nodejs)
command -v npm >/dev/null || wanted+=(npm)
"$root/scripts/install-deps.sh" "${wanted[@]}"
"$root/scripts/build-web.sh"
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
cd "$root/tests/web"
node --test --test-concurrency=1 ${WEB_TEST_FILTER:+--test-name-pattern="$WEB_TEST_FILTER"} ./*.test.mjs
