#pragma once

#include "core/framework/ObjectPool.h"
#include "core/framework/SceneSingleton.h"
#include "ships/effects/VFXObject.h"

#include <unordered_map>

namespace Quorvex {

/// The pools of a battle's impact effects, one for each template. Weaker graphics presets get smaller pools.
class VFXManager : public SceneSingleton<VFXManager> {
public:
    /// Makes or grows the template's pool. A null template gets none.
    void RegisterVFX(VFXObject* vfxObj, int count, const std::string& name);
    /// The pool's next effect, restarted, for the caller to place; null if the template has no pool.
    VFXObject* GetVFX(const VFXObject* vfxObj);

private:
    std::unordered_map<const VFXObject*, ObjectPool<VFXObject>> _poolDict;
};

} // namespace Quorvex
