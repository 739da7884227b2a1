#pragma once

#include "core/framework/PersistentSceneSingleton.h"
#include "data/records/AllPlayerData.h"
#include "data/records/BattleResultData.h"
#include "data/records/ChallengeData.h"
#include "data/records/DataHolder.h"
#include "engine/math/Color.h"
#include "engine/routines/Task.h"

#include <set>

namespace Engine {
struct Sprite;
class Texture;
} // namespace Engine

namespace Quorvex {

class BattleReplayRecorder;
class BattleSceneManager;
struct WorldLevelData;

namespace Protocol {
enum class CloudScriptRevisionOption;
struct LeaderboardEntry;
} // namespace Protocol

/// All that outlives a scene: the player's records, the tables in use, what one scene hands to the next, and the
/// one-second timer. It also hosts the routines that must survive a scene load.
class PersistentData : public PersistentSceneSingleton<PersistentData> {
public:
    using SpritePtr = std::shared_ptr<const Engine::Sprite>;

    /// The name under which the next progress battle is cached.
    static constexpr const char* WorldCacheName = "worldData";
    /// Where the two starter ships stand on the fleet grid.
    static constexpr std::array<Vector3, 2> StarterPositions{Vector3(-2.5f, 0.5f, 0.0f), Vector3(-0.5f, 0.5f, 0.0f)};

    // What every backend client of this run is set up with.
    int PlayfabRevision = 0;
    Protocol::CloudScriptRevisionOption PlayfabRevisionOption{};
    std::string GameDataID;
    /// The save version of the loaded player.
    int ScriptVersion = 0;
    /// The shipped tables, until a login replaces them with the backend's.
    Quorvex::DataHolder DataHolder;
    SpritePtr DefaultFlag;
    SpritePtr DefaultAvatarPicture;
    Engine::Color PlayerColor;
    std::vector<Engine::Color> EnemyColors;

    /// Never null.
    std::shared_ptr<Quorvex::AllPlayerData> AllPlayerData = std::make_shared<Quorvex::AllPlayerData>();
    // These two are null outside a friend challenge.
    std::shared_ptr<Quorvex::AllPlayerData> ChallengePlayerData;
    std::shared_ptr<Quorvex::ChallengeData> ChallengeData;
    std::vector<BattleResultData> BattleResults;
    bool FirstPurchaseMade = false;
    bool OpenDailyLoginPanel = false;
    std::string CountryCode;
    SpritePtr CountryFlag;
    // These two are null unless the player has uploaded a picture.
    std::shared_ptr<const Engine::Texture> ProfilePicture;
    SpritePtr ProfilePictureSprite;
    SpritePtr AvatarPicture;

    // Set by the screen that launches and read by the scene that opens; each keeps its last value.
    std::shared_ptr<PlayerShipData> ActiveShipData;
    int ActiveSlotIndex = 0;
    std::shared_ptr<FleetConfigurationData> FleetEditConfigurationData;
    std::shared_ptr<PlayerDataPublic> BattlePlayerData;
    std::shared_ptr<PlayerDataPublic> EnemyData;
    /// The mode that the battle scene copies. To outlive the launching scene it sits on a dormant object.
    Engine::Ref<BattleSceneManager> GameModeObject;
    bool EnableSkipButton = false;
    bool EnableEnergyCost = false;
    std::shared_ptr<Quorvex::BattleReplayRecorder> BattleReplayRecorder;
    /// The star system last written to or read from the cache.
    std::shared_ptr<Quorvex::WorldLevelData> WorldLevelData;
    /// The star system of the battle being launched; null for a new one.
    std::shared_ptr<Quorvex::WorldLevelData> ActiveWorldLevelData;
    std::vector<std::shared_ptr<const Protocol::LeaderboardEntry>> PossibleOpponents;
    std::vector<std::string> ArenaOpponentsID;
    std::string OpponentPlayfabID;
    // From 0.
    int PlayerLeaderboardRank = 0;
    int EnemyLeaderboardRank = 0;

    // Seconds counted towards the next of each.
    int CurrentEnergyElapsedTime = 0;
    int CurrentRewardedVideoElapsedTime = 0;
    int CurrentDailyBonusElapsedTime = 0;
    DateTime LostFocusDateTime;
    // Raised each second for as long as that counter runs.
    Engine::Event<> OnEnergySecondElapsed;
    Engine::Event<> OnRewardedVideoSecondElapsed;
    Engine::Event<> OnDailyBonusSecondElapsed;

    /// Takes over the stored records; the last two may be empty. When one cannot be read it changes nothing, calls
    /// `ReportDamagedRecords` and answers false: the caller must then go no further.
    bool LoadPlayer(const std::string& json, const std::string& jsonPublic, const std::string& questJson = {},
                    const std::string& journyJson = {});
    /// Tells the player, fails the start-up item, and stops all saving until a player has been loaded or created.
    void ReportDamagedRecords(const std::string& reason);
    /// A new player with two fitted starter ships.
    void CreatePlayerData();
    /// Does nothing unless a client is logged in or serves an offline player.
    Engine::Task<> SavePlayerData();
    /// Deletes the preferences and the files of the data folder.
    static void DeleteLocalData();
    /// The same, and the player on the backend.
    void DeletePlayerData();

    void SendEnergyNotification();
    void SendDailyRewardNotification();

    void SetProfilePicture(std::shared_ptr<const Engine::Texture> tex);
    void SetAvatarPicture(std::string id);
    /// Does nothing for an empty code.
    void SetFlagLocal(std::string code);
    /// With an empty code the backend works out the country.
    Engine::Task<> SetFlag(std::string code);

    /// Writes `WorldLevelData` to the encrypted cache. A failure is logged.
    void SaveWorldLevelData(const std::string& worldName);
    /// Reads the cache into `WorldLevelData`. False, with that unchanged, when it is missing, outdated or unreadable.
    bool GetSavedWorldData(const std::string& worldName);

    // These two belong to the opponent generator, and are defined beside it.
    /// A bot player without ships.
    std::shared_ptr<PlayerDataPublic> GetBot();
    /// Caches the next ten progress opponents.
    void CreateWorldDatas();

private:
    void OnCreate() override;
    void OnApplicationFocus(bool hasFocus);
    void AddStarterShips();
    void StartTimer();
    void Tick();
    Engine::Routine Coroutine_Timer();

    Engine::RoutineHandle _timer;
    bool _damagedRecords = false;
    /// A cache written in this run is current, whatever the version of the save.
    std::set<std::string> _worldsSavedThisRun;
};

} // namespace Quorvex
