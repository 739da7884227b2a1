#pragma once

#include "data/records/AllRewardsData.h"

namespace Quorvex {
struct PlayerData;
}

// The arithmetic of balances. Each operation refuses what would go below 0 or overflow.
namespace Quorvex::Server {

struct Context;

void Credit(int& balance, int amount);
void Debit(int& balance, int amount);

/// Takes the price that the tables fix, provided that it is the one that the client sent.
void Charge(int& balance, int sentPrice, int price);

/// Adds energy up to `cap`. Energy that is above the cap already stays.
void CreditEnergy(PlayerData& player, int amount, int cap);

/// Adds a grant to the caller's records, and raises their level as far as the experience reaches. Returns the level.
int Grant(Context& context, PlayerData& player, const AllRewardsData& grant);

} // namespace Quorvex::Server
