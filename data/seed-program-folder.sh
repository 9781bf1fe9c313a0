#!/usr/bin/env bash
# seed-program-folder.sh BUILD_FOLDER PROGRAM_FOLDER
# seed-program-folder.sh --installed EXECUTABLE SHIPPED_FOLDER PROGRAM_FOLDER
# Makes PROGRAM_FOLDER, the player's program folder, ready to run the program built in
# BUILD_FOLDER (make run) or the one installed (the launcher of make install: the installed
# executable and folder of shipped files):
# - first use (no program in it yet) of a build: everything of the built program folder
#   BUILD_FOLDER/bin;
# - every time: the shipped files (BUILD_FOLDER/pristine-appdir, or SHIPPED_FOLDER) that are
#   missing, and the executable, which is replaced whole when it differs (written beside it,
#   then renamed over it).
# A file that is there already is never written over, so the player's drawings, tickets,
# settings and projects stay as the program left them. When something of the player's stands
# where a shipped folder or file goes (a file named Drawings, a folder named corvane), the
# script names it and stops before it writes anything.
set -euo pipefail
usage="usage: seed-program-folder.sh BUILD_FOLDER PROGRAM_FOLDER, or --installed EXECUTABLE SHIPPED_FOLDER PROGRAM_FOLDER"
if [ "${1-}" = --installed ]; then
  [ $# -eq 4 ] || { echo "seed-program-folder: $usage" >&2; exit 2; }
  program=$2 shipped=$3 folder=$4
  built=""  # an installation has nothing beyond the executable and the shipped files
  [ -x "$program" ] || { echo "seed-program-folder: no program installed at $program" >&2; exit 1; }
else
  [ $# -eq 2 ] || { echo "seed-program-folder: $usage" >&2; exit 2; }
  folder=$2
  built=$1/bin
  program=$built/corvane
  shipped=$1/pristine-appdir
  [ -x "$program" ] || { echo "seed-program-folder: no program built in $built" >&2; exit 1; }
fi
[ -d "$shipped" ] || { echo "seed-program-folder: no shipped files in $shipped" >&2; exit 1; }

in_the_way=()
# Notes what stands at $folder/$1 where a folder (d) or a file (f) goes, as $2 says. A link
# to a folder serves as the folder; a file or link where a file goes is the player's and stays.
check() {
  local at=$folder/$1
  if [ "$2" = d ]; then
    if [ -e "$at" ] || [ -L "$at" ]; then
      [ -d "$at" ] || in_the_way+=("$at is not a folder, and the program needs a folder there")
    fi
  elif [ -d "$at" ]; then
    in_the_way+=("$at is a folder, and the program needs a file there")
  fi
}
# Checks every folder and file under $1 against the program folder.
check_all() {
  local kind path
  while IFS= read -r -d '' kind && IFS= read -r -d '' path; do
    check "$path" "$kind"
  done < <(cd "$1" && find . -mindepth 1 \( -type d -o -type f \) -printf '%y\0%P\0')
}

# Copies the files and folders under $1 that are missing under $2.
copy_missing() {
  (cd "$1" && find . -mindepth 1 -type d -print0) | while IFS= read -r -d '' d; do
    mkdir -p "$2/$d"
  done
  (cd "$1" && find . -type f -print0) | while IFS= read -r -d '' f; do
    [ -e "$2/$f" ] || [ -L "$2/$f" ] || cp -p "$1/$f" "$2/$f"
  done
}

first_use=false
[ -e "$folder/corvane" ] || first_use=true
if [ -e "$folder" ] || [ -L "$folder" ]; then
  [ -d "$folder" ] || in_the_way+=("$folder is not a folder, and the program folder goes there")
fi
check corvane f
check_all "$shipped"
if $first_use && [ -n "$built" ]; then check_all "$built"; fi
if [ ${#in_the_way[@]} -gt 0 ]; then
  for what in "${in_the_way[@]}"; do echo "seed-program-folder: $what; move it away and run again." >&2; done
  echo "seed-program-folder: nothing was written to $folder." >&2
  exit 1
fi

mkdir -p "$folder"
if $first_use; then
  echo "seed-program-folder: setting up the program folder $folder"
  [ -z "$built" ] || copy_missing "$built" "$folder"
fi
copy_missing "$shipped" "$folder"
# The program, under a name of its own in the program folder (the rename stays on one file
# system); a running one keeps the file it started from. The name has the shape of the
# program's own temporary files, ".<target>.corvane-tmp.<pid>.<6 letters or digits>", so the
# program removes it should this script be killed before the rename. The same program stays.
cmp -s "$program" "$folder/corvane" && exit 0
tmp=""
trap '[ -z "$tmp" ] || rm -f -- "$tmp"' EXIT
tmp=$(mktemp "$folder/.corvane.corvane-tmp.$$.XXXXXX")
cp -p "$program" "$tmp"
mv -fT "$tmp" "$folder/corvane"
tmp=""
