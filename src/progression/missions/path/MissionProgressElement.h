#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "progression/missions/MissionElementState.h"

namespace Engine {
class Shape;
}

namespace Quorvex {

class MissionProgressLine;

/// A node on a journey's path. A tap opens its panel, whatever its state.
class MissionProgressElement : public Engine::Component, public Engine::IPointerClickHandler {
public:
    /// The node whose panel is on show; it wears a ring.
    static inline Engine::Ref<MissionProgressElement> Selected;

    void OnPointerClick(const Engine::PointerEvent& event) override;
    /// Opens its panel.
    virtual void Activate() = 0;
    virtual void SetState(MissionElementState state);
    /// Lays `ConnectionLine` from here to `NextElement`.
    void ConfigureLine();

    Engine::Ref<Engine::RectTransform> RectTransform;
    // Both are empty for the last node.
    Engine::Ref<Engine::RectTransform> NextElement;
    Engine::Ref<MissionProgressLine> ConnectionLine;
    MissionElementState CurrentState = MissionElementState::Locked;

protected:
    /// Gives the object what every node has.
    void BuildFrame(float diameter);

    Engine::Ref<Engine::Shape> _GlowImage;

private:
    void OnFrame() override;

    /// How much shorter the connector is than the way between the two nodes.
    float _Padding = 124.0f;
    Engine::Ref<Engine::Shape> _SelectionRing;
};

} // namespace Quorvex
