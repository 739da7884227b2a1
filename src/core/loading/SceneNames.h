/*
 * Holds the scene names as C strings, which convert to the `std::string` that
 * `SceneLoader::LoadScene` takes. Compare them with a `std::string`, as it does; `==` between two
 * of these constants would compare addresses, not text.
 */
#pragma once

/// The names under which the scenes are registered and loaded.
namespace Quorvex::SceneNames {

inline constexpr const char* PreSplash = "PreSplashScene";
inline constexpr const char* Splash = "SplashScene";
inline constexpr const char* Benchmark = "BenchmarkWorld";
inline constexpr const char* Login = "LoginScene";
inline constexpr const char* TutorialStart = "TutorialStartScene";
/// The home screen.
inline constexpr const char* Fleet = "FleetScene";
inline constexpr const char* FleetEdit = "FleetEditScene";
inline constexpr const char* ShipEdit = "ShipEditScene";
inline constexpr const char* ShipShop = "ShipShopScene";
inline constexpr const char* Shop = "ShopScene";
inline constexpr const char* Research = "ResearchScene";
inline constexpr const char* Map = "MapScene";
inline constexpr const char* Missions = "MissionsScene";
inline constexpr const char* Arena = "ArenaScene";
inline constexpr const char* Challenge = "ChallengeScene";
inline constexpr const char* OpponentFleetPresentation = "OpponentFleetPresentationScene";
// Like `Benchmark`, not formed from the constant's name plus "Scene", so the string cannot be
// worked out from it.
inline constexpr const char* Battle = "World_Random";
// These four add "_Challenge" to the scene name of their plain counterpart: "ShipShopScene"
// becomes "ShipShopScene_Challenge".
inline constexpr const char* FleetEditChallenge = "FleetEditScene_Challenge";
inline constexpr const char* ShipEditChallenge = "ShipEditScene_Challenge";
inline constexpr const char* ShipShopChallenge = "ShipShopScene_Challenge";
inline constexpr const char* ResearchChallenge = "ResearchScene_Challenge";

} // namespace Quorvex::SceneNames
