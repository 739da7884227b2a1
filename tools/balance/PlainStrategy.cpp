#include "tools/balance/PlainStrategy.h"

#include "battle/opponents/BotAutomaticConfigurator.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/records/AllPlayerData.h"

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

bool ResearchCheapest() {
    const ShipComponentData* cheapest = nullptr;
    for (const ShipComponentData& component : GameDataManager::Instance->ShipComponents) {
        if (!Player().HasResearch(component.ID) && component.IsResearchUnlocked() &&
            (cheapest == nullptr || component.GetPrice() < cheapest->GetPrice())) {
            cheapest = &component;
        }
    }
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

/// Pays for the ship and, if no slot is free, for a new one. With every slot bought, a ship outside `fleet` is sold.
bool TryBuy(const Build& ship, const Builds& fleet) {
    const std::size_t slots = Player().ShipSlots.size();
    if (SlotOf("") != nullptr) {
        if (!TryPay(HullPrice(*ship))) {
            return false;
        }
    } else if (slots < Tables().ShipSlotPrices.size()) {
        if (!TryPay(HullPrice(*ship) + Tables().ShipSlotPrices[slots])) {
            return false;
        }
        Player().ShipSlots.emplace_back();
    } else {
        Builds& owned = Profile().PlayerShips;
        const auto idle =
            std::ranges::find_if(owned, [&](const Build& old) { return !std::ranges::count(fleet, old); });
        if (idle == owned.end() || !TryPay(HullPrice(*ship) - HullPrice(**idle))) {
            return false;
        }
        SlotOf((*idle)->UniqueID)->AssignedID.clear();
        owned.erase(idle);
    }
    Berth(ship);
    return true;
}

/// The newest affordable hull that would add to the fleet's worth.
bool BuyHull() {
    const int worth = WorthOf(FullestFleet(Profile().PlayerShips));
    const auto& hulls = GameDataManager::Instance->ShipTemplates;
    for (auto hull = hulls.rbegin(); hull != hulls.rend(); ++hull) {
        if (hull->Data.TemplateStats()->LevelUnlock > Profile().Level) {
            continue;
        }
        Builds ships = Profile().PlayerShips;
        ships.push_back(NewBuild(hull->Data));
        if (const Builds fleet = FullestFleet(ships); WorthOf(fleet) > worth && TryBuy(ships.back(), fleet)) {
            return true;
        }
    }
    return false;
}

bool UpgradeCheapest() {
    const Build ship = std::ranges::min(FullestFleet(Profile().PlayerShips), {}, &PlayerShipData::ShipLevel);
    const int next = ship->ShipLevel + 1;
    if (!Tables().HasShipLevel(next) || !TryPay(Tables().GetUpgradeStats(next).CoinPrice)) {
        return false;
    }
    ship->ShipLevel = next;
    return true;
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

void FieldFleet() {
    const Builds fleet = FullestFleet(Profile().PlayerShips);
    for (const Build& ship : fleet) {
        AutoEquip(*ship);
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
    FieldFleet();
}

void Prepare(Priority priority) {
    if (priority == Priority::Hulls) {
        Repeat(BuyHull);
    }
    Repeat(ResearchCheapest);
    Repeat(BuyHull);
    Repeat(UpgradeCheapest);
    FieldFleet();
}

int FieldedPoints() {
    return PointsOf(FullestFleet(Profile().PlayerShips));
}

} // namespace Quorvex::Balance::PlainStrategy
