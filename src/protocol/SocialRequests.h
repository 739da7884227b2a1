#pragma once

// Leaderboards, the friend list and push messages.

#include "protocol/Profile.h"

#include <map>
#include <vector>

namespace Quorvex::Protocol {

inline constexpr int MaxLeaderboardEntries = 100;

struct LeaderboardEntry {
    std::string PlayFabId;
    std::string DisplayName;
    /// Counted from 0.
    int Position = 0;
    int StatValue = 0;
    PlayerProfile Profile;
    JSON_FIELDS(PlayFabId, DisplayName, Position, StatValue, Profile)
};

struct GetLeaderboardResult {
    /// In rank order.
    std::vector<LeaderboardEntry> Leaderboard;
    /// When the arena season ends.
    std::optional<DateTime> NextReset;

    void Fields(Base::JsonFields& fields) {
        JSON_MEMBERS(fields, Leaderboard);
        fields("NextReset", NextReset, Base::OmitIfEmpty);
    }
};

struct GetLeaderboardRequest {
    static constexpr std::string_view RequestName = "GetLeaderboard";
    using Result = GetLeaderboardResult;

    std::string StatisticName;
    int StartPosition = 0;
    int MaxResultsCount = MaxLeaderboardEntries;
    Protocol::ProfileConstraints ProfileConstraints;
    JSON_FIELDS(StatisticName, StartPosition, MaxResultsCount, ProfileConstraints)
};

/// The list is empty when the player has no value of the statistic.
struct GetLeaderboardAroundPlayerRequest {
    static constexpr std::string_view RequestName = "GetLeaderboardAroundPlayer";
    using Result = GetLeaderboardResult;

    std::string StatisticName;
    /// Empty for the caller.
    std::string PlayFabId;
    int MaxResultsCount = 1;
    Protocol::ProfileConstraints ProfileConstraints;
    JSON_FIELDS(StatisticName, PlayFabId, MaxResultsCount, ProfileConstraints)
};

struct FriendInfo {
    std::string FriendPlayFabId;
    std::string TitleDisplayName;
    /// Of `FriendTag`.
    std::vector<std::string> Tags;
    PlayerProfile Profile;
    JSON_FIELDS(FriendPlayFabId, TitleDisplayName, Tags, Profile)
};

struct GetFriendsListResult {
    std::vector<FriendInfo> Friends;
    JSON_FIELDS(Friends)
};

struct GetFriendsListRequest {
    static constexpr std::string_view RequestName = "GetFriendsList";
    using Result = GetFriendsListResult;

    /// "Facebook". No outside service can be asked, so it adds nobody.
    std::string ExternalPlatformFriends;
    Protocol::ProfileConstraints ProfileConstraints;
    JSON_FIELDS(ExternalPlatformFriends, ProfileConstraints)
};

struct AndroidDevicePushNotificationRegistrationRequest {
    static constexpr std::string_view RequestName = "AndroidDevicePushNotificationRegistration";
    using Result = EmptyResult;

    std::string DeviceToken;
    bool SendPushNotificationConfirmation = false;
    std::string ConfirmationMessage;
    JSON_FIELDS(DeviceToken, SendPushNotificationConfirmation, ConfirmationMessage)
};

struct PushMessage {
    /// `PushFunction::Key` names the handler; a confirmation has no data.
    std::map<std::string, std::string> Data;
    std::string Notification;
    JSON_FIELDS(Data, Notification)
};

struct GetPushMessagesResult {
    std::vector<PushMessage> Messages;
    JSON_FIELDS(Messages)
};

/// Fetches the waiting messages, each once. The game asks every few seconds.
struct GetPushMessagesRequest {
    static constexpr std::string_view RequestName = "GetPushMessages";
    using Result = GetPushMessagesResult;
    JSON_FIELDS()
};

} // namespace Quorvex::Protocol
