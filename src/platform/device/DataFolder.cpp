/*
 * Finds, creates and locks the folder that holds one profile's saves. The constructor makes the
 * folder, checks that it can be written and keeps an open descriptor with an exclusive lock on it,
 * which the destructor gives up by closing it. DeviceId reads the identifier stored inside or
 * creates it.
 */
#include "platform/device/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

#include "engine/device/Files.h"
#include "platform/PlatformError.h"

namespace brix::platform {
namespace {

constexpr std::size_t kDeviceIdDigits = 32;

bool IsDeviceId(const std::string& text) {
    return text.size() == kDeviceIdDigits && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

std::string DataFolder::Root() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fmt::format("{}/brix", data);
    if (const char* home = std::getenv("HOME"); home && *home) return fmt::format("{}/.local/share/brix", home);
    throw PlatformError("no home folder to keep the saves in: give one with --data-dir");
}

DataFolder::DataFolder(std::string folder) : path(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error && access(path.c_str(), W_OK | X_OK) == 0) lock = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw PlatformError(fmt::format("cannot write to the data folder {} ({})", path, reason));
    }
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // Closed by hand, because a destructor does not run for an object whose constructor
        // throws.
        close(lock);
        throw PlatformError(
            fmt::format("another game is using {}: a second player needs a profile of their own", path));
    }
}

DataFolder::~DataFolder() {
    close(lock);
}

std::string DataFolder::DeviceId() const {
    const std::string file = path + "/device_id";
    // Anything but 32 lower-case hex digits, even an id with a line break after it, is replaced by
    // a new one.
    if (const auto kept = Files::Read(file); kept && IsDeviceId(*kept)) return *kept;

    std::random_device entropy;
    // Four draws of eight digits each make up the 32.
    std::string id;
    while (id.size() < kDeviceIdDigits) id += fmt::format("{:08x}", entropy());
    Files::WriteAtomically(file, id);
    return id;
}

}  // namespace brix::platform
