#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// What all singletons have in common: `SingletonExecutionManager` binds them after every scene load, once the
/// scene's `OnCreate` hooks have run and before its `OnStart` hooks, whether or not their objects are active.
class SingletonRoot : public Engine::Component {
public:
    virtual void Initialize() = 0;
};

} // namespace Quorvex
