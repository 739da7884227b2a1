/*
 * Does the arithmetic on a player's balances and adds whole grants of rewards to a record.
 * Balances are changed in place, each after its own checks. Only Grant touches the store, and
 * there it writes nothing but the public level: the PlayerData that it fills is left for the
 * caller to save.
 */
#include "server/functions/Economy.h"

#include "server/functions/StoredRecord.h"

#include <algorithm>
#include <set>
#include <utility>

namespace Quorvex::Server {

namespace {

void RequireAmount(int amount) {
    Require(amount >= 0, "An amount cannot be negative.");
}

} // namespace

void Credit(int& balance, int amount) {
    RequireAmount(amount);
    // The sum is made in 64 bits, because an int sum such as 2147483647 + 1 would overflow before
    // it could be tested.
    Require(std::in_range<int>(std::int64_t{balance} + amount), "The balance would overflow.");
    balance += amount;
}

void Debit(int& balance, int amount) {
    RequireAmount(amount);
    Require(balance >= amount, "Not enough currency.");
    balance -= amount;
}

void Charge(int& balance, int sentPrice, int price) {
    // The sent price is only compared. What is taken is the price from the caller's side.
    Require(sentPrice == price, "The price is wrong.");
    Debit(balance, price);
}

void CreditEnergy(PlayerData& player, int amount, int cap) {
    RequireAmount(amount);
    const std::int64_t capped = std::min<std::int64_t>(std::int64_t{player.Energy} + amount, cap);
    // With a cap of 50, 45 + 10 becomes 50, while 60 + 10 is first capped to 50 and then kept at
    // 60 by the max.
    player.Energy = std::max(player.Energy, static_cast<int>(capped));
}

int Grant(Context& context, PlayerData& player, const AllRewardsData& grant) {
    Credit(player.Coins, grant.Coins);
    Credit(player.Crystals, grant.Crystals);
    Credit(player.Experience, grant.Experience);
    Credit(player.SkipAds, grant.SkipAds);
    // Not capped: the day's allowance is usually still full when one is won.
    Credit(player.BattleEnergy, grant.ArenaEnergy);
    CreditEnergy(player, grant.Energy, player.MaxEnergy);

    std::set<int> researched(player.UnlockedResearchID.begin(), player.UnlockedResearchID.end());
    for (const int id : grant.ShipComponentItems) {
        // The insert tells whether the id is new, so a component that is owned already, or
        // repeated within the grant, is skipped.
        if (researched.insert(id).second) {
            Require(context.Catalogue.FindComponent(id) != nullptr, "There is no such component.");
            player.AddResearch(id);
        }
    }

    // The stored level alone decides whether the public record has to be read and written at all.
    const int level = context.Tables.LevelFor(player.Experience);
    const std::int64_t stored =
        Required(context.Store.UserData.FindInteger(context.Caller, Protocol::UserDataKey::PlayerDataPublic, "Level",
                                                    PlayerDataPublic{}.Level),
                 "The player has no records yet.");
    // A stored level above what the experience reaches is kept and returned, so a grant does not
    // lower it.
    if (level <= stored) {
        return static_cast<int>(stored);
    }
    PublicRecord profile(context);
    profile->Level = level;
    profile.Save();
    return level;
}

} // namespace Quorvex::Server
