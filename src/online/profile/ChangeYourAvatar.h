#pragma once

#include "core/framework/Popup.h"
#include "engine/scene/Template.h"

namespace Quorvex {

class AvatarPickObject;
class ProfileScreenManager;

/// The avatar picker. It makes its entries when it first opens, and sends the choice when it closes.
class ChangeYourAvatar : public Popup<ChangeYourAvatar> {
public:
    static ChangeYourAvatar& Build(Engine::Object& canvas, ProfileScreenManager& profile);

    void ShowPopup() override;
    void HidePopup() override;

    Engine::Ref<Engine::Object> Container;

private:
    Engine::Template<AvatarPickObject> _AvatarPrefab;
    Engine::Ref<ProfileScreenManager> _ProfileScreen;
};

} // namespace Quorvex
