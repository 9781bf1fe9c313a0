#!/usr/bin/env bash
# The player's program folder: `make run` sets it up outside the build tree from the build,
# later runs bring the new executable and missing shipped files and write over nothing else,
# and no make target removes it.
# ProgramFolderTest.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A build as the build lays it out: the program folder as built, and the shipped files alone.
build=$work/build
mkdir -p "$build/bin/Data" "$build/bin/Drawings" "$build/pristine-appdir/Data" "$build/pristine-appdir/Drawings"
for f in Data/Quintara_data.mdb Data/Filters_Data.mdb Current_Set.ini; do
  echo "shipped $f" >"$build/pristine-appdir/$f"
  cp "$build/pristine-appdir/$f" "$build/bin/$f"
done
printf '#!/bin/sh\necho one\n' >"$build/bin/corvane"
chmod +x "$build/bin/corvane"
echo "left by an older run" >"$build/bin/Drawings/Old.dat"

folder="$work/my programs/Corvane"
seed() { bash "$src/data/seed-program-folder.sh" "$build" "$folder" >/dev/null; }

# First use: everything of the built folder.
seed
[ "$("$folder/corvane")" = one ] || fail "the program was not put in"
[ "$(cat "$folder/Data/Quintara_data.mdb")" = "shipped Data/Quintara_data.mdb" ] || fail "shipped database missing"
[ -f "$folder/Drawings/Old.dat" ] || fail "the first use did not take the built folder's files"

# The player works; the build changes; the next run.
echo "player's drawings" >"$folder/Drawings/Mine.dat"
echo "player's settings" >"$folder/Current_Set.ini"
rm "$folder/Data/Filters_Data.mdb" "$folder/Drawings/Old.dat"
printf '#!/bin/sh\necho two\n' >"$build/bin/corvane"
echo "shipped anew" >"$build/pristine-appdir/Current_Set.ini"
seed
[ "$("$folder/corvane")" = two ] || fail "the executable was not updated"
[ "$(cat "$folder/Current_Set.ini")" = "player's settings" ] || fail "a player's file was written over"
[ "$(cat "$folder/Drawings/Mine.dat")" = "player's drawings" ] || fail "a player's file was lost"
[ -f "$folder/Data/Filters_Data.mdb" ] || fail "a missing shipped file was not brought back"
[ ! -e "$folder/Drawings/Old.dat" ] || fail "a file the player removed came back"
[ -z "$(find "$folder" -name '*seed-new*')" ] || fail "a temporary file was left"

# The make targets: run uses the folder given, and clean never names it.
out=$(make -s -n -C "$src" run BUILD="$build" APPDIR="$folder")
grep -qF "seed-program-folder.sh \"$build\" \"$folder\"" <<<"$out" || fail "make run does not set up $folder: $out"
grep -qF "cd \"$folder\" && ./corvane" <<<"$out" || fail "make run does not start in $folder: $out"
out=$(make -s -n -C "$src" clean APPDIR="$folder")
! grep -qF "$folder" <<<"$out" || fail "make clean touches the program folder: $out"
out=$(HOME=/home/player make -s -n -C "$src" run BUILD="$build")
grep -qF 'cd "/home/player/Corvane"' <<<"$out" || fail "the default program folder is not ~/Corvane: $out"
echo "passed"
