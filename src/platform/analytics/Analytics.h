#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

struct AnalyticsParameter {
    std::string Name;
    std::variant<std::string, std::int64_t> Value;
};

/// Takes the game's usage events and its crash log. Nothing that it is given can fail the caller.
class Analytics {
public:
    // The events that every analytics service knows.
    static constexpr std::string_view EventTutorialBegin = "tutorial_begin";
    static constexpr std::string_view EventTutorialComplete = "tutorial_complete";
    static constexpr std::string_view EventSelectContent = "select_content";
    /// The status of a service that has all that it needs.
    static constexpr std::string_view Available = "Available";

    virtual ~Analytics() = default;

    /// Answers on the main thread, with `Available` or with what is wrong.
    virtual void CheckAndFixDependencies(std::function<void(const std::string& status)> onDone) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    /// Safe from any thread.
    virtual void WriteCrashLog(std::string_view text) = 0;
};

} // namespace Platform
