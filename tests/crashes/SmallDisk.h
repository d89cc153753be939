#pragma once

#include "support/EngineTest.h"

namespace brix {

/// A folder on a disk that a test can fill. It is a file system of its own where this process may mount one; elsewhere
/// a limit on the size of files stands in, for the one process that writes.
class SmallDisk {
public:
    SmallDisk();
    ~SmallDisk();

    const std::string& Path() const { return folder.Path(); }
    /// `writer` is that process; 0 for this one.
    void Fill(pid_t writer = 0);
    void Free();

private:
    TempFolder folder;
    bool isMounted;
    pid_t limited = 0;
};

}  // namespace brix
