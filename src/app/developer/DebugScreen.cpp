/*
 * Shows log lines as text in the console. Lines may be logged on any thread, so an Inbox gathers
 * them under a lock, and OnFrame takes them out and builds the texts. Which kinds appear is
 * decided in OnLogMessage, by the flags at the time of showing.
 */
#include "app/developer/DebugScreen.h"

#include "base/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <mutex>

namespace Quorvex {
namespace {

using Base::Log::Level;

LogType TypeOf(Level level) {
    if (level == Level::Error) {
        return LogType::Error;
    }
    return level == Level::Warning ? LogType::Warning : LogType::Log;
}

} // namespace

/// Keeps the lines that any thread logs until the main thread takes them.
class DebugScreen::Inbox {
public:
    using Lines = std::vector<std::pair<Level, std::string>>;

    // Takes the whole list in one exchange and frees the lock on return. Lines are shown after
    // that, so something logged meanwhile can enter the Inbox without a deadlock and waits for the
    // next frame.
    Lines Take() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_lines, {});
    }

private:
    std::mutex _mutex;
    Lines _lines;
    // Declared last on purpose: it starts after the mutex and the list exist and ends before they
    // are destroyed. The line is copied into a string, as the view need not outlast the call.
    Base::Log::Subscription _subscription{[this](Level level, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(level, line);
    }};
};

// Defined here because the unique_ptr member needs the complete Inbox, which only this source file
// has.
DebugScreen::DebugScreen() = default;
DebugScreen::~DebugScreen() = default;

void DebugScreen::OnStart() {
    if (enableTesting) {
        _inbox = std::make_unique<Inbox>();
    }
}

void DebugScreen::OnFrame() {
    if (!_inbox) {
        return;
    }
    for (auto& [level, line] : _inbox->Take()) {
        OnLogMessage(std::move(line), {}, TypeOf(level));
    }
}

void DebugScreen::OnLogMessage(std::string condition, std::string_view stackTrace, LogType type) {
    if (stackTraceFlag) {
        condition += stackTrace;
    }
    if (errorLog && (type == LogType::Error || type == LogType::Exception)) {
        ShowMessage(condition, {1.0f, 0.0f, 0.0f, 1.0f});
    } else if (messageLog && (type == LogType::Log || type == LogType::Assert)) {
        ShowMessage(condition, Engine::Color::White());
    }
}

void DebugScreen::ShowMessage(std::string_view msg, Engine::Color color) {
    textPrefab.Instantiate(content.Get()).SetText(msg).Color = color;
    Engine::Layout::RebuildNow(Engine::RectOf(*content));
}

} // namespace Quorvex
