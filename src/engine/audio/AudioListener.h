#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The ears. Spatial sources are heard from the listener that was enabled last, or else from the main camera.
class AudioListener : public Component {
public:
    static AudioListener* Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
