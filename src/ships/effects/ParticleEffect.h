#pragma once

#include "base/JsonFields.h"

#include <memory>
#include <string>

namespace Engine {
class Object;
class ParticleSystem;
struct ParticleRecipe;
} // namespace Engine

namespace Quorvex {

/// One of the effects of content/effects/. In JSON it is the effect's name; an unknown name is refused.
/// An empty one shows nothing.
struct ParticleEffect {
    /// Empty if there is none of this name.
    static ParticleEffect Named(const std::string& name);

    explicit operator bool() const { return Recipe != nullptr; }
    /// From its start until the last particle of one round has gone.
    float Seconds() const;

    /// Adds it to a new child of `parent`.
    Engine::ParticleSystem& AddTo(Engine::Object& parent, bool playOnEnable = true) const;
    /// Plays it once, on a new root object that removes itself afterwards.
    Engine::ParticleSystem& Spawn(Vector3 position, Quaternion rotation = {}, float scale = 1) const;

    std::string Name;
    std::shared_ptr<const Engine::ParticleRecipe> Recipe;
};

} // namespace Quorvex

template <>
struct Base::JsonCodec<Quorvex::ParticleEffect> {
    static Json Write(const Quorvex::ParticleEffect& effect, const JsonOptions& options);
    static void Read(const Json& json, Quorvex::ParticleEffect& effect, const JsonOptions& options);
};
