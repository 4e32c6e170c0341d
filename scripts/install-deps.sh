#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev nlohmann-json3-dev
  qt6-base-dev
  # Qt Charts for the live trend and the gradient preview; its CMake package needs Qt OpenGL's, which
  # it does not pull in.
  qt6-charts-dev libqt6opengl6-dev
  # The live trend's mzML files are read back by an independent reader in the tests.
  python3-pymzml
  # zlib: the tests read back the PDF reports' compressed streams.
  zlib1g-dev
  ccache clang libclang-rt-14-dev
  mosquitto libmosquitto-dev
  # An X server without a screen and a person's mouse and keys on it: the smoke test of the real
  # host window.
  xvfb xdotool
)

# The number formatting tests run under a locale that writes a decimal comma, as a German desktop
# does; make one when it is missing (the `locales` package has its definition).
has_decimal_comma_locale() {
  locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'
}
ensure_decimal_comma_locale() {
  has_decimal_comma_locale && return 0
  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "the de_DE.UTF-8 locale is missing and not root" >&2; exit 1; }
    as_root=(sudo)
  fi
  if [ ! -e /usr/share/i18n/locales/de_DE ]; then
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends locales
  fi
  echo "generating the de_DE.UTF-8 locale"
  # Warnings make localedef end with 1 although it wrote the locale: judge by the result.
  "${as_root[@]}" localedef -i de_DE -c -f UTF-8 de_DE.UTF-8 || true
  has_decimal_comma_locale || { echo "could not generate the de_DE.UTF-8 locale" >&2; exit 1; }
}
ensure_decimal_comma_locale

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt_get=(apt-get)
elif command -v sudo >/dev/null; then
  apt_get=(sudo apt-get)
else
  echo "missing packages and not root: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${apt_get[@]}" update -q
"${apt_get[@]}" install -y -q --no-install-recommends "${missing[@]}"
