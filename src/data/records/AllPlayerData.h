#pragma once

#include "data/records/ChallengeData.h"
#include "data/records/PlayerData.h"
#include "data/records/PlayerDataPublic.h"
#include "data/records/PlayerQuestData.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvex {

/// How far a player has come on one journey.
struct JourneySaveData {
    std::string JourneyName;
    int ElementsCompleted = 0;
    bool MainRewardPickedUp = false;

    JSON_FIELDS(JourneyName, ElementsCompleted, MainRewardPickedUp)
};

/// The names of the backend's statistics.
struct StatisticsClass {
    static constexpr const char* Level = "Level";
    static constexpr const char* Victories = "Victories";
    static constexpr const char* Defeats = "Defeats";
    static constexpr const char* TechUnlocked = "TechUnlocked";
    static constexpr const char* ShipsDestroyed = "ShipsDestroyed";
    static constexpr const char* Rating = "Rating";
};

struct StatisticValue {
    std::string StatisticName;
    int Value = 0;
    int Version = 0;

    JSON_FIELDS(StatisticName, Value, Version)
};

/// A player's file on the backend.
struct FileMetadata {
    std::string FileName;
    std::string DownloadUrl;
    int Size = 0;

    JSON_FIELDS(FileName, DownloadUrl, Size)
};

/// Everything that is stored for a player. Its parts are stored apart, each under a key of its own.
struct AllPlayerData : std::enable_shared_from_this<AllPlayerData> {
    Quorvex::PlayerData PlayerData;
    /// Never null.
    std::shared_ptr<Quorvex::PlayerDataPublic> PlayerDataPublic = std::make_shared<Quorvex::PlayerDataPublic>();
    Quorvex::PlayerQuestData PlayerQuestData;
    std::vector<JourneySaveData> JourneySaveDatas;
    std::vector<StatisticValue> Statistics;
    /// Received and not yet answered.
    std::vector<ChallengeRequestData> ChallengeRequests;
    /// By file name.
    std::map<std::string, FileMetadata> PlayerFilesMetadata;
    DateTime LeaderboardPositionTimeCheck;
    /// From 1; 0 until it has been fetched.
    int LeaderboardPosition = 0;
    int RewardedVideoPromoCount = 0;

    std::string GetPlayerPublicDataJson() const;
    /// 0 when there is none.
    int GetStat(std::string_view statName) const;
    void SetStat(std::string_view statName, int value);

    // Only in the running game: these reach the backend client.
    /// Counts one more element of the journey as completed, and stores the list.
    void UpdateJourney(const std::string& journeyName, bool mainRewardPickedUp);
    /// A position is reused for two minutes. The callback is not run for a player who is not on the leaderboard.
    void GetLeaderboardPosition(std::function<void(int)> onComplete);
};

} // namespace Quorvex
