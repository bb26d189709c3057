#!/usr/bin/env bash
# The game's folders depend one way: the activities on the shell and the core, the
# shell on the core, the core on nothing of the game. The shell reaches an activity
# only through that activity's seam headers. The host reads the core and the shell but
# no activity: an activity's own state reaches the dump through the shell's
# StateSection. Prints every include that breaks the order and fails if there is one.
#   check_includes.sh CLASSES_DIR [HOST_DIR]
set -uo pipefail
classes="${1:?usage: check_includes.sh CLASSES_DIR [HOST_DIR]}"
host="${2:-}"
activities="studio salon spa decorations minigames"
# The narrow seams the shell may include (the picker's scene entries, the pager hook).
shell_seams="studio/StudioEntry.h salon/SalonEntry.h spa/SpaEntry.h spa/SpaPageTurnNodes.h
decorations/DecorationsEntry.h minigames/MinigamesEntry.h"

bad=0
checked=0
while IFS= read -r file; do
  folder="${file#"$classes"/}"
  folder="${folder%%/*}"
  while IFS= read -r inc; do
    [ -z "$inc" ] && continue
    target="${inc%%/*}"
    ok=0
    case "$target" in
      engine | "$folder") ok=1 ;;
      core) [ "$folder" != core ] && ok=1 ;;
      shell) [[ " $activities " == *" $folder "* ]] && ok=1 ;;
      *)
        if [ "$folder" = shell ]; then
          for seam in $shell_seams; do [ "$inc" = "$seam" ] && ok=1; done
        fi
        ;;
    esac
    if [ "$ok" -eq 0 ]; then
      echo "$file: includes \"$inc\", against the folders' dependency order"
      bad=$((bad + 1))
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
  checked=$((checked + 1))
done < <(find "$classes" -mindepth 2 -name '*.h' -o -mindepth 2 -name '*.cpp' | sort)

if [ -n "$host" ]; then
  hosted=0
  while IFS= read -r file; do
    while IFS= read -r inc; do
      if [[ " $activities " == *" ${inc%%/*} "* ]]; then
        echo "$file: includes \"$inc\", an activity's header (the host reads activities through their state sections)"
        bad=$((bad + 1))
      fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
    hosted=$((hosted + 1))
  done < <(find "$host" -name '*.h' -o -name '*.cpp' | sort)
  if [ "$hosted" -eq 0 ]; then
    echo "no host sources found under $host"
    exit 1
  fi
  checked=$((checked + hosted))
fi

if [ "$checked" -eq 0 ]; then
  echo "no game sources found under $classes"
  exit 1
fi
# Sources directly in Classes/ belong to no folder.
stray="$(find "$classes" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \))"
if [ -n "$stray" ]; then
  echo "outside every subsystem folder: $stray"
  bad=$((bad + 1))
fi
echo "$checked files checked, $bad includes against the order"
[ "$bad" -eq 0 ]
