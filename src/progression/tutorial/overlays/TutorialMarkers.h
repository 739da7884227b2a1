#pragma once

// The tutorial's pieces that follow a place rather than a control.

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace Quorvex {

/// Keeps its rectangle where a point of the 3D scene is seen.
class TutorialAncor : public Engine::Component {
public:
    explicit TutorialAncor(Engine::Transform& point) : Point(point) {}

    Engine::Ref<Engine::Transform> Point;

private:
    void OnFrame() override;
};

/// Keeps its object as high as the research tree's level line.
class TutorialResearchHighlight : public Engine::Component {
private:
    void OnLateFrame() override;
};

/// Shows a drag over and over: its object goes straight from one point to the other, and back in an arc.
class TutorialDragAnimation : public Engine::Component {
public:
    TutorialDragAnimation(Engine::Transform& start, Engine::Transform& end) : StartPoint(start), EndPoint(end) {}

    /// From then on it follows the two transforms.
    void StartAnim(Vector3 startPosition, Vector3 endPosition);

    Engine::Ref<Engine::Transform> StartPoint;
    Engine::Ref<Engine::Transform> EndPoint;
    // Whole legs a second.
    float AnimSpeed = 0.8f;
    float ReturnAnimSpeed = 1.8f;
    /// Of the arc, in canvas units.
    float MaxHeight = 96.0f;
    Engine::Curve Curve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};

private:
    void OnEnable() override { StartAnim(StartPoint->Position(), EndPoint->Position()); }
    Engine::Routine Coroutine_Drag();

    Engine::RoutineHandle _drag;
};

} // namespace Quorvex
