/*
 * Handles what all nodes on a path share: taps, the selection ring, the pulsing glow and the
 * connector to the next node. SetState stores the state that OnFrame then reads on each frame.
 */
#include "progression/missions/path/MissionProgressElement.h"

#include "engine/ui/Shape.h"
#include "progression/missions/path/MissionProgressLine.h"

namespace Quorvex {
namespace {

constexpr float GlowSize = 20.0f;
constexpr float PulseSize = 10.0f;
constexpr float PulseRadiansPerSecond = 3.0f;

} // namespace

void MissionProgressElement::OnPointerClick(const Engine::PointerEvent& event) {
    // The end of a drag that started on a node must not open its panel.
    if (!event.Dragged) {
        Activate();
    }
}

void MissionProgressElement::OnFrame() {
    _SelectionRing->SetEnabled(Selected.Get() == this);
    const bool pulses = CurrentState == MissionElementState::Active;
    // The glow of an active node swings between 10 and 30, about once every two seconds.
    _GlowImage->GlowSize =
        GlowSize + (pulses ? PulseSize * std::sin(Engine::Time::Now() * PulseRadiansPerSecond) : 0.0f);
}

void MissionProgressElement::SetState(MissionElementState state) {
    CurrentState = state;
    if (ConnectionLine) {
        // The connector knows just travelled or barred, so an active node still has a locked line
        // ahead of it.
        ConnectionLine->SetState(state == MissionElementState::Passed ? state : MissionElementState::Locked);
    }
}

// Needs both NextElement and ConnectionLine, so it must not be called for the last node.
void MissionProgressElement::ConfigureLine() {
    const Engine::Vector2 way = NextElement->AnchoredPosition() - RectTransform->AnchoredPosition();
    const float degrees = glm::degrees(std::atan2(way.y, way.x));
    Engine::RectTransform& line = *ConnectionLine->RectTransform;
    line.SetAnchoredPosition(RectTransform->AnchoredPosition() + way / 2.0f);
    // Nodes 300 apart get a line of 176, which leaves 62 free at each end when measured from the
    // centres.
    line.SetWidth(glm::length(way) - _Padding);
    line.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    // Turns the lock back by the same angle, so that it stays upright on a slanted line.
    ConnectionLine->LockTransform->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -degrees});
}

} // namespace Quorvex
