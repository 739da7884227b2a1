// Loading, creating, saving and deleting the player, and the player's pictures.

#include "data/PersistentData.h"

#include "base/Log.h"
#include "base/Text.h"
#include "core/GameLinks.h"
#include "core/loading/AssetReferenceExtention.h"
#include "core/localization/Localization.h"
#include "core/startup/InitializationController.h"
#include "core/ui/dialogs/InfoBox.h"
#include "data/GameDataManager.h"
#include "data/PrefsManager.h"
#include "data/ScriptVersionConvertor.h"
#include "data/records/RecordBounds.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "platform/DataFolder.h"

namespace Quorvex {

namespace {

// Given to new players only; LoadPlayer leaves a stored balance at what it was, apart from the
// bounds.
constexpr int StartingCoins = 10000;
constexpr int PlayerNumbers = 10000;

/// The id under which the online client is logged in; empty for the offline one.
std::string OnlinePlayerID() {
    BackendState backend = GameLinks::Get().Backend();
    return backend.Offline ? std::string() : std::move(backend.MyPlayFabID);
}

/// An empty text stands for a record that was not stored.
template <class Record>
Base::Result<Record> ReadOrKeep(const std::string& json, const Record& current) {
    // The current record is copied into the result, so the caller may move the result out without
    // emptying what the player holds. Text that is stored but malformed gives a failure, not the
    // current record.
    return json.empty() ? Base::Result<Record>(current) : Base::FromJsonText<Record>(json);
}

/// Every screen counts on a first fleet, and on progress that it can count up or down from.
void MakePlayable(AllPlayerData& records, const DataHolder& tables) {
    // Pulls a figure into the range from `least` to `Most`: with a least of 0, -5 becomes 0 and
    // 2,000,000,000 becomes 1,000,000,000. The top lies well below what an int holds, which leaves
    // room to count on.
    const auto bound = [](int& figure, int least) {
        constexpr int Most = 1'000'000'000;
        figure = std::clamp(figure, least, Most);
    };
    PlayerDataPublic& profile = *records.PlayerDataPublic;
    PlayerData& player = records.PlayerData;
    bound(player.Experience, 0);
    // The level is worked out again from the experience, so the stored one does not count. This
    // has to follow the bounding of Experience, or a negative figure would reach the table.
    profile.Level = tables.LevelFor(player.Experience);
    bound(player.ProgressLevel, 0);
    // Balances are only ever counted up from 0; the arithmetic on them stops at the most that an int holds.
    for (int* balance : {&player.Coins, &player.Crystals, &player.SkipAds, &player.Energy, &player.BattleEnergy}) {
        *balance = AddBounded(*balance, 0);
    }
    bound(player.MaxEnergy, 1);
    PlayerQuestData& quests = records.PlayerQuestData;
    bound(quests.UpdateCount, 0);
    for (auto* list : {&quests.ActiveQuests, &quests.ActiveDailyQuests}) {
        for (QuestSaveData& quest : *list) {
            bound(quest.Total, 0);
            bound(quest.CompletionValue, 0);
        }
    }
    for (JourneySaveData& journey : records.JourneySaveDatas) {
        bound(journey.ElementsCompleted, 0);
    }
    if (profile.PlayerFleeets.empty()) {
        profile.PlayerFleeets.push_back(std::make_shared<FleetConfigurationData>(true));
    }
}

void SetLoadingStatus(LoadingChecklistState state) {
    InitializationController::Instance->SetStatus(LoadingCheckEnum::PlayerLoading, state);
}

} // namespace

// Reads all four records before it replaces any, so a single unreadable one leaves the player in
// memory as it was and returns false. An empty quest or journey text keeps the quests or journeys
// already held.
bool PersistentData::LoadPlayer(const std::string& json, const std::string& jsonPublic, const std::string& questJson,
                                const std::string& journyJson) {
    auto player = ScriptVersionConvertor::PlayerDataConvertor(json, ScriptVersion);
    auto profile = ScriptVersionConvertor::PlayerDataPublicConvertor(jsonPublic, ScriptVersion);
    auto quests = ReadOrKeep(questJson, AllPlayerData->PlayerQuestData);
    auto journeys = ReadOrKeep(journyJson, AllPlayerData->JourneySaveDatas);
    if (!player || !profile || !quests || !journeys) {
        std::vector faults{player.Message(), profile.Message(), quests.Message(), journeys.Message()};
        std::erase(faults, "");
        ReportDamagedRecords(Base::Text::Join(faults, "; "));
        return false;
    }

    // Cleared only once all four have been read, because SavePlayerData saves nothing while it is
    // set.
    _damagedRecords = false;
    const auto publicData = std::make_shared<PlayerDataPublic>(*std::move(profile));
    AllPlayerData->PlayerData = *std::move(player);
    AllPlayerData->PlayerDataPublic = publicData;
    AllPlayerData->PlayerQuestData = *std::move(quests);
    AllPlayerData->JourneySaveDatas = *std::move(journeys);
    // Runs before the first event, so that listeners meet bounded figures, a matching level and at
    // least one fleet.
    MakePlayable(*AllPlayerData, DataHolder);

    GameLinks& links = GameLinks::Get();
    // A profile without an ID takes on that of the online client; one that has an ID keeps it.
    // This comes before the picture request and the database update below, since both send the ID.
    if (const BackendState backend = links.Backend();
        publicData->PlayfabID.empty() && backend.Exists && !backend.Offline) {
        publicData->PlayfabID = backend.MyPlayFabID;
        links.UpdateDataAfterLogin.Raise();
    }
    links.LoadSavedQuests.Raise();
    SetFlagLocal(publicData->CountryCode);
    SetAvatarPicture(publicData->AvatarID);
    links.CreateOrReplacePlayerData_MongoDB.Raise(publicData->PlayfabID, AllPlayerData->GetPlayerPublicDataJson());
    links.CheckSpecialCases.Raise();
    SetLoadingStatus(LoadingChecklistState::Finished);
    StartTimer();
    return true;
}

// Sets the flag that stops SavePlayerData, then tells the player. Before the loading step has
// finished, closing the box leads on to the login scene; after that, the box has no follow-up.
void PersistentData::ReportDamagedRecords(const std::string& reason) {
    Base::Log::Error("The player's records cannot be read: {}", reason);
    _damagedRecords = true;
    std::function<void()> onClose;
    if (!InitializationController::Instance->HasFinished(LoadingCheckEnum::PlayerLoading)) {
        // The start-up cannot end with this player, but it can with another account.
        SetLoadingStatus(LoadingChecklistState::Failed);
        onClose = [] { InitializationController::Instance->LoadLoginSceneWhenReady(); };
    }
    if (InfoBox::Instance) {
        InfoBox::Instance->Show(Localization::GetText("Damaged save"),
                                Localization::GetText("Your saved game could not be read. It has been left as it is, "
                                                      "and nothing will be saved over it."),
                                std::move(onClose));
    }
}

// Builds a new player in place of the one in memory and lets saving go on after damaged records.
// The fleet and the ship slots have to be ready before AddStarterShips, which fills both.
void PersistentData::CreatePlayerData() {
    _damagedRecords = false;
    PlayerData& player = AllPlayerData->PlayerData = PlayerData();
    const auto publicData = AllPlayerData->PlayerDataPublic = std::make_shared<PlayerDataPublic>();

    publicData->PlayerName = fmt::format("Player {:04}", Engine::Random().Range(0, PlayerNumbers));
    player.Coins = StartingCoins;
    const auto& prices = DataHolder.ShipSlotPrices;
    // Counts the zero prices at the head of the table: 0, 0, 0, 500, 0 gives 3, as the search
    // stops at the first other price. If all are 0, every slot in the table is free.
    const auto freeSlots = std::ranges::find_if(prices, [](int price) { return price != 0; }) - prices.begin();
    // The starter ships get their slots whatever the tables say.
    player.ShipSlots.resize(std::max(static_cast<std::size_t>(freeSlots), StarterPositions.size()));
    publicData->PlayerFleeets = {std::make_shared<FleetConfigurationData>(true)};
    publicData->PlayfabID = OnlinePlayerID();
    for (const ResearchCateroryData& category : GameDataManager::Instance->ResearchCaterories) {
        player.AddResearch(category.FirstObjectID);
    }
    AddStarterShips();
    SetAvatarPicture(publicData->AvatarID);

    GameLinks& links = GameLinks::Get();
    AllPlayerData->PlayerQuestData = {};
    links.LoadSavedQuests.Raise();
    links.UpdatePlayerStatistics.Raise(StatisticsClass::TechUnlocked,
                                       static_cast<int>(player.UnlockedResearchID.size()));
    SetLoadingStatus(LoadingChecklistState::Finished);
    links.UpdateDataAfterLogin.Raise();
    StartTimer();
}

// Needs a first fleet and at least as many ship slots as starter positions, for it uses front()
// and [i] without a check. CreatePlayerData sees to both.
void PersistentData::AddStarterShips() {
    PlayerData& player = AllPlayerData->PlayerData;
    PlayerDataPublic& publicData = *AllPlayerData->PlayerDataPublic;
    for (std::size_t i = 0; i < StarterPositions.size(); ++i) {
        const auto hull = GameDataManager::Instance->FindTemplateByID(Catalogue::StarterHullID)->GetCopy();
        hull->ShipLevel = 0;
        // Raised before the ship is built from the hull, so that the ship is made from the
        // equipped one.
        GameLinks::Get().AutoEquip.Raise(*hull, player);
        const auto ship = std::make_shared<PlayerShipData>(*hull);
        publicData.PlayerShips.push_back(ship);
        // One UniqueID ties the ship, its place in the fleet and its slot together.
        publicData.PlayerFleeets.front()->ShipsList.push_back({StarterPositions[i], ship->UniqueID});
        player.ShipSlots[i].AssignedID = ship->UniqueID;
    }
}

// Saves when the client is logged in or offline and the records are not damaged. Otherwise the
// task ends without saving and without an error.
Engine::Task<> PersistentData::SavePlayerData() {
    const BackendState backend = GameLinks::Get().Backend();
    if ((backend.LoggedIn || backend.Offline) && !_damagedRecords) {
        co_await GameLinks::Get().SetPlayerData();
    }
}

void PersistentData::DeleteLocalData() {
    PrefsManager::DeleteAll();
    const auto& folder = Engine::Service<Platform::DataFolder>();
    for (const std::string& name : folder.List()) {
        // A file that cannot be deleted is logged, and the loop goes on to the next.
        if (const Base::Result<> deleted = folder.Delete(name); !deleted) {
            Base::Log::Error("{}", deleted.Message());
        }
    }
}

void PersistentData::DeletePlayerData() {
    DeleteLocalData();
    GameLinks::Get().DeletePlayer.Raise();
}

void PersistentData::SetProfilePicture(std::shared_ptr<const Engine::Texture> tex) {
    ProfilePicture = std::move(tex);
    // Made from the member, as `tex` is empty after the move.
    ProfilePictureSprite = Engine::Sprite::FromTexture(ProfilePicture);
    // The earlier picture is gone, so it may not stay in the cache.
    GameDataManager::Instance->DownloadedProfilePictures[GameLinks::Get().Backend().MyPlayFabID] = ProfilePictureSprite;
}

void PersistentData::SetAvatarPicture(std::string id) {
    PlayerDataPublic& publicData = *AllPlayerData->PlayerDataPublic;
    publicData.AvatarID = std::move(id);
    // The ID changes at once, but AvatarPicture keeps the earlier picture until this callback
    // runs.
    const auto onPicture = Engine::Guarded(this, [this](SpritePtr picture) {
        AvatarPicture = std::move(picture);
        GameLinks::Get().RefreshAvatar.Raise();
    });
    GameLinks::Get().GetProfilePicture.Raise(publicData.PlayfabID, publicData.AvatarID, onPicture);
}

void PersistentData::SetFlagLocal(std::string code) {
    if (code.empty()) {
        return;
    }
    // The code is kept as given and only the search uses lower case, so "DE" is stored as "DE" and
    // looked up as "de". An unknown code stays stored too, with the default flag.
    CountryCode = code;
    AllPlayerData->PlayerDataPublic->CountryCode = code;
    const auto& flags = GameDataManager::Instance->Flags;
    const auto flag = std::ranges::find(flags, Base::Text::ToLower(code), &FlagData::CountryCode);
    if (flag == flags.end()) {
        CountryFlag = DefaultFlag;
        return;
    }
    AssetReferenceExtention::GetAsset<const Engine::Sprite>(
        flag->Sprite, [this](SpritePtr sprite) { CountryFlag = std::move(sprite); }, this);
}

// An empty code means that the country has to be detected; SetFlagLocal by itself would ignore it.
Engine::Task<> PersistentData::SetFlag(std::string code) {
    if (code.empty()) {
        co_await GameLinks::Get().DetectCountryCode();
    } else {
        SetFlagLocal(std::move(code));
    }
}

} // namespace Quorvex
