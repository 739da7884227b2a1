/*
 * Links the class names that template entries use to the code that builds those classes.
 * ComponentTemplates::Register looks up an entry's "Class" in this table and calls the function
 * found, which reads the entry into an object of that class and returns a prefab that makes
 * components from it. The table has its own source file because Read<T> needs the full definition
 * of each class, and so the users of ComponentTemplates.h need not include them all.
 */
#include "ships/components/ComponentTemplates.h"

#include "ships/components/ArmorHullComponent.h"
#include "ships/components/DamageUpgradeComponent.h"
#include "ships/components/EnergyAbsorptionHullComponent.h"
#include "ships/components/FighterBayComponent.h"
#include "ships/components/FleetAmplifierComponent.h"
#include "ships/components/NaniteHullComponent.h"
#include "ships/components/ReactorComponent.h"
#include "ships/components/ReactorOverchargedComponent.h"
#include "ships/components/ThrusterComponent.h"
#include "ships/drives/FissionDriveComponent.h"
#include "ships/drives/FlickerDriveComponent.h"
#include "ships/drives/HyperspaceDriveComponent.h"
#include "ships/drives/IonDriveComponent.h"
#include "ships/drives/TeleportationDriveComponent.h"
#include "ships/drives/WarpDriveComponent.h"
#include "ships/shields/BubbleShieldComponent.h"
#include "ships/shields/ElectricShieldGenerator.h"
#include "ships/shields/EnergyFieldComponent.h"
#include "ships/shields/ForceFieldGeneratorComponent.h"
#include "ships/shields/ShieldGeneratorComponent.h"
#include "ships/weapons/beams/HealingBeam.h"
#include "ships/weapons/beams/LaserTurret.h"
#include "ships/weapons/defence/FlackCannonComponent.h"
#include "ships/weapons/defence/InterceptorMissileTurret.h"
#include "ships/weapons/defence/PointDefenceBeamTurret.h"
#include "ships/weapons/defence/PointDefenceMinigunTurret.h"
#include "ships/weapons/guns/BalisticCannonComponent.h"
#include "ships/weapons/guns/MissileTurret.h"

namespace Quorvex {

// Builds a new map on every call, so Register keeps the result for its whole run. A new component
// class can be named by an entry only after its header is included above and a line is added here.
// The class must derive from ShipComponent and must not be abstract, since Read<T> creates one
// with make_shared and hands it on as a ShipComponent.
std::map<std::string, ComponentTemplates::Reader> ComponentTemplates::Classes() {
    // Names are matched exactly, case included: "NaniteHullComponent" finds
    // Read<NaniteHullComponent>, "NaniteHull" finds nothing and the entry is reported. Keep each
    // name once, because a map holds a single value per key and drops the other without a word.
    // ComponentCheck.cpp compares some of these names as strings, so a renamed key must be changed
    // there as well.
    return {
        {"ArmorHullComponent", Read<ArmorHullComponent>},
        {"DamageUpgradeComponent", Read<DamageUpgradeComponent>},
        {"EnergyAbsorptionHullComponent", Read<EnergyAbsorptionHullComponent>},
        {"FighterBayComponent", Read<FighterBayComponent>},
        {"FleetAmplifierComponent", Read<FleetAmplifierComponent>},
        {"NaniteHullComponent", Read<NaniteHullComponent>},
        {"ReactorComponent", Read<ReactorComponent>},
        {"ReactorOverchargedComponent", Read<ReactorOverchargedComponent>},
        {"ThrusterComponent", Read<ThrusterComponent>},
        {"FissionDriveComponent", Read<FissionDriveComponent>},
        {"FlickerDriveComponent", Read<FlickerDriveComponent>},
        {"HyperspaceDriveComponent", Read<HyperspaceDriveComponent>},
        {"IonDriveComponent", Read<IonDriveComponent>},
        {"TeleportationDriveComponent", Read<TeleportationDriveComponent>},
        {"WarpDriveComponent", Read<WarpDriveComponent>},
        {"BubbleShieldComponent", Read<BubbleShieldComponent>},
        {"ElectricShieldGenerator", Read<ElectricShieldGenerator>},
        {"EnergyFieldComponent", Read<EnergyFieldComponent>},
        {"ForceFieldGeneratorComponent", Read<ForceFieldGeneratorComponent>},
        {"ShieldGeneratorComponent", Read<ShieldGeneratorComponent>},
        {"ArmorShredderComponent", Read<ArmorShredderComponent>},
        {"BalisticCannonComponent", Read<BalisticCannonComponent>},
        {"MinigunTurret", Read<MinigunTurret>},
        {"MissileTurret", Read<MissileTurret>},
        {"PointDefenceShredderComponent", Read<PointDefenceShredderComponent>},
        {"RailgunComponent", Read<RailgunComponent>},
        {"TorpedoTurret", Read<TorpedoTurret>},
        {"HealingBeam", Read<HealingBeam>},
        {"LaserTurret", Read<LaserTurret>},
        {"ShieldShredderComponent", Read<ShieldShredderComponent>},
        {"FlackCannonComponent", Read<FlackCannonComponent>},
        {"InterceptorMissileTurret", Read<InterceptorMissileTurret>},
        {"PointDefenceBeamTurret", Read<PointDefenceBeamTurret>},
        {"PointDefenceMinigunTurret", Read<PointDefenceMinigunTurret>},
    };
}

} // namespace Quorvex
