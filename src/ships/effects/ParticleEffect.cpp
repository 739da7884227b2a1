/*
 * Ties an effect's name to its recipe, and makes particle systems of it. JSON holds the name
 * alone, so reading looks the recipe up among the assets again.
 */
#include "ships/effects/ParticleEffect.h"

#include "engine/assets/Assets.h"
#include "engine/effects/ParticleRecipe.h"
#include "engine/effects/ParticleSystem.h"

namespace Quorvex {

ParticleEffect ParticleEffect::Named(const std::string& name) {
    return {name, Engine::Assets::Get().LoadNow<Engine::ParticleRecipe>(name)};
}

float ParticleEffect::Seconds() const {
    float seconds = 0;
    if (Recipe) {
        for (const Engine::ParticleLayer& layer : Recipe->Layers) {
            // A layer with a rate gives birth until the round ends, another one only at its delay.
            // With a `Duration` of 2 and lifetimes up to 1.5, the first lasts 3.5 seconds; with a
            // `Delay` of 1, the second lasts 2.5, and the longer counts.
            const float lastBirth = layer.Rate > 0 ? Recipe->Duration : layer.Delay;
            seconds = std::max(seconds, lastBirth + std::max(layer.Lifetime.x, layer.Lifetime.y));
        }
    }
    return seconds;
}

Engine::ParticleSystem& ParticleEffect::AddTo(Engine::Object& parent, bool playOnEnable) const {
    return parent.AddChild(Name).Add<Engine::ParticleSystem>(Recipe, playOnEnable);
}

Engine::ParticleSystem& ParticleEffect::Spawn(Vector3 position, Quaternion rotation, float scale) const {
    Engine::Object& object = Engine::Object::Create(Name);
    object.GetTransform().SetPositionAndRotation(position, rotation);
    object.GetTransform().SetLocalScale(scale);
    auto& particles = object.Add<Engine::ParticleSystem>(Recipe);
    // The object goes when the particles are done, so the returned reference must not be kept
    // beyond that.
    particles.DestroyWhenDone = true;
    return particles;
}

} // namespace Quorvex

Base::Json Base::JsonCodec<Quorvex::ParticleEffect>::Write(const Quorvex::ParticleEffect& effect, const JsonOptions&) {
    return effect.Name;
}

void Base::JsonCodec<Quorvex::ParticleEffect>::Read(const Json& json, Quorvex::ParticleEffect& effect,
                                                    const JsonOptions&) {
    effect = Quorvex::ParticleEffect::Named(json.AsString());
    // JSON null may leave the effect empty, but a name without a recipe is an error.
    if (!effect && !json.IsNull()) {
        RefuseJson(fmt::format("there is no effect named {}", json.Dump()));
    }
}
