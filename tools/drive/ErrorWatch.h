#pragma once

#include "base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace Quorvex::Drive {

/// Turns error lines in the log into failures, except for those that were announced.
class ErrorWatch {
public:
    ErrorWatch();

    /// From now on an error line that contains `part` passes. With `required`, at least one has to come.
    void Announce(std::string part, bool required);
    /// From now on every error line passes, but for those of an exception that ended a hook, a routine or a request.
    void AllowAllButExceptions();
    /// Throws for the error lines since the last check that nobody announced.
    void Check();
    /// Also throws for a required error that never came.
    void CheckAtEnd();

private:
    struct Announcement {
        std::string Part;
        bool Outstanding = false;
    };

    void Hear(std::string_view line);

    std::mutex _mutex;
    bool _allowsAllButExceptions = false;
    std::vector<Announcement> _announcements;
    std::vector<std::string> _unannounced;
    Base::Log::Subscription _subscription;
};

} // namespace Quorvex::Drive
