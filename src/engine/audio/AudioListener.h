#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The ears, usually on the main camera. Spatial sources are heard from the listener that was enabled last, and not
/// at all while there is none.
class AudioListener : public Component {
public:
    static AudioListener* Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
