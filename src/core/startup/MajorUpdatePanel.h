#pragma once

#include "core/framework/SceneSingleton.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Quorvex {

/// A one-off notice of what an update has changed.
class MajorUpdatePanel : public SceneSingleton<MajorUpdatePanel> {
public:
    static MajorUpdatePanel& Build(Engine::Object& canvas);

    void Open(const std::string& title, const std::string& text, std::function<void()> onClose);
    void Button_Close();

    Engine::Ref<Engine::Text> Title;
    Engine::Ref<Engine::Text> Text;

private:
    std::function<void()> _onClose;
};

} // namespace Quorvex
