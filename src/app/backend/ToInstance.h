#pragma once

#include "engine/scene/Event.h"

namespace Quorvex {

/// Joins an event to the manager that is live when it is raised. Without one, nothing happens.
template <class Manager, class... Args, class Operation>
void ToInstance(Engine::Event<Args...>& event, Operation operation) {
    event.AddUnowned([operation](Args... args) {
        if (Manager::Instance) {
            std::invoke(operation, *Manager::Instance, args...);
        }
    });
}

} // namespace Quorvex
