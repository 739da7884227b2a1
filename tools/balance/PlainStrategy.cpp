#include "tools/balance/PlainStrategy.h"

#include "battle/opponents/BotAutomaticConfigurator.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/records/AllPlayerData.h"

#include <set>

namespace Quorvex::Balance::PlainStrategy {
namespace {

using Build = std::shared_ptr<PlayerShipData>;
using Builds = std::vector<Build>;

const DataHolder& Tables() {
    return PersistentData::Instance->DataHolder;
}

PlayerData& Player() {
    return PersistentData::Instance->AllPlayerData->PlayerData;
}

PlayerDataPublic& Profile() {
    return *PersistentData::Instance->AllPlayerData->PlayerDataPublic;
}

int PointLimit() {
    return Tables().GetCommandPoints(Profile().Level - 1);
}

int PointsOf(const Builds& ships) {
    int points = 0;
    for (const Build& ship : ships) {
        points += ship->CommandPoints();
    }
    return points;
}

int AutoEquipPrice(int commandPoints) {
    return commandPoints / CommandPointsPerSlot * Tables().AutoEquipSlotPrice;
}

/// Keeps back what it costs to auto-equip a full fleet.
bool TryPay(int price) {
    return Player().Coins - price >= AutoEquipPrice(PointLimit()) &&
           Player().TrySpendCurrency(CurrencyType::Coins, price);
}

/// The command points that the ships fill, those of larger hulls counting for a little more.
int WorthOf(const Builds& ships) {
    constexpr int BaseWeight = 20;
    int worth = 0;
    for (const Build& ship : ships) {
        worth +=
            ship->CommandPoints() * (BaseWeight + GameDataManager::Instance->FindTemplate(ship->TemplateID)->SizeClass);
    }
    return worth;
}

/// The choice of ships of the greatest worth within the limit; of equal ones, the one with the older ships.
Builds FullestFleet(const Builds& ships) {
    std::map<int, Builds> byPoints{{0, {}}};
    Builds best;
    for (const Build& ship : ships) {
        for (auto [points, fleet] : std::map(byPoints)) {
            fleet.push_back(ship);
            const int filled = points + ship->CommandPoints();
            if (filled > PointLimit() || WorthOf(fleet) <= WorthOf(byPoints[filled])) {
                continue;
            }
            byPoints[filled] = fleet;
            if (WorthOf(fleet) > WorthOf(best)) {
                best = fleet;
            }
        }
    }
    return best;
}

Build NewBuild(const ShipData& hull) {
    return std::make_shared<PlayerShipData>(*hull.GetCopy());
}

const ShipComponentData* CheapestResearch() {
    const ShipComponentData* cheapest = nullptr;
    for (const ShipComponentData& component : GameDataManager::Instance->ShipComponents) {
        if (!Player().HasResearch(component.ID) && component.IsResearchUnlocked() &&
            (cheapest == nullptr || component.GetPrice() < cheapest->GetPrice())) {
            cheapest = &component;
        }
    }
    return cheapest;
}

bool ResearchCheapest() {
    const ShipComponentData* cheapest = CheapestResearch();
    if (cheapest == nullptr || !TryPay(cheapest->GetPrice())) {
        return false;
    }
    cheapest->OnBuy();
    return true;
}

Slot* SlotOf(std::string_view shipID) {
    const auto slot = std::ranges::find(Player().ShipSlots, shipID, &Slot::AssignedID);
    return slot == Player().ShipSlots.end() ? nullptr : &*slot;
}

void Berth(Build ship) {
    SlotOf("")->AssignedID = ship->UniqueID;
    Profile().PlayerShips.push_back(std::move(ship));
}

int HullPrice(const PlayerShipData& ship) {
    return Tables().FindTemplateStats(ship.TemplateID)->CoinPrice;
}

/// The first owned ship outside `fleet`.
Builds::iterator IdleShip(const Builds& fleet) {
    Builds& owned = Profile().PlayerShips;
    return std::ranges::find_if(owned, [&](const Build& old) { return !std::ranges::count(fleet, old); });
}

/// The ship's price, with that of a new slot if none is free. With every slot bought, a ship outside `fleet` is sold
/// for it; none when there is no such ship.
std::optional<int> PriceOf(const PlayerShipData& ship, const Builds& fleet) {
    const std::size_t slots = Player().ShipSlots.size();
    if (SlotOf("") != nullptr) {
        return HullPrice(ship);
    }
    if (slots < Tables().ShipSlotPrices.size()) {
        return HullPrice(ship) + Tables().ShipSlotPrices[slots];
    }
    const auto idle = IdleShip(fleet);
    if (idle == Profile().PlayerShips.end()) {
        return std::nullopt;
    }
    return HullPrice(ship) - HullPrice(**idle);
}

/// Pays for the ship and, if no slot is free, for a new one. With every slot bought, a ship outside `fleet` is sold.
bool TryBuy(const Build& ship, const Builds& fleet) {
    const std::optional<int> price = PriceOf(*ship, fleet);
    if (!price || !TryPay(*price)) {
        return false;
    }
    if (SlotOf("") == nullptr) {
        if (Player().ShipSlots.size() < Tables().ShipSlotPrices.size()) {
            Player().ShipSlots.emplace_back();
        } else {
            const auto idle = IdleShip(fleet);
            SlotOf((*idle)->UniqueID)->AssignedID.clear();
            Profile().PlayerShips.erase(idle);
        }
    }
    Berth(ship);
    return true;
}

struct Purchase {
    Build Ship;
    /// The fleet that it would join.
    Builds Fleet;
};

/// The hulls of the player's level that would add to the fleet's worth, newest first.
std::vector<Purchase> WantedHulls() {
    const int worth = WorthOf(FullestFleet(Profile().PlayerShips));
    const auto& hulls = GameDataManager::Instance->ShipTemplates;
    std::vector<Purchase> wanted;
    for (auto hull = hulls.rbegin(); hull != hulls.rend(); ++hull) {
        if (hull->Data.TemplateStats()->LevelUnlock > Profile().Level) {
            continue;
        }
        Builds ships = Profile().PlayerShips;
        ships.push_back(NewBuild(hull->Data));
        if (Builds fleet = FullestFleet(ships); WorthOf(fleet) > worth) {
            wanted.push_back({.Ship = ships.back(), .Fleet = std::move(fleet)});
        }
    }
    return wanted;
}

/// The newest affordable hull that would add to the fleet's worth.
bool BuyHull() {
    return std::ranges::any_of(WantedHulls(),
                               [](const Purchase& purchase) { return TryBuy(purchase.Ship, purchase.Fleet); });
}

/// The ship of the fleet with the fewest upgrades.
Build LeastUpgraded() {
    return std::ranges::min(FullestFleet(Profile().PlayerShips), {}, &PlayerShipData::ShipLevel);
}

bool UpgradeCheapest() {
    const Build ship = LeastUpgraded();
    const int next = ship->ShipLevel + 1;
    if (!Tables().HasShipLevel(next) || !TryPay(Tables().GetUpgradeStats(next).CoinPrice)) {
        return false;
    }
    ship->ShipLevel = next;
    return true;
}

/// The ships that have been fitted once, for the player who never refits.
std::set<std::string>& FittedOnce() {
    static std::set<std::string> ids;
    return ids;
}

/// The weapon category that the thinnest of the opponent's summed defences stops. Each defence category stops the
/// weapon category three below it.
int AimedCategory(const PlayerDataPublic& opponent) {
    constexpr int Families = ComponentCategory::Armor - ComponentCategory::Ballistic;
    constexpr std::array DefenceStats{Stats::Armor, Stats::Shields, Stats::PointDefence};
    std::array<float, Families> defences{};
    for (const ShipInFleetData& placed : opponent.PlayerFleeets.front()->ShipsList) {
        const auto build = placed.GetPlayerShipData(&opponent);
        const auto ship = build ? build->ToShipData() : nullptr;
        if (!ship) {
            continue;
        }
        for (const ShipData::ShipFieldData& field : ship->Fields) {
            if (const ShipComponentData* component = field.AssignedComponentData()) {
                for (std::size_t family = 0; family < defences.size(); ++family) {
                    defences[family] += component->GetStat(DefenceStats[family]);
                }
            }
        }
    }
    return ComponentCategory::Ballistic + static_cast<int>(std::ranges::min_element(defences) - defences.begin());
}

/// The researched weapons of the category that a player may fit, best first.
std::vector<const ShipComponentData*> ResearchedWeapons(int category) {
    std::vector<const ShipComponentData*> weapons;
    for (const int id : Player().UnlockedResearchID) {
        const ShipComponentData* component = GameDataManager::Instance->FindComponent(id);
        if (component && component->CateogyID == category && !component->SupportComponent) {
            weapons.push_back(component);
        }
    }
    return BotAutomaticConfigurator::SortList(weapons);
}

/// By hand, so for free: what auto-equip would fit, but each weapon slot takes the best weapon of the category that
/// keeps the ship valid, or keeps what it has.
void Aim(PlayerShipData& build, int category) {
    const std::vector<const ShipComponentData*> weapons = ResearchedWeapons(category);
    const auto ship = build.ToShipData();
    BotAutomaticConfigurator::AutoEquip(*ship, Player());
    for (ShipData::ShipFieldData& field : ship->Fields) {
        const ShipComponentData* current = field.AssignedComponentData();
        if (field.FieldTypes != FieldType::Weapon || (current && current->CateogyID == category)) {
            continue;
        }
        const int kept = field.AssignedComponentDataIntegerID;
        const bool fitted = std::ranges::any_of(weapons, [&](const ShipComponentData* weapon) {
            field.AssignedComponentDataIntegerID = weapon->ID;
            return ship->IsShipValid();
        });
        if (!fitted) {
            field.AssignedComponentDataIntegerID = kept;
        }
    }
    build.ApplyChanges();
}

/// Paid for only when it changes the fit.
void AutoEquip(PlayerShipData& build) {
    const auto ship = build.ToShipData();
    BotAutomaticConfigurator::AutoEquip(*ship, Player());
    if (ship->ComponentIDs() != build.AssignedComponentIntegerIDs &&
        Player().TrySpendCurrency(CurrencyType::Coins, AutoEquipPrice(build.CommandPoints()))) {
        build.ApplyChanges();
    }
}

void FieldFleet(Fitting fitting, const PlayerDataPublic* opponent) {
    const Builds fleet = FullestFleet(Profile().PlayerShips);
    for (const Build& ship : fleet) {
        if (fitting == Fitting::Aimed && opponent) {
            Aim(*ship, AimedCategory(*opponent));
        } else if (fitting != Fitting::Once || FittedOnce().insert(ship->UniqueID).second) {
            AutoEquip(*ship);
        }
    }
    Profile().PlayerFleeets.front()->ShipsList = BotAutomaticConfigurator::Place(fleet, *GameDataManager::Instance);
}

void Repeat(bool (*purchase)()) {
    while (purchase()) {
    }
}

} // namespace

void FinishTutorial(const ShipData& hull) {
    const Build ship = NewBuild(hull);
    TryBuy(ship, {});
    FittedOnce().clear();
    FieldFleet(Fitting::AutoEquip, nullptr);
    for (const Build& owned : Profile().PlayerShips) {
        FittedOnce().insert(owned->UniqueID);
    }
}

void Prepare(Priority priority, Fitting fitting, const PlayerDataPublic& opponent) {
    if (priority == Priority::Hulls) {
        Repeat(BuyHull);
    }
    Repeat(ResearchCheapest);
    Repeat(BuyHull);
    Repeat(UpgradeCheapest);
    FieldFleet(fitting, &opponent);
}

std::optional<int> CoinsWanted() {
    std::optional<int> cheapest;
    const auto want = [&](int price) { cheapest = std::min(cheapest.value_or(price), price); };
    if (const ShipComponentData* research = CheapestResearch()) {
        want(research->GetPrice());
    }
    for (const Purchase& purchase : WantedHulls()) {
        if (const std::optional<int> price = PriceOf(*purchase.Ship, purchase.Fleet)) {
            want(*price);
        }
    }
    if (const int next = LeastUpgraded()->ShipLevel + 1; Tables().HasShipLevel(next)) {
        want(Tables().GetUpgradeStats(next).CoinPrice);
    }
    if (cheapest) {
        *cheapest += AutoEquipPrice(PointLimit());
    }
    return cheapest;
}

int FieldedPoints() {
    return PointsOf(FullestFleet(Profile().PlayerShips));
}

} // namespace Quorvex::Balance::PlainStrategy
