#pragma once

#include "ships/projectiles/Magazine.h"
#include "ships/projectiles/Missile.h"

namespace Quorvex {

/// A missile that splits in flight into a ring of sub-missiles, which share its damage and each make for a slot of the
/// target.
class BurstMissile : public Missile {
public:
    explicit BurstMissile(const ProjectileRecipe& recipe);

    /// Makes this copy's own sub-missiles.
    void CreatePool(std::size_t damageKinds);
    void Burst();

private:
    void Init() override;
    Engine::Routine Coroutine_Burst();
    void FireSubMissile(const Ship& ship, float degrees);

    float _TimeToBurst;
    int _BurstCount;
    Magazine _pool;
    bool _initialized = false;
    std::vector<DamageData> _subMissileDamage;
};

} // namespace Quorvex
