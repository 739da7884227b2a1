/*
 * Turns the entries of the fly effect file into templates that are found by their id. Each entry
 * is checked first and then wrapped in a builder that makes an `ItemBurstEffect` from it.
 */
#include "progression/rewards/effects/FlyEffectRecipe.h"

#include "data/records/ContentReader.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "progression/rewards/effects/ItemBurstEffect.h"

namespace Quorvex {
namespace {

void Check(ContentReader& content, const std::string& id, const FlyEffectRecipe& recipe) {
    // The speeds drive the progress in `Coroutine_Move`: at 0 it would stay below 1 and the loop
    // would not end.
    content.Require(recipe.BurstSpeed > 0.0f && recipe.MoveSpeed > 0.0f, id, "needs speeds above 0, or it never lands");
    // Equal radii are allowed and put all items on one circle.
    content.Require(recipe.MinRadius <= recipe.MaxRadius, id, "its MinRadius is above its MaxRadius");
    content.Require(static_cast<bool>(recipe.Sparkle), id, "needs a Sparkle");
    for (const std::string& sound : {recipe.BurstSound, recipe.CollectSound}) {
        content.Require(Engine::Assets::Get().LoadNow<const Engine::AudioClip>(sound) != nullptr, id,
                        "there is no sound \"{}\"", sound);
    }
}

} // namespace

void FlyEffectRecipe::Register(ContentReader& content) {
    std::map<std::string, FlyEffectRecipe> recipes;
    content.Read("templates/fly-effects.json", recipes);
    for (const auto& [id, recipe] : recipes) {
        Check(content, id, recipe);
        // Copies the recipe, because the map is gone when `Register` returns while the template
        // stays in the assets.
        const auto build = [recipe](Engine::Object& object) -> auto& { return ItemBurstEffect::Build(object, recipe); };
        Engine::Assets::Get().Add(id, Engine::Template<ItemBurstEffect>(id, build));
    }
}

} // namespace Quorvex
