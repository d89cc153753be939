#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>

/// The game keeps process-wide state, so only a new process is a faithful restart.
namespace brix::monkey {

/// Runs `work` in a copy of this process, which dies with its parent. What it throws is printed, and fails the copy.
pid_t Spawn(const std::function<void()>& work);
/// Waits for the process, or for any with -1, and tells whether it succeeded.
bool Join(pid_t process);

void* MapSharedMemory(std::size_t bytes);

/// Values that this process shares with those it spawns, until it ends.
template <class T>
T* MakeShared(std::size_t count) {
    static_assert(std::is_trivially_copyable_v<T>);
    return new (MapSharedMemory(sizeof(T) * count)) T[count];
}

}  // namespace brix::monkey
