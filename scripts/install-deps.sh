#!/usr/bin/env bash
# Installs what the kiosk needs to build, run and test, only when something is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake ninja-build pkg-config nodejs npm
  libwebkit2gtk-4.1-dev nlohmann-json3-dev libspdlog-dev libserialport-dev libstb-dev
  libcurl4-openssl-dev libsodium-dev libbrotli-dev libpcre2-dev libcups2-dev cups-daemon
  libpng-dev libjpeg62-turbo-dev libgif-dev
  libgtest-dev libgmock-dev xvfb xauth socat minisign chromium ffmpeg openssl clang-format
  clang-16 libclang-rt-16-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Node is often present without Debian's package; only ask apt for it when there is none.
if command -v node >/dev/null && command -v npm >/dev/null; then
  missing=("${missing[@]/nodejs}"); missing=("${missing[@]/npm}")
fi
read -ra missing <<<"${missing[*]}"
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${missing[@]}"
fi

# Debian 12's own nodejs is 18, older than the page's build tools accept: say so rather than fail later.
if ! node -e 'const [a, b] = process.versions.node.split(".").map(Number); process.exit(a > 20 || (a === 20 && b >= 19) ? 0 : 1)'; then
  echo "Node.js $(node --version) is too old: the page builds with Node.js 20.19 or later (install it, then run this again)." >&2
  exit 1
fi

# Front-end packages, pinned by package-lock.json (exact versions in package.json); installed
# only when some are missing or differ, so an existing install is left alone.
if [ ! -d node_modules ] || ! npm ls --depth=0 >/dev/null 2>&1; then
  npm ci --no-audit --no-fund
fi
