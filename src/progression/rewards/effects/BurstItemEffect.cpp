/*
 * Swaps a landed item's picture for its flash, keeping the object alive for `DestroyAfter` seconds
 * so the flash can be seen.
 */
#include "progression/rewards/effects/BurstItemEffect.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace Quorvex {

void BurstItemEffect::Dissapear() {
    _SpriteRenderer->SetEnabled(false);
    Flash->Play();
    GetObject().DestroyAfter(DestroyAfter);
}

} // namespace Quorvex
