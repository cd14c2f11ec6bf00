# What the scripts share. Sourcing this changes to the top of the project.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of the Debian packages that are missing. Elsewhere it can only name them.
need() {
  if [[ ! -e /etc/debian_version ]]; then
    echo "This needs what Debian calls: $*" >&2
    return
  fi
  local package missing=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Please have these packages installed: ${missing[*]}" >&2
      exit 1
    fi
    apt=(sudo "${apt[@]}")
  fi
  echo "Installing ${missing[*]}" >&2
  "${apt[@]}" update
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

need_compiler() {
  need g++ cmake ninja-build tcl8.6-dev "$@"
}

# Runs a command, and shows its output only if it fails.
quietly() {
  local output
  output=$("$@" 2>&1) || {
    echo "$output" >&2
    return 1
  }
}

# Builds a preset, saying how far it has got at every tenth of the steps.
build() {
  local preset=$1
  echo "Building in build/$preset" >&2
  quietly cmake --preset "$preset"
  local log=build/$preset/build.log
  if ! cmake --build --preset "$preset" 2>&1 | tee "$log" | show_progress >&2; then
    cat "$log" >&2
    return 1
  fi
}

# Reads ninja's "[12/345] ..." lines, and writes a line for each tenth of the steps done.
show_progress() {
  awk -F '[][/]' '/^\[[0-9]+\/[0-9]+\]/ && $3 > 20 {
    tenth = int($2 * 10 / $3)
    if (tenth > shown) { shown = tenth; printf "  %d%% of %d steps\n", tenth * 10, $3; fflush() }
  }'
}

# Changes to a new folder, in memory where possible, which takes the tree file and goes at exit.
enter_scratch_folder() {
  folder=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
  trap 'rm -rf "$folder"' EXIT
  cd "$folder"
}

# Builds the release preset and prepares to run its hosts on the simulated platform library.
prepare_release_run() {
  need_compiler
  build release
  built=$PWD/build/release
  export LD_LIBRARY_PATH=$built/standin/zphext/full
  enter_scratch_folder
}
