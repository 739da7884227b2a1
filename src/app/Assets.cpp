#include "app/Wiring.h"

#include "app/Pictures.h"
#include "battle/space/SpaceAssets.h"
#include "building/ship/UIShip.h"
#include "core/localization/ScrollText.h"
#include "data/GameDataManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "online/backend/PlayfabManager.h"
#include "progression/rewards/RewardUI.h"
#include "progression/rewards/effects/ItemBurstEffect.h"
#include "ships/ShipAssets.h"

#include <stdexcept>

namespace Quorvex {
namespace {

void RegisterSounds() {
    const Base::Result<Engine::SoundBank> bank = Engine::SoundBank::Load(ContentFolder() / "sounds");
    if (!bank) {
        throw std::runtime_error(bank.Message());
    }
    if (Engine::FindService<Engine::Mixer>()) {
        bank->PrepareEffects();
    }
    for (const auto& entry : bank->All()) {
        Engine::Assets::Get().Register<const Engine::AudioClip>(entry.first, [clip = entry.second] { return clip; });
    }
}

} // namespace

void RegisterAssets() {
    RegisterSounds();
    RegisterSpaceAssets();
    Engine::Assets::Get().Add("ScrollText", Engine::Template<ScrollText>("ScrollText", ScrollText::Build));
    Engine::Assets::Get().AddLoader<const Engine::Sprite>(LoadPicture);
    Engine::Assets::Get().Add("PlayfabManager",
                              Engine::Template<PlayfabManager>("PlayfabManager", PlayfabManager::Build));
    Engine::Assets::Get().Add("UIShip", UIShip::Prefab());
    RegisterRewardTemplates();
    RegisterShipAssets(ContentFolder());
    GameDataManager::AddContentLoader(CheckPictures);
    ItemBurstEffect::RegisterTemplates();
}

} // namespace Quorvex
