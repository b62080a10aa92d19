#!/usr/bin/env bash
# Installs a build, moves the installation, and builds and runs a C program against it through CMake and pkg-config.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$1" --prefix "$scratch/installed" >/dev/null
mv "$scratch/installed" "$scratch/moved"

cmake -S "$here" -B "$scratch/build" -DCMAKE_PREFIX_PATH="$scratch/moved"
cmake --build "$scratch/build"
"$scratch/build/user"

PKG_CONFIG_PATH=$(dirname "$(find "$scratch/moved" -name kpls.pc)")
export PKG_CONFIG_PATH
cc -std=c99 -pedantic -Wall -Wextra -Werror "$here/user.c" -o "$scratch/user" \
  $(pkg-config --cflags --libs kpls) -Wl,-rpath,"$(pkg-config --variable=libdir kpls)"
"$scratch/user"
