#include "ships/projectiles/StatusDisplay.h"

#include "core/framework/PersonalUtility.h"
#include "engine/effects/ParticleSystem.h"
#include "ships/Ship.h"
#include "ships/projectiles/ProjectileRecipe.h"

namespace Quorvex {

void ShowStatus(Ship& ship, const StatusRecipe& status) {
    // Hulls taper, so the particles keep away from the corners of the bounds, and rise above the deck.
    const Vector3 shareOfBounds(0.65f, 1.2f, 0.8f);
    Engine::ParticleSystem& particles = status.Effect.AddTo(ship.GetObject());
    particles.BoxSize = ship.ShipData->ModelBounds * shareOfBounds;
    particles.DestroyWhenDone = true;
    PersonalUtility::Delay([&particles] { particles.Stop(); }, status.Duration, particles);
}

} // namespace Quorvex
