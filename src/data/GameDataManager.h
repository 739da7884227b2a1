#pragma once

#include "core/framework/PersistentSceneSingleton.h"
#include "data/GameContent.h"
#include "data/records/PlayerDataPublic.h"
#include "engine/assets/Assets.h"
#include "engine/routines/Task.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Image;
struct Sprite;
} // namespace Engine

namespace Quorvex {

class Quest;

/// The run's catalogue: all of `GameContent`, and the few lists about opponents that change during play.
class GameDataManager : public PersistentSceneSingleton<GameDataManager>, public GameContent {
public:
    /// The localization table: a folder of the content, whose files make one document.
    static constexpr const char* LocalizationJsonFile = "texts";

    /// Loads the game's own content. Throws `std::runtime_error`, naming file and entry, when that is broken.
    GameDataManager();
    explicit GameDataManager(GameContent content) : GameContent(std::move(content)) {}
    GameDataManager(const GameDataManager&) = delete;

    /// Has further content files read and checked with the rest. Call it before the run's first scene is built.
    static void AddContentLoader(Loader loader);

    /// The given asset, or else the one with that id, loaded within this call.
    template <class T>
    static std::shared_ptr<T> GetReference(std::shared_ptr<T> obj, const std::string& referencePath) {
        return obj ? obj : Engine::Assets::Get().LoadNow<T>(referencePath);
    }

    // Each parses a JSON array of texts on a worker. Text that does not parse leaves its list as it was.
    Engine::Task<> LoadUsernames(std::string text);
    Engine::Task<> LoadShipNames(std::string text);

    /// Remembers an arena opponent, also for later runs. A full list starts afresh.
    void AddPastOpponent(const std::string& id);

    /// The main daily quest, the daily quests, then the others. Defined with the quests.
    std::vector<std::shared_ptr<const Quest>> GetAllQuests() const;
    /// Sets `PersistentData::EnemyData` to a new bot for that battle. Defined with the opponents.
    void InitBotForProgressBattle(int progressLevel);

    // Avatars and flags, defined in online/social.
    using SpriteCallback = std::function<void(std::shared_ptr<const Engine::Sprite>)>;
    /// The picture to show for a player. It may come in a later frame, so guard the callback; an uploaded picture that
    /// is missing or damaged never comes. `onFailed` is not called.
    void GetProfilePicture(const std::string& playfabID, const std::string& avatarID, SpriteCallback onSuccess,
                           std::function<void()> onFailed = {});
    /// The same for a caller that knows where an uploaded picture is.
    void GetProfilePicture(const std::string& playfabID, const std::string& avatarID, const std::string& fileUrl,
                           SpriteCallback onSuccess, std::function<void()> onFailed = {});
    /// An id keeps its first picture.
    void AddDownloadedProfilePic(const std::string& id, std::shared_ptr<const Engine::Sprite> sprite);
    /// Shows the country's flag, or the default one for an unknown code.
    void SetFlagToImage(const std::string& countryCode, Engine::Image& img) const;

    // These two are defined with the opponents.
    /// Draws one of `PersistentData::PossibleOpponents` and pays for the battle, or with `skip` for another draw.
    /// `onFail` gets one of the texts of `ArenaFailure`. After a backend error neither callback runs.
    void InitializeArenaBattle(std::function<void(std::shared_ptr<PlayerDataPublic>)> onComplete,
                               std::function<void(const std::string&)> onFail, bool skip);
    /// Takes the drawn id out of the draw. An opponent who cannot be fought gets a weak generated fleet.
    std::shared_ptr<PlayerDataPublic> ProcessArenaEnemyPlayerData(std::shared_ptr<PlayerDataPublic> opponent,
                                                                  int index);

    /// For bots and their ships; empty until they have been parsed.
    std::vector<std::string> Usernames;
    std::vector<std::string> ShipNames;
    std::vector<std::shared_ptr<PlayerDataPublic>> OtherPLayersDataList;
    std::vector<std::string> PastOpponents;
    /// By player id.
    std::map<std::string, std::shared_ptr<const Engine::Sprite>> DownloadedProfilePictures;
    int ConsecutiveWins = 0;
    int ConsecutiveLosses = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    Engine::Task<> LoadNames(std::string text, std::vector<std::string> GameDataManager::* list);
    void LoadPastOpponents();
};

} // namespace Quorvex
