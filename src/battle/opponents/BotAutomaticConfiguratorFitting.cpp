/*
 * Decides which component goes into which slot, by three routes. `GetBot` weighs the families by
 * random or counter figures, `GetMissionBot` shares the slots at random, and `AutoEquip` shares
 * them evenly and climbs level by level within power and mass. All three sort the slots by kind,
 * group components by category with the highest level in front, and write component ids into the
 * ship's fields. The order of the random draws is part of the result.
 */
#include "battle/opponents/BotAutomaticConfigurator.h"

#include "base/Guid.h"
#include "base/NumberFormat.h"
#include "base/QuietError.h"
#include "battle/opponents/ExchangeSort.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/records/PlayerData.h"
#include "engine/scene/World.h"

#include <array>
#include <map>

namespace Quorvex {
namespace {

using Configurator = BotAutomaticConfigurator;
using ComponentList = Configurator::ComponentList;
using FieldList = Configurator::FieldList;
/// By category id, each list in level order.
using Candidates = std::map<int, ComponentList>;

/// The weapons and the defences each come in three consecutive categories, among which their slots are shared.
constexpr int Families = 3;
using Shares = std::array<int, Families>;
using Weights = std::array<float, Families>;

constexpr int MaxPasses = 100;

/// A ship's slots by what they get. Slots of the kind `DefenceSlot` get nothing.
struct Slots {
    // Goes by field order: with a `ReactorCount` of 2 and five utility slots, the first two become
    // reactors and the other three defences. The pointers lead into `ship.Fields`, so the ship
    // must outlive this object and its fields must not be resized.
    explicit Slots(ShipData& ship) {
        for (ShipData::ShipFieldData& field : ship.Fields) {
            if (field.FieldTypes == FieldType::Weapon) {
                Weapons.push_back(&field);
            } else if (field.FieldTypes == FieldType::Engines) {
                Engines.push_back(&field);
            } else if (field.FieldTypes == FieldType::Utility) {
                (std::ssize(Reactors) < ship.ReactorCount() ? Reactors : Defences).push_back(&field);
            }
        }
    }

    std::vector<ShipData::ShipFieldData*> Weapons;
    std::vector<ShipData::ShipFieldData*> Reactors;
    std::vector<ShipData::ShipFieldData*> Defences;
    std::vector<ShipData::ShipFieldData*> Engines;
};

ComponentList LookUp(std::span<const int> ids) {
    ComponentList components;
    for (const int id : ids) {
        if (const ShipComponentData* component = GameDataManager::Instance->FindComponent(id)) {
            components.push_back(component);
        }
    }
    return components;
}

// Only categories that occur get an entry. Sorting here is what lets `Best` take the front and
// `AutoEquip` count levels from the back.
Candidates GroupByCategory(const ComponentList& components) {
    Candidates candidates;
    for (const ShipComponentData* component : components) {
        candidates[component->CateogyID].push_back(component);
    }
    for (auto& [category, list] : candidates) {
        Configurator::SortList(list);
    }
    return candidates;
}

const ShipComponentData* Best(const Candidates& candidates, int category) {
    const auto found = candidates.find(category);
    return found == candidates.end() || found->second.empty() ? nullptr : found->second.front();
}

// Writes `EmptySlot` for a null component instead of skipping, so nothing that the copied hull
// carried in these slots survives.
void Fill(FieldList fields, const ShipComponentData* component) {
    for (ShipData::ShipFieldData* field : fields) {
        field->AssignedComponentDataIntegerID = component ? component->ID : EmptySlot;
    }
}

// The families take consecutive runs: shares of 2, 1 and 1 give slots 0 and 1 to the first, 2 to
// the second and 3 to the third. The shares must not add up to more than there are slots.
void FillShares(FieldList fields, const Shares& shares, const Candidates& candidates, int firstCategory) {
    for (int family = 0; family < Families; ++family) {
        Fill(fields.first(shares[family]), Best(candidates, firstCategory + family));
        fields = fields.subspan(shares[family]);
    }
}

void FillBot(const Slots& slots, const Candidates& candidates, const Shares& weapons, const Shares& defences) {
    Fill(slots.Reactors, Best(candidates, ComponentCategory::Reactors));
    Fill(slots.Engines, Best(candidates, ComponentCategory::Engines));
    FillShares(slots.Weapons, weapons, candidates, ComponentCategory::Ballistic);
    FillShares(slots.Defences, defences, candidates, ComponentCategory::Armor);
}

/// Three weights that add up to 1, or are all 0. The draws are made in counter mode too.
Weights DrawWeights(bool counter, const Weights& counterWeights) {
    Weights weights{Engine::Random().Value(), Engine::Random().Value(), Engine::Random().Value()};
    if (counter) {
        weights = counterWeights;
    }
    // Counter figures of 30, 10 and 0 become 0.75, 0.25 and 0. If all three are 0, the test below
    // avoids a division by zero.
    const float sum = weights[0] + weights[1] + weights[2];
    for (float& weight : weights) {
        weight = sum > 0 ? weight / sum : 0;
    }
    return weights;
}

enum class Division {
    ByWeight,
    /// The heaviest and the lightest family change shares.
    Inverted,
    AllToLightest,
};

Shares Divide(FieldList fields, const Weights& weights, Division division) {
    struct Rank {
        int Family = 0;
        float Weight = 0;
    };
    std::array<Rank, Families> ranks{{{0, weights[0]}, {1, weights[1]}, {2, weights[2]}}};
    ExchangeSortDescending(ranks, &Rank::Weight);
    if (division != Division::ByWeight) {
        std::swap(ranks.front().Family, ranks.back().Family);
    }

    Shares shares{};
    int left = static_cast<int>(fields.size());
    if (division == Division::AllToLightest) {
        shares[ranks.front().Family] = left;
        return shares;
    }
    for (const Rank& rank : std::span(ranks).first(Families - 1)) {
        const int wanted = Base::RoundHalfToEven(rank.Weight * static_cast<float>(fields.size()));
        // Rounding can ask for more than is left: weights of 0.5, 0.5 and 0 on three slots want 2
        // and 2, and the clamp cuts the second to 1.
        shares[rank.Family] = std::clamp(wanted, 0, left);
        left -= shares[rank.Family];
    }
    // Taking the remainder makes the shares add up to the number of slots exactly, as `FillShares`
    // needs.
    shares[ranks.back().Family] = left;
    return shares;
}

// The families are asked in random order, so none is favoured by its place. With six slots, a
// first draw of 4 leaves the second 0 to 2, and the third takes what remains without a draw.
Shares DivideAtRandom(FieldList fields) {
    std::vector<int> families{0, 1, 2};
    Shares shares{};
    int left = static_cast<int>(fields.size());
    while (!families.empty()) {
        const int family = Engine::Random().Pick(families);
        std::erase(families, family);
        shares[family] = families.empty() ? left : Engine::Random().Range(0, left + 1);
        left -= shares[family];
    }
    return shares;
}

// Leftover slots go to the later families: four slots split into 1, 1 and 2, five into 1, 2 and 2.
Shares DivideEvenly(FieldList fields) {
    const int count = static_cast<int>(fields.size());
    const int first = count / Families;
    const int second = (count - first) / 2;
    return {first, second, count - first - second};
}

/// Empty while there are no names.
std::string DrawShipName() {
    const std::vector<std::string>& names = GameDataManager::Instance->ShipNames;
    return names.empty() ? std::string() : Engine::Random().Pick(names);
}

std::shared_ptr<PlayerShipData> MakeBuild(const ShipData& ship, const std::string& name) {
    auto build = std::make_shared<PlayerShipData>();
    build->UniqueID = Base::NewGuid();
    build->Name = name.empty() ? ship.Name : name;
    build->TemplateID = ship.TemplateID;
    build->ShipLevel = ship.ShipLevel;
    build->MovementTactic = ship.MovementTactic;
    build->AssignedComponentIntegerIDs = ship.ComponentIDs();
    return build;
}

// A component of the reactor category counts only with the tag; otherwise an untagged one of a
// higher level could become the power source in `AutoEquip`.
bool IsLeftOutOfAutoEquip(const ShipComponentData* component) {
    return component->SupportComponent ||
           (component->CateogyID == ComponentCategory::Reactors && !component->ContainsTag(Tags::Rector));
}

float StatOf(const ShipComponentData* component, Stats stat) {
    return component ? component->GetStat(stat) : 0;
}

} // namespace

// Below the top, equal levels can change order: 1a, 1b and 2 come out as 2, 1b, 1a. `AutoEquip`
// reads from the back and so meets 1a first.
ComponentList& Configurator::SortList(ComponentList& components) {
    ExchangeSortDescending(components, &ShipComponentData::Level);
    return components;
}

std::shared_ptr<PlayerShipData> Configurator::GetPlayerBot(const ShipData& playerShip, BotStrength botStrength,
                                                           bool counter, const CounterData& counterData,
                                                           std::span<const int> unlockedResearch) {
    const std::string name = DrawShipName();
    return MakeBuild(*GetBot(playerShip, botStrength, counter, counterData, unlockedResearch), name);
}

// In counter mode a strong bot puts all weapons into the family that the player's fleet resists
// least. A weak one, in either mode, inverts its defence shares and loses ship levels; a medium
// one does neither.
std::shared_ptr<ShipData> Configurator::GetBot(const ShipData& playerShip, BotStrength botStrength, bool counter,
                                               const CounterData& counterData, std::span<const int> unlockedResearch) {
    const bool strong = botStrength == BotStrength::Strong;
    const bool weak = !strong && botStrength != BotStrength::Med;
    const ShipData* hull = GameDataManager::Instance->FindTemplate(playerShip.TemplateID);
    auto ship = (hull ? *hull : playerShip).GetCopy();
    constexpr int MostLevelsLost = 3;
    const int levelsLost = weak ? Engine::Random().Range(1, MostLevelsLost + 1) : 0;
    ship->ShipLevel = std::max(0, playerShip.ShipLevel - levelsLost);

    // Each weapon family is weighed by the defence that stops it, and each defence by the damage that it stops.
    const Weights defended =
        DrawWeights(counter, {counterData.armorData, counterData.shieldsData, counterData.pointDefenceData});
    const Weights threatened =
        DrawWeights(counter, {counterData.ballisticsData, counterData.energyData, counterData.missileData});
    const Slots slots(*ship);
    FillBot(slots, GroupByCategory(LookUp(unlockedResearch)),
            Divide(slots.Weapons, defended, strong ? Division::AllToLightest : Division::ByWeight),
            Divide(slots.Defences, threatened, weak ? Division::Inverted : Division::ByWeight));
    return ship;
}

std::shared_ptr<PlayerShipData> Configurator::GetMissionBot(const ShipData& shipTemplate, BotStrength, int botLevel,
                                                            Vector2Int shipUpgradeLvl, const Catalogue& catalogue) {
    const auto ship = shipTemplate.GetCopy();
    ship->ShipLevel = Engine::Random().Range(shipUpgradeLvl.x, shipUpgradeLvl.y + 1);
    ComponentList usable;
    for (const ShipComponentData& component : catalogue.ShipComponents) {
        if (component.UseableByBots && component.Level <= botLevel) {
            usable.push_back(&component);
        }
    }
    const Slots slots(*ship);
    // Both are drawn before the call to fix their order; as arguments of `FillBot` they could be
    // evaluated in either order.
    const Shares weapons = DivideAtRandom(slots.Weapons);
    const Shares defences = DivideAtRandom(slots.Defences);
    FillBot(slots, GroupByCategory(usable), weapons, defences);
    return MakeBuild(*ship, DrawShipName());
}

void Configurator::AutoEquip(ShipData& shipData, const PlayerData& player) {
    // The totals below start from the reactors alone, so all other slots have to start empty.
    for (ShipData::ShipFieldData& field : shipData.Fields) {
        field.AssignedComponentDataIntegerID = EmptySlot;
    }
    ComponentList researched = LookUp(player.UnlockedResearchID);
    std::erase_if(researched, IsLeftOutOfAutoEquip);
    Candidates candidates = GroupByCategory(researched);

    const Slots slots(shipData);
    const ShipComponentData* reactor = Best(candidates, ComponentCategory::Reactors);
    // Reactors go in first, at their best level, and stay, because their output is the power limit
    // for everything else.
    Fill(slots.Reactors, reactor);
    const auto reactors = static_cast<float>(slots.Reactors.size());
    const float slotMass = PersistentData::Instance->DataHolder.GetUpgradeStats(shipData.ShipLevel).SlotMass;
    // Every slot adds to the mass limit, even reactor slots and those that get nothing: ten slots
    // at 5 allow 50.
    const float availableMass = slotMass * static_cast<float>(shipData.Fields.size());
    const float availablePower = reactors * StatOf(reactor, Stats::Power);
    float usedMass = reactors * StatOf(reactor, Stats::MassUsage);
    float usedPower = 0;

    // The first pass fits each category's lowest level, and each further pass the next.
    for (int pass = 0; pass < MaxPasses; ++pass) {
        // Stays true when every list has run out of levels, which ends the climb.
        bool stop = true;
        const auto upgrade = [&](FieldList fields, std::span<const int> shares, int category) {
            int cursor = 0;
            for (const int share : shares) {
                // `[]` adds an empty list for a missing category. In a list of three, pass 0 takes
                // index 2, the lowest level, pass 2 takes index 0, and pass 3 gives -1, which
                // leaves the slots as they are.
                const ComponentList& list = candidates[category++];
                InitializeField(fields, usedPower, usedMass, availablePower, availableMass, cursor, list, share,
                                static_cast<int>(list.size()) - 1 - pass, stop);
            }
        };
        upgrade(slots.Weapons, DivideEvenly(slots.Weapons), ComponentCategory::Ballistic);
        upgrade(slots.Defences, DivideEvenly(slots.Defences), ComponentCategory::Armor);
        upgrade(slots.Engines, std::array{static_cast<int>(slots.Engines.size())}, ComponentCategory::Engines);
        if (pass == MaxPasses - 1) {
            Base::Log::QuietError("Count to much");
        } else if (stop) {
            break;
        }
    }
}

void Configurator::InitializeField(FieldList fields, float& usedPower, float& usedMass, float availablePower,
                                   float availableMass, int& cursor, const ComponentList& components, int count,
                                   int index, bool& stop) {
    // The cursor still moves past the share, so components placed in earlier passes stay and the
    // next family does not start on these slots.
    if (index < 0) {
        cursor += count;
        return;
    }
    const ShipComponentData& candidate = *components[index];
    stop = false;
    for (const int end = cursor + count; cursor < end; ++cursor) {
        // An upgrade pays only the difference: with 90 mass used, replacing a component of 15 by
        // one of 20 gives 95.
        const ShipComponentData* current = fields[cursor]->AssignedComponentData();
        const float mass = usedMass + candidate.GetStat(Stats::MassUsage) - StatOf(current, Stats::MassUsage);
        const float power = usedPower + candidate.GetStat(Stats::PowerUsage) - StatOf(current, Stats::PowerUsage);
        // Reaching a limit exactly still fits. On refusal nothing has been written yet, so the
        // slot keeps its component and the totals still match the fit.
        if (mass > availableMass || power > availablePower) {
            stop = true;
            return;
        }
        fields[cursor]->AssignedComponentDataIntegerID = candidate.ID;
        usedMass = mass;
        usedPower = power;
    }
}

} // namespace Quorvex
