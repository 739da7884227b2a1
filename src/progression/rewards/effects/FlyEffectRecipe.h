#pragma once

#include "data/records/Enums.h"
#include "engine/animation/Curve.h"
#include "engine/math/ColorJson.h"
#include "ships/effects/ParticleEffect.h"

namespace Quorvex {

class ContentReader;

/// One entry of content/templates/fly-effects.json, from which an `ItemBurstEffect` is built. Lengths are in canvas
/// units.
struct FlyEffectRecipe {
    /// Reads and checks the file, and adds a template to the run's assets for each entry. Sounds and particle effects
    /// must be there already.
    static void Register(ContentReader& content);

    /// Gives the items their picture.
    RewardType Kind = RewardType::Coin;
    int Count = 0;
    float ItemSize = 0.0f;
    std::string BurstSound;
    std::string CollectSound;

    float MinRadius = 0.0f;
    float MaxRadius = 0.0f;
    /// Whole spreads a second.
    float BurstSpeed = 0.0f;
    Engine::Curve BurstCurve;
    /// Units a second.
    float MoveSpeed = 0.0f;
    Engine::Curve MoveCurve;

    /// White and one unit across. It plays at `BurstSize` at the start, and at `FlashSize` where each item lands.
    ParticleEffect Sparkle;
    Engine::Color SparkleColor;
    float BurstSize = 0.0f;
    float FlashSize = 0.0f;
    /// The seconds that a landed item leaves to its flash.
    float DestroyAfter = 0.0f;

    JSON_FIELDS(Kind, Count, ItemSize, BurstSound, CollectSound, MinRadius, MaxRadius, BurstSpeed, BurstCurve,
                MoveSpeed, MoveCurve, Sparkle, SparkleColor, BurstSize, FlashSize, DestroyAfter)
};

} // namespace Quorvex
