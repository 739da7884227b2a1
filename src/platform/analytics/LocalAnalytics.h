#pragma once

#include "platform/analytics/Analytics.h"

#include <memory>
#include <mutex>

namespace Base {
class Clock;
}

namespace Platform {

/// Writes the events, one JSON object a line, and the crash log to two files. Nothing leaves the machine. A file that
/// is full takes the place of its predecessor, "<name>.old", and a new one is begun.
class LocalAnalytics : public Analytics {
public:
    static constexpr std::string_view EventsFile = "analytics.jsonl";
    static constexpr std::string_view CrashFile = "crash.log";
    static constexpr std::size_t DefaultMaxFileBytes = std::size_t{512} * 1024;

    /// The clock must outlive it.
    LocalAnalytics(std::string folder, const Base::Clock& clock, std::size_t maxFileBytes = DefaultMaxFileBytes);

    void CheckAndFixDependencies(std::function<void(const std::string&)> onDone) override;
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    void WriteCrashLog(std::string_view text) override;

private:
    void Append(std::string_view file, std::string_view entry);

    std::string _folder;
    const Base::Clock& _clock;
    std::size_t _maxFileBytes;
    std::mutex _writing;
};

} // namespace Platform
