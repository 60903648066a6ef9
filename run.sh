#!/usr/bin/env bash
# Installs what is missing, builds the app and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

build release
exec build/release/lanternfox
