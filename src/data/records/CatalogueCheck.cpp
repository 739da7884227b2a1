/*
 * Checks a catalogue against the rules that the game builds on, and reports each broken one
 * through the ContentReader. A failed rule seldom stops the run, so one pass can list many faults;
 * Require returns its verdict for the places where later lines depend on it. Rules, components,
 * hulls and tables are judged on their own first. Only if all of them hold are ships fitted by way
 * of trial, because that step follows pointers which the earlier checks vouch for.
 */
#include "data/records/CatalogueCheck.h"

#include "data/records/Catalogue.h"
#include "data/records/ContentReader.h"

#include <map>
#include <set>

namespace Quorvex {
namespace {

constexpr int LargestSizeClass = 5;
/// Replay tracks are keyed by slot + 100 x ship.
constexpr int SlotLimit = 100;

// Relies on the order of the category ids: everything from Ballistic to Engines counts. Other
// categories skip the slot and root rules in CheckCategories.
bool IsFittedAutomatically(int categoryID) {
    return categoryID >= ComponentCategory::Ballistic && categoryID <= ComponentCategory::Engines;
}

// Holds only for the ids that IsFittedAutomatically accepts. Every id up to Missile is a weapon,
// so a new weapon category must be numbered no higher than that.
FieldType SlotKindOf(int categoryID) {
    if (categoryID <= ComponentCategory::Missile) {
        return FieldType::Weapon;
    }
    return categoryID == ComponentCategory::Engines ? FieldType::Engines : FieldType::Utility;
}

int CountSlots(const ShipData& hull, FieldType kind) {
    return static_cast<int>(std::ranges::count(hull.Fields, kind, &ShipData::ShipFieldData::FieldTypes));
}

void CheckRules(const Catalogue& catalogue, ContentReader& content) {
    content.Concerning(CatalogueFile::Rules);
    content.Require(catalogue.FleetGridWidth > 0 && catalogue.FleetGridHeight > 0, "FleetGridWidth",
                    "the grid needs at least one cell");
    content.Require(catalogue.ShipSpeedFactor > 0, "ShipSpeedFactor", "must be above 0");

    std::set<RangeTactic> tactics;
    float nearEdge = 0;
    for (const ShipRangeTactics& range : catalogue.RangeValues) {
        // Starting from 0, the first distance must be above 0 and each later one above the row
        // before: 10, 25, 25 fails at the third. The tactic is inserted before its distance is
        // compared, so a row with a bad distance is not reported as a missing tactic as well.
        content.Require(tactics.insert(range.RangeTactic).second && range.Value > nearEdge,
                        Base::EnumName(range.RangeTactic), "each tactic is listed once, by rising distance");
        nearEdge = range.Value;
    }
    // Comparing sizes is enough, since the set holds each tactic once.
    content.Require(tactics.size() == NamesOf(RangeTactic{}).size(), "RangeValues", "must list every tactic");
    for (const Base::EnumEntry& stat : NamesOf(Stats{})) {
        // GetStatInfos dereferences the row of a stat without a test, so a gap here would fail in
        // the running game.
        content.Require(catalogue.FindStatData(static_cast<Stats>(stat.Value)), stat.Name, "is missing in StatDatas");
    }
}

void CheckComponent(const ShipComponentData& component, ContentReader& content) {
    const std::string& name = component.Name;
    content.Require(!component.ComponentPrefab.empty() && !component.Icon.empty() && !component.Description.empty(),
                    name, "needs a ComponentPrefab, an Icon and a Description");
    for (const StatValue& stat : component.StatValues) {
        // A stat that a component does not have is left out of the list, not written as 0.
        content.Require(stat.Value > 0, name, "{} must be above 0", Base::EnumName(stat.Stat));
    }
    content.Require(!component.SupportComponent || !component.UseableByBots, name,
                    "a SupportComponent cannot be UseableByBots");
    if (component.FieldType == FieldType::Weapon) {
        content.Require(component.GetStat(Stats::Range) > 0, name, "a weapon needs a Range");
    }
    if (component.CateogyID == ComponentCategory::Reactors) {
        content.Require(component.ContainsTag(Tags::Rector) && component.GetStat(Stats::Power) > 0, name,
                        "a reactor needs the tag Rector and Power");
        // Together with the rule that listed stats are above 0, this means a reactor must not list
        // PowerUsage at all.
        content.Require(component.GetStat(Stats::PowerUsage) == 0, name, "a reactor draws no power");
    }
}

/// Any other shape than a chain whose forks rejoin at once lets a challenger sell research for more than it cost.
void CheckPlaceInTree(const ShipComponentData& component, const ResearchCateroryData& category,
                      ContentReader& content) {
    const std::string& name = component.Name;
    // The root has no predecessor to compare with, so the rules below do not apply to it.
    if (component.ID == category.FirstObjectID) {
        content.Require(component.Level == 1, name, "the first of a category must be of Level 1");
        return;
    }
    // The early return protects the call to front() below, which needs at least one entry in
    // Requires.
    if (!content.Require(component.Level > 1 && !component.Requires.empty(), name,
                         "no component of its category leads to Level {}", component.Level)) {
        return;
    }
    // Siblings in a fork share their predecessor, so the first one tells enough. If A unlocks B
    // and C, then B and C must each unlock exactly one component; a second one would be a fork
    // within a fork, and none would be a dead end.
    const bool inFork = component.Requires.front()->Unlocks.size() > 1;
    content.Require(!inFork || component.Unlocks.size() == 1, name, "a fork must rejoin in the next level");
    for (const ShipComponentData* required : component.Requires) {
        // Tiers must rise strictly along the chain: after a component of Tier 3, the next needs at
        // least 4.
        content.Require(component.Tier > required->Tier, name, "its Tier must be above that of {}", required->Name);
    }
}

void CheckCategories(const Catalogue& catalogue, ContentReader& content) {
    std::set<int> ids;
    for (const ResearchCateroryData& category : catalogue.ResearchCaterories) {
        content.Require(ids.insert(category.ID).second, category.Name, "the ID {} is taken", category.ID);
        const ShipComponentData* root = catalogue.FindComponent(category.FirstObjectID);
        // Require stands first so that a missing root is reported for every category, also for
        // those that the rest of the loop passes over.
        if (!content.Require(root, category.Name, "has no components") || !IsFittedAutomatically(category.ID)) {
            continue;
        }
        content.Require(category.FieldType == SlotKindOf(category.ID), category.Name, "must fit {} slots",
                        Base::EnumName(SlotKindOf(category.ID)));
        // The list cannot be empty here, because the root was found in it; that makes the
        // dereference of min_element valid.
        const int lowestTier = std::ranges::min_element(catalogue.ShipComponents, {}, &ShipComponentData::Tier)->Tier;
        content.Require(root->UseableByBots && root->Tier == lowestTier, root->Name,
                        "a root must be UseableByBots and of the lowest Tier");
    }
    // The loop above sees only categories that exist. This one finds the gaps, using the ids
    // collected there.
    for (int id = ComponentCategory::Ballistic; id <= ComponentCategory::Engines; ++id) {
        content.Require(ids.contains(id), "", "category {} is missing", id);
    }
}

void CheckComponents(const Catalogue& catalogue, ContentReader& content) {
    content.Concerning(CatalogueFile::Components);
    CheckCategories(catalogue, content);
    std::set<int> ids;
    std::set<std::string_view> names;
    for (const ShipComponentData& component : catalogue.ShipComponents) {
        // Ids start at 1 because AssignedComponentData treats 0 and below as an empty slot.
        content.Require(component.ID >= 1 && ids.insert(component.ID).second, component.Name,
                        "the ID {} is taken or below 1", component.ID);
        // Names must be unique as well: ComponentIDOf converts old saves by name and would find
        // only the first of two. The set holds views into the catalogue, which must not change
        // meanwhile.
        content.Require(!component.Name.empty() && names.insert(component.Name).second, component.Name,
                        "the Name of {} is taken or empty", component.ID);
        CheckComponent(component, content);
        CheckPlaceInTree(component, *catalogue.FindCategory(component.CateogyID), content);
    }
}

/// What every hull needs, the fighter's too.
void CheckBody(const Catalogue& catalogue, const ShipData& hull, ContentReader& content) {
    const std::string& name = hull.TemplateID;
    // CheckFits reads ShipHealth from this row without testing for null.
    content.Require(catalogue.Tables.FindTemplateStats(name), name, "has no row in TemplateShipStats");
    content.Require(hull.SizeClass >= 1 && hull.SizeClass <= LargestSizeClass, name, "SizeClass must be from 1 to {}",
                    LargestSizeClass);
    content.Require(!hull.Model.empty() && glm::all(glm::greaterThan(hull.ModelBounds, Vector3(0))), name,
                    "needs a Model and ModelBounds");
    // In the key, slot 100 of ship 1 would give 200, which is also slot 0 of ship 2.
    content.Require(std::ssize(hull.Fields) < SlotLimit, name, "must have fewer than {} slots", SlotLimit);
}

void CheckSlots(const ShipData& hull, ContentReader& content) {
    const std::string& name = hull.TemplateID;
    // Reactors go into Utility slots, as CostliestRootFit places them.
    content.Require(CountSlots(hull, FieldType::Utility) >= hull.ReactorCount(), name,
                    "needs {} Utility slots for its reactors", hull.ReactorCount());
    content.Require(CountSlots(hull, FieldType::Engines) > 0, name, "needs an Engines slot");
    const auto overlayOf = [&](std::size_t slot) {
        return (hull.Fields[slot].LocalPosition + hull.Fields[slot].UI_FieldOffset) * hull.ModelScale;
    };
    for (std::size_t slot = 0; slot < hull.Fields.size(); ++slot) {
        // Stopping below `slot` visits each pair once and never compares a slot with itself.
        for (std::size_t other = 0; other < slot; ++other) {
            const Vector3 gap = glm::abs(overlayOf(slot) - overlayOf(other));
            // The overlays are treated as squares seen from above, so height is ignored and one
            // wide enough axis will do. With a UIFieldSize of 2, gaps of 0.5 and 2 pass, while 1.5
            // and 1.5 overlap.
            content.Require(std::max(gap.x, gap.z) >= hull.UIFieldSize, name, "slots {} and {} overlap in the editor",
                            other, slot);
        }
    }
}

/// The hull filled with a reactor, and elsewhere with the root components that have the most of `cost`.
std::vector<int> CostliestRootFit(const Catalogue& catalogue, const ShipData& hull, int reactorID, Stats cost) {
    std::map<FieldType, const ShipComponentData*> costliest;
    for (const ResearchCateroryData& category : catalogue.ResearchCaterories) {
        const ShipComponentData* root = catalogue.FindComponent(category.FirstObjectID);
        // The first access to a kind creates a null entry, which the test below takes as having no
        // rival yet. On equal cost the earlier category stays.
        const ShipComponentData*& rival = costliest[category.FieldType];
        if (category.ID != ComponentCategory::Reactors && (!rival || root->GetStat(cost) > rival->GetStat(cost))) {
            rival = root;
        }
    }
    std::vector<int> ids;
    int reactorsLeft = hull.ReactorCount();
    for (const ShipData::ShipFieldData& slot : hull.Fields) {
        const ShipComponentData* filler = costliest[slot.FieldTypes];
        // The count goes down only at Utility slots, as the left side is tested first. With one
        // reactor and the slots Weapon, Utility, Utility, the second slot gets the reactor and the
        // third the costliest Utility root.
        if (slot.FieldTypes == FieldType::Utility && reactorsLeft-- > 0) {
            ids.push_back(reactorID);
        } else {
            // A kind of slot that no category fits has a null filler and stays empty.
            ids.push_back(filler ? filler->ID : EmptySlot);
        }
    }
    return ids;
}

void CheckFits(const Catalogue& catalogue, const ShipData& hull, ContentReader& content) {
    const DataHolder& tables = catalogue.Tables;
    const std::string& name = hull.TemplateID;
    const int rootReactor = catalogue.FindCategory(ComponentCategory::Reactors)->FirstObjectID;
    // Two worst cases are tried at ship level 0: the roots that draw the most power, and the roots
    // that weigh the most.
    for (const Stats cost : {Stats::PowerUsage, Stats::MassUsage}) {
        content.Require(catalogue.IsFitValid(CostliestRootFit(catalogue, hull, rootReactor, cost), 0, tables), name,
                        "a full fit of root components has too much {}", Base::EnumName(cost));
    }

    const auto reactors = static_cast<float>(hull.ReactorCount());
    const float massLimit = tables.GetUpgradeStats(0).SlotMass * static_cast<float>(hull.Fields.size());
    const auto engines = static_cast<float>(CountSlots(hull, FieldType::Engines));
    for (const ShipComponentData& component : catalogue.ShipComponents) {
        if (component.CateogyID == ComponentCategory::Reactors && !component.SupportComponent) {
            // Supposes the same reactor in all the hull's reactor places. They may weigh exactly
            // the limit, but must leave some health: two that each take 50 are too much for a hull
            // with 100.
            content.Require(reactors * component.GetStat(Stats::MassUsage) <= massLimit &&
                                reactors * component.GetStat(Stats::HealthReduce) <
                                    tables.FindTemplateStats(name)->ShipHealth,
                            name, "cannot bear {} of {}", reactors, component.Name);
        } else if (component.FieldType == FieldType::Engines) {
            constexpr float HighestEvasionChance = 0.6f;
            // Keeps total Evasion at or below 0.6 of the mass limit, multiplied out to avoid a
            // division. With two engine slots and a limit of 100, an engine may have an Evasion of
            // up to 30.
            content.Require(engines * component.GetStat(Stats::Evasion) <= HighestEvasionChance * massLimit, name,
                            "would evade nearly every shot with {}", component.Name);
        }
    }
}

void CheckHulls(const Catalogue& catalogue, ContentReader& content) {
    content.Concerning(CatalogueFile::Hulls);
    std::set<int> ids;
    // Starting with the fighter's TemplateID keeps any hull from taking it.
    std::set<std::string_view> keys{catalogue.Fighter.Data.TemplateID};
    for (const auto& [hull] : catalogue.ShipTemplates) {
        const std::string& name = hull.TemplateID;
        content.Require(ids.insert(hull.ID).second, name, "the ID {} is taken", hull.ID);
        content.Require(!name.empty() && keys.insert(name).second, name, "the TemplateID is taken or empty");
        content.Require(hull.Width >= 1 && hull.Width <= catalogue.FleetGridWidth && hull.Height >= 1 &&
                            hull.Height <= catalogue.FleetGridHeight,
                        name, "its footprint does not fit the grid");
        CheckBody(catalogue, hull, content);
        CheckSlots(hull, content);
    }

    const ShipData& fighter = catalogue.Fighter.Data;
    // The fighter gets only the body rules: it needs no reactor or engine slots and no place on
    // the fleet grid.
    CheckBody(catalogue, fighter, content);
    // The test for empty must come first, since front() needs an element.
    content.Require(!fighter.Fields.empty() && fighter.Fields.front().FieldTypes == FieldType::Weapon,
                    fighter.TemplateID, "its first slot must take a weapon");

    const ShipData* starter = catalogue.FindTemplateByID(Catalogue::StarterHullID);
    if (content.Require(starter, "", "the starter hull, ID {}, is missing", Catalogue::StarterHullID)) {
        content.Require(starter->Width == 1 && starter->Height % 2 == 1, starter->TemplateID,
                        "the starter hull must be 1 cell wide and an odd number long");
    }
}

} // namespace

void CheckCatalogue(const Catalogue& catalogue, ContentReader& content) {
    CheckRules(catalogue, content);
    CheckComponents(catalogue, content);
    CheckHulls(catalogue, content);
    CheckTables(catalogue, content);
    // Fitting ships takes all of the above for granted.
    if (content.Ok()) {
        // CheckTables left the reader at the tables file, so it is set back for the reports on
        // hulls. By now each hull has its stats row and each category its root, which CheckFits
        // and CostliestRootFit dereference.
        content.Concerning(CatalogueFile::Hulls);
        for (const auto& [hull] : catalogue.ShipTemplates) {
            CheckFits(catalogue, hull, content);
        }
    }
}

} // namespace Quorvex
