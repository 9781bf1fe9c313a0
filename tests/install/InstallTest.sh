#!/usr/bin/env bash
# Installing as a player does: make install into a prefix, the program started from the desktop
# entry until its main window shows, a reinstall, make uninstall. Prefix and home are
# temporary, so nothing reaches the machine's own ~/.local or ~/Corvane. Runs on an X display
# with a window manager (tests/ui/screens/under-window-manager.sh).
# InstallTest.sh SOURCE_DIR BUILD_DIR PROGRAM_WINDOW
set -euo pipefail
src=$1 build=$2 probe=$3
work=$(mktemp -d)
pid=""
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export HOME=$work/home
unset CORVANE_HOME MAKEFLAGS MAKELEVEL MFLAGS
mkdir -p "$HOME"
# With a space, as in a home folder "/home/Ann Lee": the entry's Exec must quote it.
prefix="$work/a prefix"
mkdir "$prefix"
entry=$prefix/share/applications/corvane.desktop
icon=$prefix/share/icons/hicolor/scalable/apps/corvane.svg
folder=$HOME/Corvane
listing() { (cd "$1" && find . -printf '%p %y %s %T@\n' | sort); }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install"; }
rm -f "$build/install_manifest.txt"

# The entry as the desktop reads it.
grep -qx 'Type=Application' "$entry" && grep -qx 'Name=Corvane' "$entry" || fail "the entry names no application Corvane"
grep -qx 'Icon=corvane' "$entry" || fail "the entry's icon is not corvane"
[ -s "$icon" ] || fail "no icon corvane in the hicolor theme"
if command -v desktop-file-validate >/dev/null; then
  said=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $said"
  [ -z "$said" ] || fail "desktop-file-validate: $said"
fi
exec=$(sed -n 's/^Exec=//p' "$entry")
# A value writes each backslash twice; what is left quotes as the shell's double quotes do.
exec=${exec//\\\\/\\}
[[ $exec != *%* ]] || fail "the Exec line holds a field code: $exec"
eval "command=($exec)"
[ ${#command[@]} -eq 1 ] && [ "${command[0]}" = "$prefix/bin/corvane" ] || fail "the entry does not start the launcher: $exec"

# Starts the entry's command as a menu does, waits for the main window and closes it. The
# launcher becomes the program, so $! is the program.
start() {
  env -C "$work" "${command[@]}" >>"$work/program.log" 2>&1 &
  pid=$!
  "$probe" "$pid" Corvane "$icon" >"$work/window" || { cat "$work/program.log" >&2; fail "the main window did not show"; }
  for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program did not end when its main window was closed"
  wait "$pid" || fail "the program ended with status $?: $(cat "$work/program.log")"
  pid=""
}

# First start: the player's folder is set up and the installed program runs from it.
start
[[ $(cat "$work/window") == "icon "*" is $icon" ]] || fail "the main window does not carry the menu's icon: $(cat "$work/window")"
cmp -s "$prefix/lib/corvane/corvane" "$folder/corvane" || fail "the installed program is not in $folder"
[ -f "$folder/Data/Quintara_data.mdb" ] && [ -d "$folder/Drawings" ] || fail "$folder was not set up"

# The player's files: new ones, and a shipped one changed.
echo "1/2/2024 1 2 3" >"$folder/Drawings/Mine.dat"
echo "player's notes" >"$folder/Notes.txt"
echo "player's line" >>"$folder/Data/1000.Txt"
players() { (cd "$folder" && sha256sum Drawings/Mine.dat Notes.txt Data/1000.Txt); }
before=$(players)
present=$(cd "$folder" && find . ! -name corvane | sort)

# A reinstall brings another executable (stripped this time); the next start puts it in place.
make -C "$src" install BUILD="$build" PREFIX="$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "make install"; }
! cmp -s "$prefix/lib/corvane/corvane" "$folder/corvane" || fail "the reinstall brought the same executable"
start
cmp -s "$prefix/lib/corvane/corvane" "$folder/corvane" || fail "the start after the reinstall did not bring the new executable"
[ "$(players)" = "$before" ] || fail "the player's files changed: $(diff <(echo "$before") <(players))"
[ -z "$(comm -23 <(echo "$present") <(cd "$folder" && find . ! -name corvane | sort))" ] || fail "files went from $folder"

# CORVANE_HOME chooses the folder; what stands in the way there is named and nothing starts.
echo "not a folder" >"$work/elsewhere"
if said=$(env -u DISPLAY -u WAYLAND_DISPLAY CORVANE_HOME="$work/elsewhere" "${command[@]}" 2>&1); then
  fail "the launcher started on a file as the program folder"
fi
grep -qF "$work/elsewhere is not a folder" <<<"$said" || fail "the launcher did not name CORVANE_HOME: $said"
[ "$(cat "$work/elsewhere")" = "not a folder" ] || fail "CORVANE_HOME was written"

# make uninstall takes everything it installed and leaves the player's folder whole.
whole=$(listing "$folder")
make -C "$src" uninstall PREFIX="$prefix" >"$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log" >&2; fail "make uninstall"; }
[ -z "$(ls -A "$prefix")" ] || fail "left in the prefix: $(cd "$prefix" && find . -mindepth 1)"
[ "$(listing "$folder")" = "$whole" ] || fail "make uninstall touched $folder"

# A file changed after the install, or added to the installation's folders, stays at make
# uninstall; the next make install stops before it writes anything rather than write over it.
make -C "$src" install BUILD="$build" PREFIX="$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "make install"; }
echo "NoDisplay=true" >>"$entry"
echo "player's" >"$prefix/share/corvane/Mine.txt"
make -C "$src" uninstall PREFIX="$prefix" >"$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log" >&2; fail "make uninstall"; }
grep -qF "kept $entry" "$work/uninstall.log" || fail "make uninstall did not name the changed entry: $(cat "$work/uninstall.log")"
left=$(cd "$prefix" && find . | sort)
[ "$left" = "$(printf '%s\n' . ./share ./share/applications ./share/applications/corvane.desktop ./share/corvane ./share/corvane/Mine.txt)" ] ||
  fail "make uninstall left other than the changed and added files: $left"
before=$(listing "$prefix")
if make -C "$src" install BUILD="$build" PREFIX="$prefix" >"$work/install.log" 2>&1; then
  fail "make install wrote over a changed entry"
fi
grep -qF "$entry is there" "$work/install.log" || fail "make install did not name the entry: $(cat "$work/install.log")"
[ "$(listing "$prefix")" = "$before" ] || fail "make install wrote something before it stopped"
echo "passed"
