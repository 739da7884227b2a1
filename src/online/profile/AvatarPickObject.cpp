/*
 * Fills an entry of the avatar picker and applies it when it is tapped. A catalogue entry keeps
 * its AvatarData and loads its sprite by reference, while the uploaded picture is given directly.
 * Activate writes the id into the public record and refreshes the avatar on screen; sending it is
 * left to the picker's closing.
 */
#include "online/profile/AvatarPickObject.h"

#include "core/loading/AssetReferenceExtention.h"
#include "data/PersistentData.h"
#include "online/social/AvatarUI.h"

namespace Quorvex {
namespace {

std::string& PlayersAvatarID() {
    return PersistentData::Instance->AllPlayerData->PlayerDataPublic->AvatarID;
}

} // namespace

void AvatarPickObject::SetData(std::string name, Engine::SpritePtr sprite) {
    AvatarName = std::move(name);
    GetObject().SetName(AvatarName);
    AvatarImage->SetSprite(std::move(sprite));
}

void AvatarPickObject::SetData(const AvatarData& data) {
    _data = data;
    // Sets the id and clears the picture first, so that the entry is usable while its sprite
    // loads.
    SetData(data.AvatarID, nullptr);
    AssetReferenceExtention::GetAsset<const Engine::Sprite>(
        data.Sprite, [this](Engine::SpritePtr sprite) { AvatarImage->SetSprite(std::move(sprite)); }, this);
}

bool AvatarPickObject::IsPlayersChoice() const {
    return PlayersAvatarID() == AvatarName;
}

void AvatarPickObject::Activate() {
    Select();
    // The function returns a reference, so this assignment changes the record itself.
    PlayersAvatarID() = AvatarName;
    const auto show = [](Engine::SpritePtr sprite) {
        PersistentData::Instance->AvatarPicture = std::move(sprite);
        AvatarUI::RefreshAvatar();
    };
    if (_data) {
        AssetReferenceExtention::GetAsset<const Engine::Sprite>(_data->Sprite, show, this);
    } else {
        show(PersistentData::Instance->ProfilePictureSprite);
    }
}

} // namespace Quorvex
