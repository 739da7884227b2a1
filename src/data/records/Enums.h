#pragma once

#include "base/EnumNames.h"

// Saves and title data hold these values as numbers: never reorder them.
namespace Quorvex {

/// The key of every statistic, and the kind of every damage or repair entry.
enum class Stats {
    Power,
    Mass,
    BallisticDps,
    EnergyDps,
    MissileDps,
    Armor,
    Shields,
    PointDefence,
    Evasion,
    Range,
    FireRate,
    HealPerSecond,
    Health,
    HealthReduce,
    Heal,
    PowerUsage,
    MassUsage,
    ArmorRepair,
    ShieldRepair,
    PointDefenceRepair,
    ArmorDamage,
    ShieldDamage,
    PointDefenceDamage,
    AmplifyArmor,
    AmplifyShields,
    AmplifyPointDefence,
    FighterBallisticDps,
    FighterEnergyDps,
    FighterMissilesDps,
};
ENUM_NAMES(Stats, Power, Mass, BallisticDps, EnergyDps, MissileDps, Armor, Shields, PointDefence, Evasion, Range,
           FireRate, HealPerSecond, Health, HealthReduce, Heal, PowerUsage, MassUsage, ArmorRepair, ShieldRepair,
           PointDefenceRepair, ArmorDamage, ShieldDamage, PointDefenceDamage, AmplifyArmor, AmplifyShields,
           AmplifyPointDefence, FighterBallisticDps, FighterEnergyDps, FighterMissilesDps)

/// The kind of a hull's slot.
enum class FieldType { Weapon, DefenceSlot, Utility, Engines };
ENUM_NAMES(FieldType, Weapon, DefenceSlot, Utility, Engines)

/// Component tags. `Rector` marks a reactor; content spells it this way.
enum class Tags { Rector, Turret, Thruster };
ENUM_NAMES(Tags, Rector, Turret, Thruster)

/// A ship's preferred fighting distance.
enum class RangeTactic { CloseRange, MedRange, LongRange, SuperCloseRange };
ENUM_NAMES(RangeTactic, CloseRange, MedRange, LongRange, SuperCloseRange)

enum class BotStrength { Weak, Med, Strong };
ENUM_NAMES(BotStrength, Weak, Med, Strong)

/// `Gems` are what the player knows as crystals.
enum class CurrencyType { Coins, Gems };
ENUM_NAMES(CurrencyType, Coins, Gems)

enum class RewardType { Coin, Crystal, Experience, Energy, ShipComponent, SpecialPoints, SkipAds };
ENUM_NAMES(RewardType, Coin, Crystal, Experience, Energy, ShipComponent, SpecialPoints, SkipAds)

} // namespace Quorvex
