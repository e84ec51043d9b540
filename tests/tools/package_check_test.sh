#!/usr/bin/env bash
# The package check of ./play and ./check: it must name exactly the packages of a list that dpkg does not have installed.
set -euo pipefail
cd "$(dirname "$0")/../.."
source packaging/setup.sh
command -v dpkg-query >/dev/null || exit 77  # Not a Debian system: the scripts only list the packages there.

list=$(mktemp)
trap 'rm -f "$list"' EXIT
# bash and coreutils are essential to every Debian system; the other two are not packages at all.
printf '%s\n' '# a comment' 'bash' '' 'no-such-package-here  # after a name' '  coreutils' 'nor-this-one' >"$list"
missing=$(missing_packages "$list" | xargs)
if [[ $missing != "no-such-package-here nor-this-one" ]]; then
  echo "missing_packages said '$missing'" >&2
  exit 1
fi
# The game's own list is read whole: every name on it, one a line.
[[ $(needed_packages | wc -l) == $(grep -cv -e '^[[:space:]]*#' -e '^[[:space:]]*$' packaging/debian-packages.txt) ]]
