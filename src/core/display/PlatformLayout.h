/*
 * Switches its object on or off by comparing the running platform with its own, afresh at each
 * Initialize.
 */
#pragma once

#include "core/display/RuntimePlatform.h"
#include "core/framework/ISingleton.h"
#include "engine/scene/Component.h"

namespace Quorvex {

/// Shows its object on one platform only.
class PlatformLayout : public Engine::Component, public ISingleton {
public:
    explicit PlatformLayout(Quorvex::RuntimePlatform platform) : RuntimePlatform(platform) {}

    void Initialize() override { GetObject().SetActive(RunningPlatform() == RuntimePlatform); }

    // The member hides the enum of the same name inside the class, hence the qualified type.
    Quorvex::RuntimePlatform RuntimePlatform;
};

} // namespace Quorvex
