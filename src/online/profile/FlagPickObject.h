#pragma once

#include "data/records/ConfigurationData.h"
#include "engine/ui/Image.h"
#include "online/profile/PickObject.h"

namespace Engine {
class Text;
}

namespace Quorvex {

/// One country of the flag picker.
class FlagPickObject : public PickObject<FlagPickObject> {
public:
    static FlagPickObject& Build(Engine::Object& object);

    void SetData(const FlagData& data);
    void SetData(std::string countryCode, std::string countryName, Engine::SpritePtr flag);
    /// Makes it the flag that this device shows. The public record changes with the backend's answer.
    void Activate();

    std::string CountryName;
    std::string CountryCode;
    Engine::Ref<Engine::Image> FlagImage;

private:
    bool IsPlayersChoice() const override;
    void OnLateFrame() override;

    Engine::Ref<Engine::Text> _nameText;
    /// Nothing for an entry that was given its picture.
    std::optional<FlagData> _data;
    bool _awaitsPicture = false;
};

} // namespace Quorvex
