#pragma once

#include "core/framework/SceneSingleton.h"
#include "engine/scene/Template.h"

namespace Engine {
class Animator;
class Image;
class Text;
} // namespace Engine

namespace Quorvex {

class StatInfoUI;
struct ShipComponentData;

/// The popup that tells all about one component: its picture, category, description and statistics.
class ComponentInfo : public SceneSingleton<ComponentInfo> {
public:
    /// Makes it, hidden, under a canvas. It shows above the reward popups.
    static ComponentInfo& Build(Engine::Object& canvas);

    void Open(const ShipComponentData& data);
    void Close();
    void Button_Close() { Close(); }
    void AnimationEvent_DeactivateObject() { GetObject().SetActive(false); }

private:
    void ShowCategory();
    void ShowStats();

    Engine::Ref<Engine::Text> _Title;
    Engine::Ref<Engine::Text> _Description;
    Engine::Ref<Engine::Image> _Icon;
    Engine::Ref<Engine::Text> _LevelText;
    Engine::Ref<Engine::Text> _TypeText;
    Engine::Ref<Engine::Image> _TypeIcon;
    Engine::Ref<Engine::Object> _StatContainer;
    Engine::Template<StatInfoUI> _StatPrefab;
    Engine::Ref<Engine::Animator> _Anim;
    const ShipComponentData* _data = nullptr;
};

} // namespace Quorvex
