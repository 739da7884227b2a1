#pragma once

#include "core/framework/ObjectPool.h"
#include "engine/assets/AssetReference.h"
#include "ships/projectiles/Bullet.h"

namespace Quorvex {

/// The projectiles of one weapon, or the sub-missiles of one burst missile: a pool that the battle's mover and effect
/// pools know of.
class Magazine {
public:
    struct Size {
        int Projectiles = 0;
        int Impacts = 0;
        /// How many damage entries each shot carries, so that a shot has room for them before it is first fired.
        std::size_t DamageKinds = 1;
    };

    Magazine() = default;
    explicit Magazine(Engine::AssetReference<ProjectileTemplate> prefab) : _BulletPrefab(std::move(prefab)) {}

    /// Listed among the values of its weapon.
    void Fields(Base::JsonFields& fields);

    /// Fetches the template and fills the pool, then sets `ready`. Outside a battle, or with a filled pool, it only
    /// sets `ready`. This and `ready` are members of `holder`.
    void Load(Engine::Component& holder, Size size, bool& ready);

    bool IsLoaded() const { return _pool.Count() > 0; }
    float Speed() const { return _BulletSpeed; }
    /// The next projectile in turn, taken from the air if it is still flying.
    Bullet& Next();

private:
    void Fill(const ProjectileTemplate& prefab, Size size, const std::string& holderName);

    Engine::AssetReference<ProjectileTemplate> _BulletPrefab;
    float _BulletSpeed = 0;
    ObjectPool<Bullet> _pool;
    int _next = 0;
};

} // namespace Quorvex
