#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Quorvex {

/// Keeps an image showing the player's own avatar.
class AvatarUI : public Engine::Component {
public:
    explicit AvatarUI(Engine::Image& image);

    /// Of every one in the loaded scenes.
    static void RefreshAvatar();

    Engine::Ref<Engine::Image> AvatarImage;

private:
    void OnEnable() override { ShowAvatar(); }
    void ShowAvatar();
};

} // namespace Quorvex
