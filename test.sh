#!/usr/bin/env bash
# Installs what is missing, builds, checks the format and runs every test under the sanitizers.
# Arguments go to ctest: ./test.sh -R Lights
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

find src tests tools -name node_modules -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -n 32 -P "$(nproc)" clang-format --dry-run --Werror

build release
build check
build/release/gallery build/gallery
ctest --preset check --parallel "$(nproc)" "$@"
