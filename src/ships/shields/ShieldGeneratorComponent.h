#pragma once

#include "ships/shields/ShieldCompnent.h"

namespace Quorvex {

/// A shell whose cells flare around a hit, and which dissolves.
class ShieldGeneratorComponent : public ShieldCompnent {
public:
    void Fields(Base::JsonFields& fields) override;

private:
    void InstantiateShieldHit(Vector3 hitPoint) override;
    void PrepareHits(int count) override;
    void DestroyShieldEffect() override;

    Engine::ShieldLook _SheildHitPrefab;
    /// Hits in that look.
    std::vector<Engine::Ref<ShieldHit>> _cellHits;
};

} // namespace Quorvex
