# Shared by ./play, ./check and .ci/run. Expects the project's root as the working directory.

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# install_packages LIST...: installs those packages of the lists that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: make sure that the equivalents of $* are installed." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$@"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq || echo "Could not refresh the package lists; trying with the old ones." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "could not install ${missing[*]}"
}

# One job a core, but no more than fit in the free memory.
job_count() {
    local megabytes_per_job=900 free_megabytes limit jobs
    free_megabytes=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo)
    limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
    if [[ $limit =~ ^[0-9]+$ ]] && ((limit / 1048576 < free_megabytes)); then
        free_megabytes=$((limit / 1048576))
    fi
    jobs=$((free_megabytes / megabytes_per_job))
    ((jobs <= $(nproc))) || jobs=$(nproc)
    echo $((jobs > 0 ? jobs : 1))
}

# The compilers at once: CMAKE_BUILD_PARALLEL_LEVEL where it is set, as for CMake itself.
build_jobs() {
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}"
}

# The tests at once: CTEST_PARALLEL_LEVEL where it is set, else the build's limit, as a machine that cannot compile
# more at once has no room for more games either.
test_jobs() {
    echo "${CTEST_PARALLEL_LEVEL:-$(build_jobs)}"
}

# build PRESET [TARGET...]: builds the targets, or everything.
build() {
    local preset=$1 log
    shift
    mkdir -p build
    (
        # Two games may be started at once, and two builds in one folder would spoil each other.
        flock 9
        log=$(cmake --preset "$preset" 2>&1) || {
            echo "$log" >&2
            exit 1
        }
        cmake --build --preset "$preset" --parallel "$(build_jobs)" ${1:+--target "$@"} >&2
    ) 9>build/.lock || fail "the build failed"
}
