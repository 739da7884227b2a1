#pragma once

#include "engine/effects/LineRenderer.h"

namespace Quorvex::Authoring {

/// Keeps a line between two objects. While one is missing, the line is a point at the origin.
class ComponentConnectorLine : public Engine::Component {
public:
    /// In world space.
    Engine::Ref<Engine::LineRenderer> line;
    Engine::Ref<Engine::Transform> point1;
    Engine::Ref<Engine::Transform> point2;

private:
    void OnFrame() override {
        if (point1 && point2) {
            line->Points = {point1->Position(), point2->Position()};
        } else {
            line->Points = {Engine::Vector3(0.0f), Engine::Vector3(0.0f)};
        }
    }
};

} // namespace Quorvex::Authoring
