#!/usr/bin/env bash
# Installs what is missing, builds the page and the host, and starts the kiosk.
# Without a settings file it starts the demonstration server on loopback and points a
# fresh settings folder (.run/) at it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh

settings_base="${LOCALAPPDATA:-${XDG_DATA_HOME:-$HOME/.local/share}}"
if [ ! -f "$settings_base/quarn/quarn.config.json" ]; then
  port="${QUARN_DEMO_PORT:-4680}"
  export LOCALAPPDATA="$PWD/.run/localappdata"
  mkdir -p "$LOCALAPPDATA/quarn"
  if [ ! -f "$LOCALAPPDATA/quarn/quarn.config.json" ]; then
    cat >"$LOCALAPPDATA/quarn/quarn.config.json" <<JSON
{
  "name": "Quiosque de demonstração",
  "serverAddress": "http://127.0.0.1:$port",
  "locationId": 1,
  "qrCodePrefix": "VD",
  "scaleEnvironment": "development",
  "tauriEnvironment": "production",
  "thermometerDirectory": "$PWD/.run/thermometer"
}
JSON
  fi
  if [ -f tests/server/main.mjs ]; then
    node tests/server/main.mjs --port "$port" --demo &
    server_pid=$!
    trap 'kill $server_pid 2>/dev/null || true' EXIT
  fi
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the kiosk on a virtual display (xvfb-run)."
  xvfb-run -a build/quarn
else
  build/quarn
fi
