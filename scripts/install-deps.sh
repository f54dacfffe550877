#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the run need.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  cmake g++ make ninja-build pkg-config
  googletest libgtest-dev
  libpng-dev zlib1g-dev libjpeg-dev
  g++-mingw-w64-i686-posix binutils-mingw-w64-i686
  wine wine32:i386
  xvfb xdotool imagemagick x11-apps
  fonts-wqy-microhei
  clang libclang-rt-dev  # the fuzz target: clang, its libFuzzer and sanitizer run times
  nsis
  file python3
  locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# Wine takes the ANSI code page 936 from zh_CN.UTF-8, and needs the host locale itself
# to turn Chinese file names into host names.
have_locale() { locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$'; }

if [ ${#missing[@]} -eq 0 ] && have_locale; then
  echo "install-deps: all ${#packages[@]} packages and the zh_CN.UTF-8 locale present"
  exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
  fi
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if ! have_locale; then
  echo "install-deps: generating the zh_CN.UTF-8 locale"
  $sudo localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
fi
