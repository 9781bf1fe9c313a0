#!/usr/bin/env bash
# uninstall.sh PREFIX
# Removes what make install put under PREFIX, as the manifest it wrote there says
# (lib/corvane/install-manifest.txt, see data/install-manifest.cmake): each file whose content
# is still what was installed, then each folder the installation made that is left empty. A
# file changed since (a desktop entry edited in a menu editor) is named and kept. The players'
# program folders are no part of an installation and stay as they are.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: uninstall.sh PREFIX" >&2; exit 2; }
prefix=${1%/}
manifest=$prefix/lib/corvane/install-manifest.txt
[ -f "$manifest" ] || { echo "uninstall: Corvane is not installed in $prefix: there is no $manifest" >&2; exit 1; }

# The whole manifest is read before anything goes; it names only paths inside the prefix.
files=() sums=() folders=()
while IFS= read -r line; do
  kind=${line%% *}
  case $kind in
    '#'* | '') continue ;;
    file) read -r _ sum path <<<"$line"; [[ $sum =~ ^[0-9a-f]{64}$ ]] || path="" ;;
    folder) path=${line#folder } ;;
    *) path="" ;;
  esac
  case /$path/ in */../* | */./* | *//*) path="" ;; esac
  [ -n "$path" ] || { echo "uninstall: $manifest is damaged at the line \"$line\"; nothing was removed." >&2; exit 1; }
  if [ "$kind" = file ]; then
    files+=("$path") sums+=("$sum")
  else
    folders+=("$path")
  fi
done <"$manifest"

kept=()
for i in "${!files[@]}"; do
  at=$prefix/${files[$i]}
  if [ -L "$at" ] || { [ -e "$at" ] && [ ! -f "$at" ]; }; then
    kept+=("$at")
  elif [ -f "$at" ]; then
    if [ "$(sha256sum <"$at")" = "${sums[$i]}  -" ]; then
      rm -f -- "$at"
    else
      kept+=("$at")
    fi
  fi
done
rm -f -- "$manifest"
# Deepest first, so a folder's folders are gone before it.
while IFS= read -r dir; do
  at=$prefix/$dir
  if [ -d "$at" ] && [ ! -L "$at" ]; then rmdir -- "$at" 2>/dev/null || true; fi
done < <(for dir in "${folders[@]}"; do
  slashes=${dir//[!\/]/}
  echo "${#slashes} $dir"
done | sort -rn | cut -d' ' -f2-)

for at in "${kept[@]}"; do
  echo "uninstall: kept $at, which was changed after it was installed." >&2
done
echo "uninstall: Corvane was removed from $prefix."
