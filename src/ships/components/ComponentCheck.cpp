/*
 * Cross-checks each catalogue component against the template that its ComponentPrefab names.
 * CheckComponentTemplates reads the projectile templates and merges those of all component files,
 * testing their sounds on the way, then runs the damage, reach and role checks on every component
 * whose template is found. Faults go to the ContentReader through Require, and a failed check does
 * not stop the later ones. The class names compared here are the strings of the templates' "Class"
 * member, so they must stay equal to the keys in ComponentClasses.cpp.
 */
#include "ships/components/ComponentCheck.h"

#include "base/Files.h"
#include "data/GameContent.h"
#include "data/records/CatalogueCheck.h"
#include "data/records/ContentReader.h"
#include "data/records/DamageData.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"

#include <map>
#include <set>

namespace Quorvex {
namespace {

using Base::Json;

/// These classes pick their target by their first damage entry, and never fire with any other kind there.
const std::map<std::string_view, std::set<Stats>> FirstKindsOfClass{
    {"ArmorShredderComponent", {Stats::ArmorDamage}},
    {"ShieldShredderComponent", {Stats::ShieldDamage}},
    {"PointDefenceShredderComponent", {Stats::PointDefenceDamage}},
    {"HealingBeam", {Stats::Heal, Stats::ArmorRepair, Stats::ShieldRepair, Stats::PointDefenceRepair}},
};

/// A ship that carries nothing but these cannot destroy anything.
bool IsSupportClass(std::string_view name) {
    // Every class with an entry in FirstKindsOfClass counts as support too, so adding one there
    // also makes CheckRole demand SupportComponent of its components.
    return FirstKindsOfClass.contains(name) || name == "FleetAmplifierComponent" || name == "DamageUpgradeComponent";
}

// The match is on the ending and its case: "FireSound" names a sound, while "SoundVolume" and
// "firesound" do not.
bool NamesASound(std::string_view member) {
    constexpr std::string_view Endings[] = {"Sound", "Sfx", "SFX", "Clip"};
    return std::ranges::any_of(Endings, [member](std::string_view ending) { return member.ends_with(ending); });
}

/// The entries of a file of templates, by id.
Json ReadTemplates(ContentReader& reader, const std::string& file) {
    Json templates;
    reader.Read(file, templates);
    for (const auto& [id, entry] : templates.Members()) {
        // Only the direct members of an entry are looked at, so a sound named deeper inside it is
        // not tested. An empty name means no sound and passes.
        for (const auto& [member, value] : entry.Members()) {
            const std::string& sound = value.AsString();
            if (NamesASound(member) && !sound.empty()) {
                reader.Require(Engine::Assets::Get().LoadNow<const Engine::AudioClip>(sound) != nullptr, id,
                               "there is no sound \"{}\"", sound);
            }
        }
    }
    return templates;
}

// A list that is absent or cannot be read counts as empty here, which leaves nothing to check.
void CheckDamage(ContentReader& reader, const ShipComponentData& component, const Json& entry) {
    const auto damages = Base::FromJson<std::vector<DamageData>>(entry["_DamageDatas"]).ValueOr({});
    for (const DamageData& damage : damages) {
        // The amount comes from the catalogue and the kind from the template, so a kind without a
        // statistic above 0 is reported.
        reader.Require(component.GetStat(damage.Type) > 0, component.Name, "its template needs the statistic {}",
                       Base::EnumName(damage.Type));
    }
    const auto kinds = FirstKindsOfClass.find(entry["Class"].AsString());
    // Only the first entry decides: an ArmorShredderComponent with ArmorDamage first may list
    // other kinds after it.
    if (kinds != FirstKindsOfClass.end() && !damages.empty()) {
        reader.Require(kinds->second.contains(damages.front().Type), component.Name,
                       "would never fire with {} as its template's first damage", Base::EnumName(damages.front().Type));
    }
}

void CheckReach(ContentReader& reader, const Catalogue& catalogue, const ShipComponentData& component,
                const Json& entry, const Json& projectiles) {
    // Without a known projectile there is no flight to measure, so the check ends quietly.
    const Json* projectile = projectiles.Find(entry["_BulletPrefab"].AsString());
    if (!projectile) {
        return;
    }
    // A weapon fires from wherever its ship's tactic keeps it.
    const float tacticDistance = component.FieldType == FieldType::Weapon ? catalogue.RangeValues.back().Value : 0;
    // The larger distance counts, with the last of RangeValues standing for the tactic; a weapon
    // therefore needs that list to be non-empty.
    const float distance = std::max(tacticDistance, component.GetStat(Stats::Range));
    // Speed 200 and lifetime 1.5 give a reach of 300. Against a distance of 300 that is reported,
    // since the reach must be greater, not equal.
    const float reach = entry["_BulletSpeed"].AsFloat() * (*projectile)["Lifetime"].AsFloat();
    reader.Require(reach > distance, component.Name, "its projectile flies {}, short of the fighting distance {}",
                   reach, distance);
}

void CheckRole(ContentReader& reader, const Catalogue& catalogue, const ShipComponentData& component,
               const Json& entry) {
    const std::string& className = entry["Class"].AsString();
    // The rule runs one way: a support class needs the mark, but a marked component may have any
    // class.
    reader.Require(component.SupportComponent || !IsSupportClass(className), component.Name,
                   "must be a SupportComponent");
    if (className == "FighterBayComponent") {
        const int weaponID = entry["WeaponToEquip"].AsInt();
        const ShipComponentData* weapon = catalogue.FindComponent(weaponID);
        // An unknown id and a component of another field type give the same report.
        reader.Require(weapon && weapon->FieldType == FieldType::Weapon, component.Name,
                       "its template arms the fighters with {}, which is no weapon", weaponID);
    }
}

} // namespace

void CheckComponentTemplates(ContentReader& reader, const GameContent& content) {
    const std::string folder = "templates/components/";
    const Json projectiles = ReadTemplates(reader, "templates/projectiles.json");
    Json templates = Json::Object();
    for (const std::string& file : Base::Files::List(reader.Folder() + "/" + folder, ".json")) {
        templates.Merge(ReadTemplates(reader, folder + file));
    }

    reader.Concerning(CatalogueFile::Components);
    for (const ShipComponentData& component : content.ShipComponents) {
        const Json* entry = templates.Find(component.ComponentPrefab);
        // The three checks dereference the entry, so they run only when Require has confirmed it.
        if (reader.Require(entry, component.Name, "there is no template named {}", component.ComponentPrefab)) {
            CheckDamage(reader, component, *entry);
            CheckReach(reader, content, component, *entry, projectiles);
            CheckRole(reader, content, component, *entry);
        }
    }
}

} // namespace Quorvex
