/*
 * Sends log lines to standard error, subject to the console level, and to the subscribers
 * regardless of it. Both go through one `State`, whose mutex guards the handler list and keeps
 * notification to one line at a time.
 */
#include "base/Log.h"

#include "base/QuietError.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace Base::Log {
namespace {

struct State {
    State() {
        Console.set_pattern("%T.%e %^%l%$ %v");
        Console.set_level(spdlog::level::warn);
    }

    spdlog::logger Console{"", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    // Recursive, because a handler may write a line itself and so come back into `TellSubscribers`
    // on the thread that holds the lock; `Notifying` then turns it away.
    std::recursive_mutex Mutex;
    std::vector<const Subscription::Handler*> Handlers;
    bool Notifying = false;
};

State& Shared() {
    static State state;
    return state;
}

spdlog::level::level_enum ToConsole(Level level) {
    constexpr std::array Levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return Levels[static_cast<std::size_t>(level)];
}

void TellSubscribers(Level level, std::string_view line) {
    State& state = Shared();
    const std::scoped_lock lock(state.Mutex);
    if (std::exchange(state.Notifying, true)) {
        return;
    }
    // Goes by index, since a handler that subscribes another may make the vector reallocate.
    for (std::size_t i = 0; i < state.Handlers.size(); ++i) {
        (*state.Handlers[i])(level, line);
    }
    state.Notifying = false;
}

} // namespace

void Write(Level level, std::string_view line) {
    Shared().Console.log(ToConsole(level), line);
    TellSubscribers(level, line);
}

void QuietError(std::string_view line) {
    if (spdlog::logger& console = Shared().Console; console.should_log(spdlog::level::info)) {
        console.log(spdlog::level::err, line);
    }
    TellSubscribers(Level::Error, line);
}

void SetConsoleLevel(Level level) {
    Shared().Console.set_level(ToConsole(level));
}

Subscription::Subscription(Handler handler) : _handler(std::move(handler)) {
    const std::scoped_lock lock(Shared().Mutex);
    // The address stays good because a `Subscription` can be neither copied nor moved.
    Shared().Handlers.push_back(&_handler);
}

Subscription::~Subscription() {
    const std::scoped_lock lock(Shared().Mutex);
    std::erase(Shared().Handlers, &_handler);
}

} // namespace Base::Log
