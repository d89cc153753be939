#include "SmallDisk.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/device/Files.h"

namespace brix {
namespace {

/// Less than any save, and more than nothing, so that a write breaks off half way.
constexpr rlim_t kBytesLeft = 100;
constexpr char kBallast[] = "/ballast";

bool MountPrivately(const std::string& path) {
    // In a chroot the program's own path reads as one outside it from a mount namespace of its own, where the assets
    // beside the program could no longer be found.
    Assets::Path("");
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("small", path.c_str(), "tmpfs", 0, "size=4m") == 0;
}

void LimitFileSize(pid_t process, rlim_t bytes) {
    rlimit limit{};
    prlimit(process, RLIMIT_FSIZE, nullptr, &limit);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    prlimit(process, RLIMIT_FSIZE, &limit, nullptr);
}

}  // namespace

SmallDisk::SmallDisk() : isMounted(MountPrivately(Path())) {
    std::signal(SIGXFSZ, SIG_IGN);
}

SmallDisk::~SmallDisk() {
    if (isMounted) umount2(Path().c_str(), MNT_DETACH);
}

void SmallDisk::Fill(pid_t writer) {
    limited = writer;
    if (!isMounted) return LimitFileSize(limited, kBytesLeft);
    for (std::ofstream ballast(Path() + kBallast); ballast;) ballast << std::string(BUFSIZ, ' ');
}

void SmallDisk::Free() {
    isMounted ? Files::Remove(Path() + kBallast) : LimitFileSize(limited, RLIM_INFINITY);
}

}  // namespace brix
