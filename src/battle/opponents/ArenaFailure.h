#pragma once

/// Why `GameDataManager::InitializeArenaBattle` found no opponent. Nothing has been charged.
namespace Quorvex::ArenaFailure {

/// The backend refused.
inline constexpr const char* ServerError = "Server error";
inline constexpr const char* NotEnoughCurrency = "Not enough currency";
inline constexpr const char* NoOpponents = "No opponents";

} // namespace Quorvex::ArenaFailure
