#pragma once

#include "base/Result.h"

#include <string_view>

namespace Quorvex {

struct PlayerData;
struct PlayerDataPublic;

/// Refuses a public record that is larger or further spread than any game makes. It is asked of every record that
/// passes from one player to another: by the backend, and by the game for a replay, which the backend does not open.
Base::Result<> CheckBounded(const PlayerDataPublic& player);

/// Refuses a player's own private record that holds more slots than any game makes.
Base::Result<> CheckBounded(const PlayerData& player);

/// The two records of a player are told apart by the members that only one of them has, so that neither can be read
/// as the other with every member defaulted. Both refuse what is not an object.
Base::Result<> CheckPrivateRecordText(std::string_view json);
Base::Result<> CheckPublicRecordText(std::string_view json);

/// A balance, an energy or an experience after a change: from 0 up to the most that it can hold, never wrapping round.
int AddBounded(int value, int change);

} // namespace Quorvex
