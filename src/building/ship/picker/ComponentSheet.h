#pragma once

#include "engine/scene/Template.h"

namespace Engine {
class Animator;
class Image;
class Text;
} // namespace Engine

namespace Quorvex {

class StatInfoUI;
struct ShipComponentData;

namespace Kit {
struct Dialog;
}

/// What the popups about one component share: its picture, category, description and statistics, and the fades.
class ComponentSheet {
public:
    virtual ~ComponentSheet() = default;

    void AnimationEvent_DeactivateObject();

protected:
    /// Fills a dialog whose root carries the component that this is a part of.
    void BuildSheet(const Kit::Dialog& dialog);
    void Show(const ShipComponentData& data);
    void Hide();

    Engine::Ref<Engine::Text> _TypeText;

private:
    void ShowCategory(const ShipComponentData& data);
    void ShowStats(const ShipComponentData& data);

    Engine::Ref<Engine::Text> _Title;
    Engine::Ref<Engine::Text> _Description;
    Engine::Ref<Engine::Image> _Icon;
    Engine::Ref<Engine::Text> _LevelText;
    Engine::Ref<Engine::Image> _TypeIcon;
    Engine::Ref<Engine::Object> _StatContainer;
    Engine::Template<StatInfoUI> _StatPrefab;
    Engine::Ref<Engine::Animator> _Anim;
};

} // namespace Quorvex
