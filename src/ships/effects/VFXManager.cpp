/*
 * Keeps a pool of copies for each effect template, found by the template's address. `RegisterVFX`
 * has to come before `GetVFX`, which makes no pool itself.
 */
#include "ships/effects/VFXManager.h"

#include "core/quality/QualityManager.h"

namespace Quorvex {

void VFXManager::RegisterVFX(VFXObject* vfxObj, int count, const std::string& name) {
    if (vfxObj == nullptr) {
        return;
    }
    const float factor = QualityManager::Instance->GetCurrentQuality().VFXFactor;
    // The fraction is cut off: 5 at a factor of 0.5 gives 2. At 0.1 it would give 0, so at least
    // one is kept.
    const int copies = std::max(static_cast<int>(static_cast<float>(count) * factor), 1);
    if (const auto pool = _poolDict.find(vfxObj); pool != _poolDict.end()) {
        pool->second.AddToPool(copies);
    } else {
        _poolDict.try_emplace(vfxObj, copies, *vfxObj, fmt::format("Pool_{}_{}", vfxObj->GetObject().Name(), name));
    }
}

VFXObject* VFXManager::GetVFX(const VFXObject* vfxObj) {
    const auto pool = _poolDict.find(vfxObj);
    if (pool == _poolDict.end()) {
        return nullptr;
    }
    VFXObject& effect = pool->second.Get();
    effect.Init();
    return &effect;
}

} // namespace Quorvex
