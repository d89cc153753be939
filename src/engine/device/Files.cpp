/*
 * Reads, writes and renames whole files with POSIX calls and std::filesystem. WriteAtomically
 * fills and syncs a temporary file beside the target, renames it over the target and then syncs
 * the folder; the order matters, since the target's name may move only to bytes that are already
 * synced. Read answers a failure with nothing, while PrepareFolder and WriteAtomically throw.
 */
#include "engine/device/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/LoopState.h"

namespace brix::Files {
namespace {

namespace fs = std::filesystem;

/// A file descriptor that closes itself.
struct Descriptor {
    // A file created here is open to its owner alone, and O_CLOEXEC keeps the descriptor out of
    // programs that this process starts.
    Descriptor(const std::string& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    // A copy would close the same number twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    int number;
};

bool WriteAndSync(const std::string& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.number < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        // EINTR means that a signal came before any byte was written, so the same bytes are tried
        // again. A short write drops only what was taken.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(file.number) == 0;
}

}  // namespace

std::string InDataFolder(std::string_view name) {
    return fs::path(Loop().config.dataFolder) / name;
}

void PrepareFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // An existing folder is no error to create_directories, even a read-only one, so access is
    // checked apart.
    if (!error && access(path.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw std::system_error(error, "cannot write to the data folder " + path);
}

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Read(const std::string& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    if (!file || !fs::is_regular_file(path, error)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteAtomically(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    if (!WriteAndSync(temporary, bytes) || rename(temporary.c_str(), path.c_str()) != 0) {
        // Taken before Remove, whose unlink can change errno.
        const int cause = errno;
        Remove(temporary);
        throw std::system_error(cause, std::generic_category(), "cannot write " + path);
    }
    // The rename itself lasts through a power cut only once its folder is synced.
    const Descriptor folder(fs::path(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.number >= 0) fsync(folder.number);
}

void SetAside(const std::string& path) {
    if (!Exists(path)) return;
    std::string target = path + ".damaged";
    // With ".damaged" taken, the next names tried are ".damaged.2", ".damaged.3" and so on, so
    // earlier copies are kept.
    for (int number = 2; Exists(target); ++number) target = path + ".damaged." + std::to_string(number);
    fs::rename(path, target);
}

void Remove(const std::string& path) {
    unlink(path.c_str());
}

}  // namespace brix::Files
