#include "ships/weapons/Turret.h"

namespace Quorvex {

void Turret::Fields(Base::JsonFields& fields) {
    ShipComponent::Fields(fields);
    JSON_MEMBERS(fields, _BulletCount, _DamageDatas);
    RequirePositive(fields, "_BulletCount", static_cast<float>(_BulletCount));
}

const std::vector<DamageData>& Turret::GetDamageDatas() {
    for (DamageData& entry : _DamageDatas) {
        entry.BulletDamage = DamagePerSecond(entry.Type) * _CooldownMax / static_cast<float>(_BulletCount);
    }
    return _DamageDatas;
}

void Turret::RaiseDamage(Stats kind, float damagePerSecond) {
    _upgrades.push_back({kind, damagePerSecond});
    if (const auto entry = std::ranges::find(_DamageDatas, kind, &DamageData::Type); entry != _DamageDatas.end()) {
        entry->Dps += damagePerSecond;
    } else {
        _DamageDatas.push_back({.Type = kind, .Dps = damagePerSecond});
    }
}

float Turret::DamagePerSecond(Stats kind) const {
    float damage = Data->GetStat(kind);
    for (const StatValue& upgrade : _upgrades) {
        damage += upgrade.Stat == kind ? upgrade.Value : 0.0f;
    }
    return damage;
}

} // namespace Quorvex
