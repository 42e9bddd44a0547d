# What ./run and ./test share: installing the packages and building a preset. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '==> %s\n' "$*" >&2; }
die() { say "$*"; exit 1; }

# Prints the packages of packages.txt that are not installed.
missing_packages() {
  local wanted
  mapfile -t wanted < <(awk '{ sub(/#.*/, "") } NF { print $1 }' "$root/packages.txt")
  comm -23 <(printf '%s\n' "${wanted[@]}" | sort -u) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null |
      awk '$1 == "installed" { print $2 }' | sort -u)
}

install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    say "This is not a Debian system: assuming that the equivalents of packages.txt are installed"
    return
  fi
  local missing apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]} > 0)) || return 0
  if ((EUID != 0)); then
    command -v sudo >/dev/null || die "Please install these packages as root: ${missing[*]}"
    apt=(sudo "${apt[@]}")
  fi
  say "Installing ${missing[*]}"
  "${apt[@]}" update </dev/null >&2 || say "Some package lists could not be refreshed; trying with those at hand"
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" </dev/null >&2 ||
    die "The packages could not be installed"
}

# build PRESET TARGET
build() {
  local folder=$root/build/$1
  # A build folder holds absolute paths, so one that came along with a moved checkout is of no use.
  if ! grep -qsxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$folder/CMakeCache.txt" || [[ ! -f $folder/build.ninja ]]; then
    say "Configuring the $1 build"
    cmake -S "$root" --preset "$1" --fresh --log-level=WARNING >/dev/null || die "Configuring failed"
  fi
  NINJA_STATUS="[$1 %p, %f of %t] " cmake --build "$folder" --target "$2" >&2 || die "The $1 build failed"
}
