/*
 * Turns an event into one JSON line and a crash text into a time-stamped entry. Both go through
 * Append, which keeps the size limit and the lock that the two files share.
 */
#include "platform/analytics/LocalAnalytics.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Json.h"

#include <fmt/format.h>

#include <fstream>

namespace Platform {

LocalAnalytics::LocalAnalytics(std::string folder, const Base::Clock& clock, std::size_t maxFileBytes)
    : _folder(std::move(folder)), _clock(clock), _maxFileBytes(maxFileBytes) {}

// The answer comes before this returns; on failure the status is the message of the folder check.
void LocalAnalytics::CheckAndFixDependencies(std::function<void(const std::string&)> onDone) {
    const Base::Result<> writable = Base::Files::EnsureWritableFolder(_folder);
    onDone(writable ? std::string(Available) : writable.Message());
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Base::Json line = Base::Json::Object();
    line.Set("time", _clock.Now().ToIso());
    line.Set("event", std::string(name));
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { line.Set(parameter.Name, value); }, parameter.Value);
    }
    Append(EventsFile, line.Dump());
}

void LocalAnalytics::WriteCrashLog(std::string_view text) {
    Append(CrashFile, fmt::format("[{}] {}", _clock.Now().ToIso(), text));
}

// A failure is not logged: the line would only come back here.
void LocalAnalytics::Append(std::string_view file, std::string_view entry) {
    // Held from the size check to the write, so that two threads cannot both move the same file
    // aside.
    const std::scoped_lock lock(_writing);
    const std::string path = fmt::format("{}/{}", _folder, file);
    // Cut to one byte under the limit, which leaves room for the newline.
    entry = entry.substr(0, _maxFileBytes - 1);
    std::error_code failure;
    // A missing file sets the error code and is simply created below. With a limit of 524288 and
    // 524000 bytes written, an entry of 287 bytes still fits, newline included; one of 288 moves
    // the file aside first.
    if (const auto size = std::filesystem::file_size(path, failure); !failure && size + entry.size() >= _maxFileBytes) {
        std::filesystem::rename(path, path + ".old", failure);
    }
    std::ofstream(path, std::ios::app) << entry << '\n';
}

} // namespace Platform
