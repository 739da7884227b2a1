#pragma once

#include "engine/routines/Routine.h"

#include <string>
#include <vector>

namespace Quorvex {

/// What went wrong before there was a screen to tell it on, such as a database that had to be set aside. The texts are
/// keys of the localisation, which is read later; the notices are shown together in the first screen after the
/// start-up.
class StartupNotices {
public:
    void Add(std::string title, std::string text);
    bool IsEmpty() const { return _notices.empty(); }

    /// Waits for the splash screens to end and for a message box; hosted by an object that outlives the scenes.
    Engine::Routine Coroutine_Show();

private:
    struct Notice {
        std::string Title;
        std::string Text;
    };

    std::vector<Notice> _notices;
};

} // namespace Quorvex
