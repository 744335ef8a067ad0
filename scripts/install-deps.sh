#!/usr/bin/env bash
# Installs the Debian 12 packages Senet needs, only when some are missing.
#   install-deps.sh run    what building and running the program needs
#   install-deps.sh test   that, plus what the tests need
set -euo pipefail

run_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
    libsodium-dev libx11-dev
    libgsf-1-dev libxlsxwriter-dev libfreexl-dev liborcus-dev
    fonts-liberation2 fonts-dejavu-core
)
test_packages=(
    firebird3.0-server
    poppler-utils
    python3-xlrd libreoffice-calc-nogui
    xvfb
)

packages=("${run_packages[@]}")
[[ ${1:-run} == test ]] && packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
