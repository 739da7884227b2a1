/*
 * Fetches the opponent's picture and puts it into one avatar or into all of them; with no enemy
 * stored, nothing is asked and the images stay as they are.
 */
#include "battle/results/EnemyAvatarUI.h"

#include "core/GameLinks.h"
#include "data/PersistentData.h"
#include "engine/ui/Image.h"

namespace Quorvex {
namespace {

void GetEnemyPicture(const std::function<void(Engine::SpritePtr)>& onLoaded) {
    if (const auto& enemy = PersistentData::Instance->EnemyData) {
        GameLinks::Get().GetProfilePicture.Raise(enemy->PlayfabID, enemy->AvatarID, onLoaded);
    }
}

} // namespace

void EnemyAvatarUI::OnEnable() {
    GetEnemyPicture(Engine::Guarded(this, [this](Engine::SpritePtr picture) { AvatarImage->SetSprite(picture); }));
}

void EnemyAvatarUI::RefreshAvatar() {
    // The avatars are looked up when the picture arrives, not when it is asked for.
    GetEnemyPicture([](const Engine::SpritePtr& picture) {
        for (EnemyAvatarUI* avatar : PersonalUtility::FindComponentsInScene<EnemyAvatarUI>()) {
            avatar->AvatarImage->SetSprite(picture);
        }
    });
}

} // namespace Quorvex
