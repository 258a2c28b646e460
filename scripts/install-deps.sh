#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

PACKAGES=(
  # build (ccache makes a rebuild of unchanged sources cheap, in any clone; lld links fast;
  # clang-format checks the code style)
  build-essential cmake ninja-build pkg-config ccache lld clang-format
  # engine
  libmagick++-6.q16-dev liblapack-dev libgsl-dev libann-dev libdxflib-dev
  # application
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-image-formats-plugins
  qt6-translations-l10n fonts-dejavu-core
  # tests and the readers that check written files
  libgtest-dev googletest librsvg2-bin libxml2-utils qpdf poppler-utils ghostscript
  python3-ezdxf emf2svg xvfb xauth locales
  python3-skimage python3-pil python3-numpy python3-scipy zlib1g-dev imagemagick
  # memcheck of the conversion tool (tests/e2e/memcheck_test.py)
  valgrind
  # fuzzing (scripts/fuzz.sh, not part of CI)
  clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Files must not depend on the process locale: the tests write under a German locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null || true
fi
