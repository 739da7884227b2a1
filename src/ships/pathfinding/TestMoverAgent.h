#pragma once

#include "ships/pathfinding/AStarAgent.h"

namespace Quorvex::Pathfinding3D {

/// For trying the path finder out: sends an agent back and forth between two places.
class TestMoverAgent : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> Point1;
    Engine::Ref<Engine::Transform> Point2;
    Engine::Ref<AStarAgent> Agent;

private:
    void OnStart() override { _target = Point1; }

    void OnFrame() override {
        if (Agent->Status != AStarAgentStatus::InProgress) {
            Agent->Pathfinding(_target->Position());
            _target = _target == Point1 ? Point2 : Point1;
        }
    }

    Engine::Ref<Engine::Transform> _target;
};

} // namespace Quorvex::Pathfinding3D
