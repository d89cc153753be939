#pragma once

#include <sys/mman.h>
#include <sys/types.h>

#include <functional>
#include <new>

namespace brix {

/// A copy of this process that does some work and ends. It does not outlive this object.
class Process {
public:
    explicit Process(const std::function<void()>& work);
    Process(const Process&) = delete;
    ~Process() { Kill(); }

    pid_t Id() const { return id; }
    /// With SIGKILL. False if it had ended already.
    bool Kill();
    /// Whether the work ended without an exception or a failed expectation.
    [[nodiscard]] bool Succeeds();

private:
    int Reap();

    pid_t id;
};

/// A plain value that child processes can write and their parent read. It is never freed.
template <class T>
T& SharedWithChildren() {
    return *new (mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) T{};
}

/// A few, or as many as BRIX_KILLS says.
int KillCount();

}  // namespace brix
