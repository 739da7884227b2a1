/*
 * Fills the avatar picker when it opens and sends the player's choice when it closes. The entries
 * change only local data, so closing is the step that passes the choice to the backend.
 */
#include "online/profile/ChangeYourAvatar.h"

#include "core/ui/ClearChildren.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "online/backend/PlayfabManager.h"
#include "online/profile/AvatarPickObject.h"
#include "protocol/Names.h"

namespace Quorvex {

void ChangeYourAvatar::ShowPopup() {
    Popup::ShowPopup();
    const std::vector<AvatarData>& avatars = GameDataManager::Instance->Avatars;
    const Engine::SpritePtr& uploaded = PersistentData::Instance->ProfilePictureSprite;
    // Entries from an earlier opening are kept while their number suffices. With 20 avatars and no
    // upload there are 20 entries; after a first upload 21 are needed, and the list is made anew.
    if (Container->ChildCount() >= std::ssize(avatars) + (uploaded ? 1 : 0)) {
        return;
    }
    ClearChildren(*Container);
    if (uploaded) {
        _AvatarPrefab.Instantiate(Container.Get()).SetData(std::string(Protocol::ProfilePictureName), uploaded);
    }
    for (const AvatarData& avatar : avatars) {
        _AvatarPrefab.Instantiate(Container.Get()).SetData(avatar);
    }
}

void ChangeYourAvatar::HidePopup() {
    Popup::HidePopup();
    PlayfabManager& client = *PlayfabManager::Instance;
    client.UpdateAvatar();
    client.CreateOrReplacePlayerData_MongoDB(client.MyPlayFabID,
                                             PersistentData::Instance->AllPlayerData->GetPlayerPublicDataJson());
}

} // namespace Quorvex
