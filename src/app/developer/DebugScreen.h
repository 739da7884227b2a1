#pragma once

#include "core/framework/PersistentSceneSingleton.h"
#include "engine/math/Color.h"
#include "engine/scene/Template.h"

namespace Engine {
class Text;
}

namespace Quorvex {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The developer's console: the log, and buttons for the cheats. It exists only with `--developer`, and while it does,
/// the backend client's error reports show their details.
class DebugScreen : public PersistentSceneSingleton<DebugScreen> {
public:
    /// On a canvas of its own, folded away behind a button.
    static DebugScreen& Build();

    DebugScreen();
    ~DebugScreen() override;

    /// Warnings are never shown.
    void OnLogMessage(std::string condition, std::string_view stackTrace, LogType type);
    void ShowMessage(std::string_view msg, Engine::Color color);
    void ClearLog_Button() { content->DestroyChildren(); }

    /// Whether it listens to the log once it starts.
    bool enableTesting = true;
    Engine::Template<Engine::Text> textPrefab;
    Engine::Ref<Engine::Object> content;
    // What it shows.
    bool messageLog = true;
    bool errorLog = true;
    bool stackTraceFlag = false;

private:
    class Inbox;

    void OnStart() override;
    void OnFrame() override;

    std::unique_ptr<Inbox> _inbox;
};

} // namespace Quorvex
