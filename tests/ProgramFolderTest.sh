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
[ -z "$(find "$folder" -name '*corvane-tmp*')" ] || fail "a temporary file was left"

# A player's file under a name the script might have used for the new executable stays.
echo "player's notes" >"$folder/corvane.seed-new"
seed
[ "$(cat "$folder/corvane.seed-new")" = "player's notes" ] || fail "a player's corvane.seed-new was written over"

# Something of the player's where the script must put a file or a folder: it names it and
# writes nothing, not even the missing shipped files.
refused() {  # refused WHAT_IS_IN_THE_WAY DESCRIPTION
  local before after err
  before=$(cd "$folder" && find . -printf '%p %y %s %T@\n' | sort)
  if err=$(bash "$src/data/seed-program-folder.sh" "$build" "$folder" 2>&1 >/dev/null); then
    fail "$2: the script went on"
  fi
  grep -qF "$folder/$1" <<<"$err" || fail "$2: the message does not name $folder/$1: $err"
  after=$(cd "$folder" && find . -printf '%p %y %s %T@\n' | sort)
  [ "$before" = "$after" ] || fail "$2: something was written: $(diff <(echo "$before") <(echo "$after"))"
}
rm "$folder/Data/Filters_Data.mdb"
mv "$folder/corvane" "$work/program"
mkdir "$folder/corvane"
echo "player's" >"$folder/corvane/inside"
refused corvane "a folder named corvane"
[ "$(cat "$folder/corvane/inside")" = "player's" ] || fail "the folder corvane was changed"
rm -r "$folder/corvane"
mv "$work/program" "$folder/corvane"
mv "$folder/Drawings" "$work/Drawings"
echo "player's" >"$folder/Drawings"
refused Drawings "a file where Drawings/ goes"
rm "$folder/Drawings"
mv "$work/Drawings" "$folder/Drawings"
mv "$folder/Current_Set.ini" "$work/Current_Set.ini"
mkdir "$folder/Current_Set.ini"
refused Current_Set.ini "a folder where a shipped file goes"
rmdir "$folder/Current_Set.ini"
mv "$work/Current_Set.ini" "$folder/Current_Set.ini"
# On first use too: a file where a folder goes stops it before the first file is copied.
rm -rf "$folder"
mkdir -p "$folder"
echo "player's" >"$folder/Drawings"
refused Drawings "a file where Drawings/ goes, on first use"
[ "$(ls -A "$folder")" = Drawings ] || fail "the first use wrote something before it stopped"
rm "$folder/Drawings"
seed
[ "$("$folder/corvane")" = two ] || fail "the program was not put in once the way was clear"

# An installation (the launcher of make install) sets a folder up from the installed executable
# and shipped files alone, and later brings a newly installed executable the same way.
installed=$work/installed
mkdir -p "$installed/share"
cp -r "$build/pristine-appdir/." "$installed/share/"
printf '#!/bin/sh\necho three\n' >"$installed/corvane"
chmod +x "$installed/corvane"
other="$work/another player's/Corvane"
seed_installed() { bash "$src/data/seed-program-folder.sh" --installed "$installed/corvane" "$installed/share" "$other" >/dev/null; }
seed_installed
[ "$("$other/corvane")" = three ] || fail "the installed program was not put in"
[ "$(cat "$other/Current_Set.ini")" = "shipped anew" ] || fail "the installed shipped files were not put in"
[ -d "$other/Drawings" ] || fail "the installed set-up lacks the shipped folders"
echo "player's settings" >"$other/Current_Set.ini"
printf '#!/bin/sh\necho four\n' >"$installed/corvane"
seed_installed
[ "$("$other/corvane")" = four ] || fail "the newly installed executable was not brought"
[ "$(cat "$other/Current_Set.ini")" = "player's settings" ] || fail "a player's file was written over by the installed set-up"

# The make targets: run uses the folder given, and clean never names it.
out=$(make -s -n -C "$src" run BUILD="$build" APPDIR="$folder")
grep -qF "seed-program-folder.sh \"$build\" \"$folder\"" <<<"$out" || fail "make run does not set up $folder: $out"
grep -qF "cd \"$folder\" && ./corvane" <<<"$out" || fail "make run does not start in $folder: $out"
out=$(make -s -n -C "$src" clean APPDIR="$folder")
! grep -qF "$folder" <<<"$out" || fail "make clean touches the program folder: $out"
out=$(HOME=/home/player make -s -n -C "$src" run BUILD="$build")
grep -qF 'cd "/home/player/Corvane"' <<<"$out" || fail "the default program folder is not ~/Corvane: $out"
echo "passed"
