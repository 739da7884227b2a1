/*
 * Shows the player's avatar, or the default picture if none is set, whenever the component is
 * enabled and whenever `RefreshAvatar` updates those in the scene.
 */
#include "online/social/AvatarUI.h"

#include "data/PersistentData.h"
#include "engine/ui/Image.h"

namespace Quorvex {

AvatarUI::AvatarUI(Engine::Image& image) : AvatarImage(image) {}

void AvatarUI::RefreshAvatar() {
    for (AvatarUI* avatar : PersonalUtility::FindComponentsInScene<AvatarUI>()) {
        avatar->ShowAvatar();
    }
}

void AvatarUI::ShowAvatar() {
    const PersistentData& data = *PersistentData::Instance;
    AvatarImage->SetSprite(data.AvatarPicture ? data.AvatarPicture : data.DefaultAvatarPicture);
}

} // namespace Quorvex
