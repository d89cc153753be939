#!/usr/bin/env bash
# Every picture that the sources name outright has a file, also those on screens that no journey reaches.
#   picture-keys.sh PROJECT_FOLDER
set -euo pipefail
cd "$1"

groups=$(ls assets/art | paste -sd '|')
# A key that ends in "_" is completed at run time.
keys=$(grep -rhoE "\"($groups)/[a-z0-9_]*[a-z0-9]\"" src | tr -d '"' | sort -u)
status=0
for key in $keys; do
    [[ -f assets/art/$key.svg ]] || { echo "no picture for the key $key" && status=1; }
done
exit $status
