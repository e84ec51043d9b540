# Shared by ./play and ./check, which source it from the top of the repository.

# The packages of a list in packaging/: debian-packages.txt unless another is named.
needed_packages() {
  local line
  while IFS= read -r line || [[ -n $line ]]; do
    line=${line%%#*}
    line=${line//[[:space:]]/}
    [[ -z $line ]] || echo "$line"
  done <"${1:-packaging/debian-packages.txt}"
}

# Asks dpkg about all of them at once: one query a package took most of a second.
missing_packages() {
  local needed package status
  local -A installed=()
  mapfile -t needed < <(needed_packages "$@")
  while read -r package status; do
    [[ $status == installed ]] && installed[$package]=1
  done < <(dpkg-query --show --showformat='${Package} ${db:Status-Status}\n' "${needed[@]}" 2>/dev/null)
  for package in "${needed[@]}"; do
    [[ -n ${installed[$package]:-} ]] || echo "$package"
  done
}

# Installs what a list in packaging/ names and the system lacks.
install_packages() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    if [[ ! -x build/release/kordo ]]; then
      echo "This is not a Debian system. Kordo needs your system's equivalents of these packages:"
      needed_packages "$@" | xargs | fold --spaces --width=100
    fi
    return
  fi

  local missing as_root=()
  mapfile -t missing < <(missing_packages "$@")
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Some packages are missing. As root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi

  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq || echo "Could not refresh the package lists; trying with the ones at hand."
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# A compiler can take most of a gigabyte, so a small machine runs fewer of them than it has cores.
# KORDO_JOBS caps the count on a machine that is busy with other work.
build_jobs() {
  local cores gigabytes
  cores=${KORDO_JOBS:-$(nproc)}
  gigabytes=$(awk '/^MemTotal/ { print int($2 / 1000000) }' /proc/meminfo)
  echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# How many tests run side by side: one a core, or KORDO_JOBS.
test_jobs() {
  echo "${KORDO_JOBS:-$(nproc)}"
}
