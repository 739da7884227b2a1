#pragma once

#include "data/records/DamageData.h"
#include "ships/components/ShipComponent.h"

namespace Quorvex {

/// The base of every gun, launcher, beam and point-defence weapon.
class Turret : public ShipComponent {
public:
    void Fields(Base::JsonFields& fields) override;

    /// Its entries, with the amounts of one shot.
    virtual const std::vector<DamageData>& GetDamageDatas();
    /// For a damage upgrade: from now on it deals this much more a second, with a new entry if it has none of the kind.
    void RaiseDamage(Stats kind, float damagePerSecond);

protected:
    /// The component's statistic of this kind, with what upgrades have added.
    float DamagePerSecond(Stats kind) const;

    /// Shots in a salvo.
    int _BulletCount = 1;
    std::vector<DamageData> _DamageDatas;

private:
    std::vector<StatValue> _upgrades;
};

} // namespace Quorvex
