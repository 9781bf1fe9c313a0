#!/usr/bin/env bash
# seed-program-folder.sh BUILD_FOLDER PROGRAM_FOLDER
# Makes PROGRAM_FOLDER, the player's program folder outside the build tree, ready to run the
# program built in BUILD_FOLDER:
# - first use (no program in it yet): everything of the built program folder BUILD_FOLDER/bin;
# - every time: the shipped files (BUILD_FOLDER/pristine-appdir) that are missing, and the
#   executable, which is replaced whole (written beside it, then renamed over it).
# A file that is there already is never written over, so the player's drawings, tickets,
# settings and projects stay as the program left them.
set -euo pipefail
build=$1
folder=$2
built=$build/bin
shipped=$build/pristine-appdir
[ -x "$built/corvane" ] || { echo "seed-program-folder: no program built in $built" >&2; exit 1; }

# Copies the files and folders under $1 that are missing under $2.
copy_missing() {
  (cd "$1" && find . -mindepth 1 -type d -print0) | while IFS= read -r -d '' d; do
    mkdir -p "$2/$d"
  done
  (cd "$1" && find . -type f -print0) | while IFS= read -r -d '' f; do
    [ -e "$2/$f" ] || [ -L "$2/$f" ] || cp -p "$1/$f" "$2/$f"
  done
}

mkdir -p "$folder"
if [ ! -e "$folder/corvane" ]; then
  echo "seed-program-folder: setting up the program folder $folder"
  copy_missing "$built" "$folder"
fi
copy_missing "$shipped" "$folder"
# The program as built; a running one keeps the file it started from.
cp -p "$built/corvane" "$folder/corvane.seed-new"
mv -f "$folder/corvane.seed-new" "$folder/corvane"
