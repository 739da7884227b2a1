#pragma once

#include "data/records/ConfigurationData.h"
#include "engine/ui/Image.h"
#include "online/profile/PickObject.h"

namespace Quorvex {

/// One entry of the avatar picker: an avatar of the catalogue, or the player's uploaded picture.
class AvatarPickObject : public PickObject<AvatarPickObject> {
public:
    static AvatarPickObject& Build(Engine::Object& object);

    void SetData(std::string name, Engine::SpritePtr sprite);
    void SetData(const AvatarData& data);
    /// Makes it the player's avatar, on this device so far.
    void Activate();

    /// The avatar's id.
    std::string AvatarName;
    Engine::Ref<Engine::Image> AvatarImage;

private:
    bool IsPlayersChoice() const override;

    /// Nothing for the uploaded picture.
    std::optional<AvatarData> _data;
};

} // namespace Quorvex
