/*
 * Turns the explosions of the tuning into templates, and makes copies of them by their id.
 * `Register` has to run before `Spawn`, which finds a template only by the id it was added under.
 */
#include "ships/effects/Explosions.h"

#include "base/Log.h"
#include "core/audio/AudioEffect.h"
#include "engine/assets/Assets.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "ships/ShipTuning.h"

namespace Quorvex::Explosions {

using Engine::Object;

void Register() {
    for (const auto& [id, explosion] : ShipTuning::Get().Explosions) {
        // The explosion is captured by copy, because the template keeps this function after the
        // loop has ended.
        const auto build = [explosion](Object& object) -> Object& {
            object.Add<Engine::ParticleSystem>(explosion.Effect.Recipe).DestroyWhenDone = true;
            object.Add<AudioEffect>(explosion.Sound.Clip, explosion.Sound.Volume).PlayOnStart = true;
            return object;
        };
        Engine::Assets::Get().Add(id, Engine::Template<Object>(id, build));
    }
}

void Spawn(const std::string& assetId, Vector3 position, float scale) {
    if (const auto prefab = Engine::Assets::Get().LoadNow<Engine::Template<Object>>(assetId)) {
        prefab->Instantiate(position, Quaternion()).GetTransform().SetLocalScale(scale);
    } else {
        // An unknown id costs only the effect: it is logged, and the caller carries on.
        Base::Log::Error("There is no explosion named {}", assetId);
    }
}

} // namespace Quorvex::Explosions
