// The lookups of `GameDataManager` for avatars and flags. They live here because they reach the backend client.

#include "base/Text.h"
#include "core/loading/AssetReferenceExtention.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "engine/ui/Image.h"
#include "online/backend/BackendCall.h"
#include "protocol/FileRequests.h"

namespace Quorvex {
namespace {

using Engine::Sprite;
using Engine::SpritePtr;

/// Serves a built-in avatar, or an uploaded picture that is at hand. False when one has to be downloaded.
bool ServeLocally(const GameDataManager& content, const std::string& playfabID, const std::string& avatarID,
                  const GameDataManager::SpriteCallback& onSuccess) {
    // This one id stands for an uploaded picture, which is kept by player. Any other id is looked
    // up among the built-in avatars.
    if (avatarID == Protocol::ProfilePictureName) {
        const auto downloaded = content.DownloadedProfilePictures.find(playfabID);
        if (downloaded == content.DownloadedProfilePictures.end()) {
            return false;
        }
        Notify(onSuccess, downloaded->second);
        return true;
    }
    const auto avatar = std::ranges::find(content.Avatars, avatarID, &AvatarData::AvatarID);
    if (avatar == content.Avatars.end()) {
        // An unknown id still counts as served: the caller gets the default picture and nothing is
        // downloaded.
        Notify(onSuccess, PersistentData::Instance->DefaultAvatarPicture);
    } else {
        AssetReferenceExtention::GetAsset<const Sprite>(avatar->Sprite, onSuccess, &content);
    }
    return true;
}

void DownloadPicture(const std::string& playfabID, const std::string& url,
                     const GameDataManager::SpriteCallback& onSuccess) {
    // The lambda holds copies of the id and the callback, because the references may be dead when
    // the download ends. The sprite is kept before the caller is told, so a later request for the
    // same player is served from memory.
    PlayfabManager::Instance->DownloadProfilePicture(url, [playfabID, onSuccess](PlayfabManager::TexturePtr texture) {
        const SpritePtr sprite = Sprite::FromTexture(std::move(texture));
        GameDataManager::Instance->AddDownloadedProfilePic(playfabID, sprite);
        Notify(onSuccess, sprite);
    });
}

} // namespace

void GameDataManager::GetProfilePicture(const std::string& playfabID, const std::string& avatarID,
                                        SpriteCallback onSuccess, std::function<void()> /*onFailed*/) {
    // Without a PlayfabManager a picture that is not at hand is given up, and the callback is not
    // called.
    if (ServeLocally(*this, playfabID, avatarID, onSuccess) || !PlayfabManager::Instance) {
        return;
    }
    // The address of the picture is not known yet, so the player's files are listed first. If no
    // picture is among them, the callback is not called and the image keeps what it shows.
    PlayfabManager::Instance->GetPlayerFiles(playfabID, [playfabID, onSuccess](const auto& files) {
        const auto picture = files.Metadata.find(Protocol::ProfilePictureName);
        if (picture != files.Metadata.end()) {
            DownloadPicture(playfabID, picture->second.DownloadUrl, onSuccess);
        }
    });
}

// For a caller that already has the address of the file, which spares the request for the list of
// files.
void GameDataManager::GetProfilePicture(const std::string& playfabID, const std::string& avatarID,
                                        const std::string& fileUrl, SpriteCallback onSuccess,
                                        std::function<void()> /*onFailed*/) {
    if (!ServeLocally(*this, playfabID, avatarID, onSuccess) && PlayfabManager::Instance) {
        DownloadPicture(playfabID, fileUrl, onSuccess);
    }
}

void GameDataManager::AddDownloadedProfilePic(const std::string& id, SpritePtr sprite) {
    // The first sprite kept for a player stays. If two rows ask before the first download ends,
    // both download and each gets its own sprite, but the second is not stored.
    DownloadedProfilePictures.try_emplace(id, std::move(sprite));
}

void GameDataManager::SetFlagToImage(const std::string& countryCode, Engine::Image& img) const {
    // Codes are compared in lower case, so "DE" finds a flag listed as "de". A code without a flag
    // shows the default one, which also clears the flag of an earlier entry.
    const auto flag = std::ranges::find(Flags, Base::Text::ToLower(countryCode), &FlagData::CountryCode);
    if (flag == Flags.end()) {
        img.SetSprite(PersistentData::Instance->DefaultFlag);
        return;
    }
    AssetReferenceExtention::GetAsset<const Sprite>(
        flag->Sprite, [&img](SpritePtr sprite) { img.SetSprite(std::move(sprite)); }, &img);
}

} // namespace Quorvex
