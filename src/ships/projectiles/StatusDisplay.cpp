#include "ships/projectiles/StatusDisplay.h"

#include "core/framework/PersonalUtility.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/PerRun.h"
#include "ships/Ship.h"
#include "ships/effects/ParticleEffectPool.h"
#include "ships/projectiles/ProjectileRecipe.h"

namespace Quorvex {
namespace {

/// The displays of every status, shared by all ships.
Engine::PerRun<ParticleEffectPool> displays;

} // namespace

void ShowStatus(Ship& ship, const StatusRecipe& status) {
    if (!status.Effect) {
        return;
    }
    // Hulls taper, so the particles keep away from the corners of the bounds, and rise above the deck.
    const Vector3 shareOfBounds(0.65f, 1.2f, 0.8f);
    Engine::ParticleSystem& particles = displays->Play(status.Effect, &ship.GetObject());
    particles.BoxSize = ship.ShipData->ModelBounds * shareOfBounds;
    PersonalUtility::Delay(
        [&particles, round = particles.Rounds()] {
            if (particles.Rounds() == round) {
                particles.Stop();
            }
        },
        status.Duration, particles);
}

void PrepareStatus(const StatusRecipe& status) {
    if (status.Effect) {
        displays->Prepare(status.Effect, nullptr, displays->Held(status.Effect) + 1);
    }
}

} // namespace Quorvex
