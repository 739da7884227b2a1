#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

/// Discards what is written to standard error while it lives. The system's display and sound libraries complain there
/// at length about each device that they look for in vain.
class MutedStandardError {
public:
    MutedStandardError() {
        if (const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC); sink >= 0) {
            _original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
            if (_original >= 0) {
                dup2(sink, STDERR_FILENO);
            }
            close(sink);
        }
    }

    ~MutedStandardError() {
        if (_original >= 0) {
            dup2(_original, STDERR_FILENO);
            close(_original);
        }
    }

    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    int _original = -1;
};

} // namespace Engine
