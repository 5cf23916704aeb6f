#!/usr/bin/env bash
# Installs the Debian packages Ondulor needs to build, test and run, but only those that are
# missing, so that a machine that has them all is left alone and needs no network.
set -euo pipefail

packages=(
  cmake make ninja-build g++ pkg-config python3
  qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev qt6-wayland qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation
  poppler-utils
  strace
  libcups2-dev
  librsvg2-bin desktop-file-utils
  xvfb openbox dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 xdotool x11-utils
  trayer
  orca speech-dispatcher bsdutils
  dunst python3-icalendar khal
)
packages+=("$@")

# A package whose triggers have not run yet (another apt is still at work) is installed.
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null |
    grep -Eq '^install ok (installed|triggers-pending)$'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "bootstrap: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "bootstrap: run as root or install sudo" >&2; exit 1; }
  sudo=sudo
fi
export DEBIAN_FRONTEND=noninteractive
# Another apt at work (an unattended upgrade on a fresh machine) is waited for, not failed on.
apt=($sudo apt-get -o DPkg::Lock::Timeout=600)
log=$(mktemp)
if ! { "${apt[@]}" update -qq && "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log" >&2
  rm -f "$log"
  exit 1
fi
rm -f "$log"
