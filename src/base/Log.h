#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The process's log: lines go to standard error and to every subscriber. Safe from any thread.
namespace Base::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view line);

/// Lines below this level stay off standard error; subscribers still get them. Starts as `Warning`.
void SetConsoleLevel(Level level);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Hears every line for as long as it lives, on the thread that wrote the line, one line at a time.
/// Lines that a handler writes itself reach no subscriber.
class Subscription {
public:
    using Handler = std::function<void(Level, std::string_view)>;

    explicit Subscription(Handler handler);
    ~Subscription();
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

private:
    Handler _handler;
};

} // namespace Base::Log
