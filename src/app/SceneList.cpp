#include "app/Wiring.h"

#include "engine/scene/Scenes.h"

namespace Quorvex {

void RegisterScenes([[maybe_unused]] Engine::Scenes& scenes) {
    // TODO(connect): scenes.Register(name, builder), one line for each scene
}

void LoadFirstScene([[maybe_unused]] Engine::Scenes& scenes) {
    // TODO(connect): scenes.LoadNow(the first scene)
}

} // namespace Quorvex
