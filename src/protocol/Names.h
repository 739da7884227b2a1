#pragma once

#include <array>
#include <string>
#include <string_view>

// The fixed texts that client and server agree on.
namespace Quorvex::Protocol {

namespace UserDataKey {
inline constexpr const char* PlayerData = "PlayerData";
inline constexpr const char* PlayerDataPublic = "PlayerDataPublic";
inline constexpr const char* PlayerQuests = "PlayerQuests";
inline constexpr const char* TutorialData = "TutorialData";
inline constexpr const char* JourneyData = "JourneyData";
/// A client may only clear it.
inline constexpr const char* BattleResultsData = "BattleResultsData";
/// A client may only read it.
inline constexpr const char* ChallengeData = "ChallengeData";
inline constexpr const char* MadeFirstPurchase = "MadeFirstPurchase";
inline constexpr const char* RewardedVideoPromo = "RewardedVideoPromo";
inline constexpr const char* GameVersion = "GameVersion";
} // namespace UserDataKey

/// The statistics that only the server writes; `StatisticsClass` names those of the client.
namespace Statistic {
inline constexpr const char* ArenaScore = "ArenaScore";
inline constexpr const char* ArenaScoreMatchmaking = "ArenaScoreMatchmaking";
inline constexpr const char* CountryID = "CountryID";
} // namespace Statistic

/// Tags on a player's entry for a friend.
namespace FriendTag {
/// The friend sent the player a request.
inline constexpr const char* RequestSender = "Request Sender";
/// The player sent the friend a request.
inline constexpr const char* RequestReceiver = "Request Receiver";
inline constexpr const char* Confirmed = "confirmed";
/// The friend has not yet answered the player's challenge.
inline constexpr const char* Challenged = "challenged";
} // namespace FriendTag

namespace PushFunction {
/// The element of a push message's data that holds one of the names below.
inline constexpr const char* Key = "Function";
inline constexpr const char* ReceiveChallengeRequest = "ReceiveChallengeRequest";
inline constexpr const char* ReceiveChallengeResponse = "ReceiveChallengeResponse";
inline constexpr const char* ReceiveFriendRequest = "ReceiveFriendRequest";
inline constexpr const char* ReceiveAcceptedFriendRequest = "ReceiveAcceptedFriendRequest";
} // namespace PushFunction

/// The title-data key of the balancing tables, unless a setting names another.
inline constexpr const char* DefaultGameDataID = "GameData";
inline constexpr const char* PlayerEntityType = "title_player_account";
inline constexpr const char* ProfilePictureName = "profile_picture.jpg";
/// The `error` of a refused "SkipAdsUse".
inline constexpr const char* NotEnoughSkipAds = "Not enough skip ad points.";

inline constexpr int TicketHours = 24;
/// In characters.
inline constexpr std::size_t MinDisplayNameLength = 3;
inline constexpr std::size_t MaxDisplayNameLength = 24;

/// Row n of `ArenaSeasonRewards` pays the ranks after those of row n - 1, up to this one. Ranks count from 1, and a
/// score of 0 wins nothing.
inline constexpr std::array SeasonRewardLastRanks = {1, 2, 3, 10, 100};

/// The file in which a player's answer to a challenge reaches the challenger.
inline std::string ReplayFileName(std::string_view answeringPlayerId) {
    return std::string(answeringPlayerId) + "_Replay.gz";
}

/// A sandbox sign-in token is this prefix and an account name. It proves nothing.
inline constexpr std::string_view SandboxTokenPrefix = "sandbox:";

} // namespace Quorvex::Protocol
