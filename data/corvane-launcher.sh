#!/usr/bin/env bash
# corvane: starts Corvane as make install installed it (as PREFIX/bin/corvane), in the player's
# program folder: ~/Corvane, or the folder CORVANE_HOME names. The program's folder is the
# folder of its executable, so the installed executable is put into the player's folder and
# started there, as make run does with the built one: the first start sets the folder up from
# the installed shipped files, later ones bring a newly installed executable and any shipped
# file that is missing, and nothing of the player's is written over.
set -euo pipefail

# Says why the program does not start: on the terminal, and when started from the desktop's
# menu, which shows no terminal, in a window of the first dialog program found.
refuse() {
  echo "corvane: $1" >&2
  if [ ! -t 2 ] && { [ -n "${DISPLAY-}" ] || [ -n "${WAYLAND_DISPLAY-}" ]; }; then
    if command -v zenity >/dev/null; then
      zenity --error --no-markup --title=Corvane --text="$1"
    elif command -v kdialog >/dev/null; then
      kdialog --title Corvane --error "$1"
    elif command -v xmessage >/dev/null; then
      xmessage -center -title Corvane "$1"
    fi >/dev/null 2>&1 || true
  fi
  exit 1
}

# The installation this launcher belongs to, also when it is started through a link.
prefix=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)
lib=$prefix/lib/corvane
folder=${CORVANE_HOME:-${HOME:+$HOME/Corvane}}
[ -n "$folder" ] || refuse "HOME is not set: set CORVANE_HOME to the folder to keep your files in."

if ! said=$(bash "$lib/seed-program-folder.sh" --installed "$lib/corvane" "$prefix/share/corvane" "$folder" 2>&1); then
  refuse "$said"
fi
[ -z "$said" ] || echo "$said"
cd -- "$folder"
exec ./corvane "$@"
