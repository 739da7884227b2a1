/*
 * Fills a weapon's pool of projectiles from a named template and hands them out in turn. Fields
 * reads the template's name and the speed, Load fetches the template and Fill builds the pool;
 * Next may be called only after that. Fill also registers the projectiles with ProjectileManager,
 * and their impact effect with VFXManager.
 */
#include "ships/projectiles/Magazine.h"

#include "core/loading/AssetReferenceExtention.h"
#include "ships/effects/VFXManager.h"
#include "ships/projectiles/BurstMissile.h"
#include "ships/projectiles/ProjectileManager.h"

namespace Quorvex {

void Magazine::Fields(Base::JsonFields& fields) {
    JSON_MEMBERS(fields, _BulletPrefab, _BulletSpeed);
    if (fields.IsReading() && !Engine::Assets::Get().LoadNow(_BulletPrefab)) {
        Base::RefuseJson(fmt::format("there is no projectile named {}", _BulletPrefab.Id));
    }
    if (fields.IsReading() && _BulletSpeed <= 0) {
        Base::RefuseJson("_BulletSpeed must be above 0");
    }
}

void Magazine::Load(Engine::Component& holder, Size size, bool& ready) {
    if (!ProjectileManager::Instance || IsLoaded()) {
        ready = true;
        return;
    }
    const auto onLoaded = [this, &holder, size, &ready](const std::shared_ptr<ProjectileTemplate>& prefab) {
        // The fetch may end later than the call to Load, when the manager may be gone. The pool
        // then stays empty, but ready is still set so that nobody waits for it in vain.
        if (ProjectileManager::Instance) {
            Fill(*prefab, size, holder.GetObject().Name());
        }
        ready = true;
    };
    AssetReferenceExtention::GetAsset(_BulletPrefab, onLoaded, holder);
}

void Magazine::Fill(const ProjectileTemplate& prefab, Size size, const std::string& holderName) {
    _pool = ObjectPool<Bullet>(size.Projectiles, prefab, "Pool");
    std::vector<Engine::Ref<Bullet>> bullets;
    for (int i = 0; i < _pool.Count(); ++i) {
        Bullet& bullet = _pool.Peek(i);
        bullet.SetMoveSpeed(_BulletSpeed);
        bullet.Prepare(size.DamageKinds);
        if (auto* burst = dynamic_cast<BurstMissile*>(&bullet)) {
            burst->CreatePool(size.DamageKinds);
        }
        bullets.emplace_back(bullet);
    }
    ProjectileManager::Instance->AddBullets(bullets);

    if (const auto& impact = _pool.Peek(0).ExplosionPrefab; VFXManager::Instance) {
        VFXManager::Instance->RegisterVFX(impact.Get(), size.Impacts, holderName);
    }
}

Bullet& Magazine::Next() {
    Bullet& bullet = _pool.Peek(_next);
    // The turn wraps round: a pool of 3 gives 0, 1, 2, 0. Count() must be above 0 here.
    _next = (_next + 1) % _pool.Count();
    // Firing activates it afresh, which restarts its flash and its trail.
    bullet.GetObject().SetActive(false);
    return bullet;
}

} // namespace Quorvex
