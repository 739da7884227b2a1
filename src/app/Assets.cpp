/*
 * Fills the asset registry and adds the content loaders at start-up. Sounds are registered one by
 * one from the sound bank, pictures come from a loader that is asked by id, and prefabs are stored
 * as templates under fixed names. Some of the content loaders are checks: they report catalogue
 * ids that lead to no picture or to no template of the expected type.
 */
#include "app/Wiring.h"

#include "app/Pictures.h"
#include "battle/flow/BattleContent.h"
#include "battle/space/SpaceAssets.h"
#include "building/ship/UIShip.h"
#include "core/localization/ScrollText.h"
#include "data/GameDataManager.h"
#include "data/records/ContentReader.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "online/backend/PlayfabManagerOffline.h"
#include "progression/missions/JourneyContent.h"
#include "progression/rewards/RewardUI.h"
#include "progression/rewards/effects/FlyEffectRecipe.h"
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
    // A silent run has no mixer, so its effects are not prepared. The clips are still registered
    // below, so looking one up works with or without sound.
    if (Engine::FindService<Engine::Mixer>()) {
        bank->PrepareEffects();
    }
    for (const auto& entry : bank->All()) {
        // The lambda holds its own copy of the entry's value, because the bank is a local that is
        // gone once this function returns.
        Engine::Assets::Get().Register<const Engine::AudioClip>(entry.first, [clip = entry.second] { return clip; });
    }
}

template <class T>
void RequireTemplates(ContentReader& reader, std::initializer_list<std::string> ids) {
    for (const std::string& id : ids) {
        // The id is loaded as a template of T, and a null result goes to the reader as a failed
        // requirement under that id.
        reader.Require(Engine::Assets::Get().LoadNow<Engine::Template<T>>(id) != nullptr, id,
                       "there is no such template of the right kind");
    }
}

void CheckSharedTemplates(ContentReader& reader, const GameAssets& ids) {
    reader.Concerning("catalogue/assets.json");
    // Both ids are checked against the same type, which works because the offline manager is also
    // registered as a template of PlayfabManager.
    RequireTemplates<PlayfabManager>(reader, {ids.OnlineManagerPrefab, ids.OfflineManagerPrefab});
    RequireTemplates<ScrollText>(reader, {ids.ScrollTextPrefab});
    RequireTemplates<Ship>(reader, {ids.ShipPrefab});
    RequireTemplates<UIShip>(reader, {ids.UIShipPrefab});
    RequireTemplates<Engine::Object>(reader, {ids.ExplosionPrefab, ids.ShipExplosion});
    RequireTemplates<ValueRewardUI>(reader, {ids.CoinRewardUI, ids.CrystalRewardUI, ids.SkipAdsRewardUI,
                                             ids.ExperienceRewardUI, ids.EnergyRewardUI});
    RequireTemplates<ShipComponentRewardUI>(reader, {ids.ShipComponentRewardUI});
    RequireTemplates<ItemBurstEffect>(
        reader, {ids.EnergyEffectPrefab, ids.CoinsEffectPrefab, ids.CrystalsEffectPrefab, ids.SkipAdsEffectPrefab});
}

} // namespace

void RegisterAssets() {
    RegisterSounds();
    RegisterSpaceAssets();
    GameDataManager::AddContentLoader(LoadJourneys);
    GameDataManager::AddContentLoader(BattleContent::Load);
    Engine::Assets::Get().Add("ScrollText", Engine::Template<ScrollText>("ScrollText", ScrollText::Build));
    Engine::Assets::Get().AddLoader<const Engine::Sprite>(LoadPicture);
    Engine::Assets::Get().Add("PlayfabManager",
                              Engine::Template<PlayfabManager>("PlayfabManager", PlayfabManager::Build));
    // The template's type is PlayfabManager although PlayfabManagerOffline builds it, so code can
    // load either manager by id without knowing which one it gets.
    Engine::Assets::Get().Add("PlayfabManagerOffline",
                              Engine::Template<PlayfabManager>("PlayfabManagerOffline", PlayfabManagerOffline::Build));
    Engine::Assets::Get().Add("UIShip", UIShip::Prefab());
    RegisterRewardTemplates();
    RegisterShipAssets(ContentFolder());
    // CheckPictures looks ids up in the hull library, so keep it behind whatever reads the hull
    // recipes.
    GameDataManager::AddContentLoader(CheckPictures);
    // The lambda fits Register, which needs only the reader, to the two parameters of a content
    // loader.
    GameDataManager::AddContentLoader([](ContentReader& reader, GameContent&) { FlyEffectRecipe::Register(reader); });
    // The check loads templates, so it can find only those that are registered by the time it
    // runs.
    GameDataManager::AddContentLoader(CheckSharedTemplates);
}

} // namespace Quorvex
