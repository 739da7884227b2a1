#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Quorvex {

/// Shows the picture of `PersistentData::EnemyData` whenever its object is shown.
class EnemyAvatarUI : public Engine::Component {
public:
    explicit EnemyAvatarUI(Engine::Ref<Engine::Image> image) : AvatarImage(image) {}

    /// For a new opponent: loads the picture once, for all of the loaded scenes.
    static void RefreshAvatar();

    Engine::Ref<Engine::Image> AvatarImage;

private:
    void OnEnable() override;
};

} // namespace Quorvex
