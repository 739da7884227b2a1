/*
 * Runs the player's data inside a test game: creating, loading and saving it, its timers, the
 * return from the background, notifications, the world cache, pictures and preferences. The
 * fixture starts with the backend online and puts a counter in place of the link that stores the
 * player, so a save is a number to compare. Tests set the backend state before the call it should
 * influence, and step the game where time has to pass.
 */
#include "base/Clock.h"
#include "core/loading/SceneNames.h"
#include "core/startup/InitializationController.h"
#include "core/ui/dialogs/InfoBox.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "data/records/WorldLevelData.h"
#include "engine/ui/Sprite.h"
#include "platform/DataFolder.h"
#include "platform/Preferences.h"
#include "platform/notifications/DesktopNotifications.h"
#include "tests/support/CoreTest.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

// "ADA" comes back in the tests below as the ID of a loaded profile and as the key of the cached
// profile picture.
const BackendState Online{.Exists = true, .LoggedIn = true, .MyPlayFabID = "ADA"};
const BackendState LoggedOut{.Exists = true, .MyPlayFabID = ""};
const BackendState Offline{.Exists = true, .Offline = true, .MyPlayFabID = ""};

class RunState : public CoreTest {
protected:
    RunState() {
        Backend = Online;
        Links().SetPlayerData = [this] { return Count(Saves); };
    }

    // Stands in for links that must return a task; `co_return` is what makes it a coroutine. It
    // keeps a reference to the counter, which therefore has to outlive the task.
    static Engine::Task<> Count(int& calls) {
        ++calls;
        co_return;
    }
    // These helpers look the object up on each call, so a test doesn't hold on to a record that a
    // load has replaced. They don't check for null.
    static PersistentData& Data() { return *PersistentData::Instance; }
    static PlayerData& Player() { return Data().AllPlayerData->PlayerData; }
    static PlayerDataPublic& Profile() { return *Data().AllPlayerData->PlayerDataPublic; }
    static InitializationController& Checklist() { return *InitializationController::Instance; }
    static Platform::DataFolder& Folder() { return Engine::Service<Platform::DataFolder>(); }

    int Saves = 0;
};

TEST_F(RunState, ANewPlayerHasTwoValidShipsInTheFleetAndComesBackFromItsRecords) {
    Data().CreatePlayerData();
    EXPECT_THAT(Profile().PlayerName, testing::MatchesRegex("Player [0-9]{4}"));
    EXPECT_EQ(Player().Coins, 10000);
    ASSERT_EQ(Player().ShipSlots.size(), 3U);
    ASSERT_EQ(Profile().PlayerShips.size(), 2U);
    // A slot refers to its ship by unique ID, not by position in the list of ships.
    EXPECT_EQ(Player().ShipSlots[1].AssignedID, Profile().PlayerShips[1]->UniqueID);
    EXPECT_THAT(Profile().PlayerShips[1]->Name, testing::EndsWith(" MK2"));
    EXPECT_THAT(Profile().PlayerShips[1]->AssignedComponentIntegerIDs, testing::Contains(testing::Gt(0)));
    // The first fleet has no number, so its name ends in the space that would come before one.
    EXPECT_EQ(Profile().PlayerFleeets[0]->FleetName, Profile().PlayerName + "'s Fleet ");
    EXPECT_EQ(Profile().PlayerFleeets[0]->ShipsList[1].LocalPosition, Vector3(-0.5f, 0.5f, 0.0f));
    EXPECT_TRUE(Profile().IsValid());

    const std::string json = Player().GetPlayerDataJson();
    // The stored profile has no ID, so the "ADA" found after loading must come from the backend
    // state.
    Profile().PlayfabID.clear();
    Profile().CountryCode = "DE";
    const std::string jsonPublic = Player().GetPlayerPublicDataJson();
    // Puts other data in place first, so the comparison below can only succeed if the load really
    // brought the old record back.
    Data().CreatePlayerData();
    ASSERT_TRUE(Data().LoadPlayer(json, jsonPublic));
    Game().Step();
    EXPECT_EQ(Player().GetPlayerDataJson(), json);
    EXPECT_EQ(Profile().PlayfabID, "ADA");
    EXPECT_TRUE(Data().CountryFlag && Data().CountryFlag != Data().DefaultFlag);
}

TEST_F(RunState, ADamagedRecordChangesNothingIsToldAndIsNeverSavedOver) {
    Game().Errors().Announce("records cannot be read", true);
    CountLoads(SceneNames::Login);
    Checklist().SetStatus(LoadingCheckEnum::SplashScreen, LoadingChecklistState::Finished);
    Checklist().SetStatus(LoadingCheckEnum::Benchmark, LoadingChecklistState::Finished);

    // Only the last text is broken. Loading is all or nothing, so the valid coins aren't taken
    // over either and the balance stays 0.
    EXPECT_FALSE(Data().LoadPlayer(R"({"Coins":5})", "{}", "", "[{"));
    // After a failed load this must not reach the link, or the unread record would be replaced by
    // an empty one.
    Data().SavePlayerData();
    EXPECT_EQ(Player().Coins, 0);
    EXPECT_EQ(Saves, 0);
    Play("wait-text \"Damaged save\"");
    InfoBox::Instance->HidePopup();
    Play("wait-scene LoginScene");

    // A successful load lifts the block on saving. The three saves that follow, one in each
    // backend state, bring the count to 2, not 3.
    EXPECT_TRUE(Data().LoadPlayer(R"({"Coins":5})", R"({"PlayerFleeets":[]})"));
    for (const BackendState& backend : {Online, Offline, LoggedOut}) {
        Backend = backend;
        Data().SavePlayerData();
    }
    EXPECT_EQ(Saves, 2);
}

TEST_F(RunState, OneTimerTicksAtMostOnceAFrameEvenWhilePaused) {
    Data().CreatePlayerData();
    // The second call must not leave a second timer running, which would double the ticks counted
    // below.
    Data().CreatePlayerData();
    // With a scale of 0 scaled time stands still, so the ticks below have to come from unscaled
    // time.
    Engine::Time::SetScale(0.0f);
    std::string calls;
    Data().OnEnergySecondElapsed.AddUnowned([&] { calls += "."; });
    Links().AddEnergy.AddUnowned([&](int energy, int cap) { calls += fmt::format("+{}/{}", energy, cap); });
    Links().SetDailyBonusAvailability.AddUnowned([&](bool) { calls += "bonus"; });
    Data().DataHolder.EnergyIncreaseTime = 2;
    Data().DataHolder.DailyBonusTime = 3;

    Game().App().Step(1.0f);
    // One point below the cap of 20 and a bonus already taken give both countdowns something to
    // do.
    Player().Energy = 19;
    Player().DailyBonusAvailable = false;
    // Gives three ticks: 2.5 seconds count once and the rest is dropped, the two frames of 0.6
    // make one together, and the last frame makes one. The second tick completes the energy
    // interval of 2 and the third the bonus interval of 3, which leaves one second towards the
    // next point.
    for (const float seconds : {2.5f, 0.6f, 0.6f, 1.0f}) {
        Game().App().Step(seconds);
    }
    EXPECT_EQ(calls, ".+1/20..bonus");
    EXPECT_TRUE(Player().DailyBonusAvailable);
    EXPECT_EQ(Data().CurrentEnergyElapsedTime, 1);
}

TEST_F(RunState, ComingBackLogsInOrSynchronisesOnlyWhereThatMakesSense) {
    int logins = 0;
    int synchronisations = 0;
    Links().Login.AddUnowned([&] { ++logins; });
    Links().ConfigureAllTimers = [&](const auto&) { return Count(synchronisations); };
    Checklist().SetStatus(LoadingCheckEnum::PlayFab, LoadingChecklistState::Finished);
    const auto away = [&](const BackendState& backend, double seconds) {
        Backend = backend;
        // Both counters start again at zero, so each pair below describes a single absence.
        logins = synchronisations = 0;
        Game().Away(seconds);
        return std::pair(logins, synchronisations);
    };
    // Nine seconds are too short to matter and eleven are enough. Then an online player is
    // synchronised, a logged-out one is logged in, and offline nothing is tried.
    EXPECT_EQ(away(Online, 9), std::pair(0, 0));
    EXPECT_EQ(away(Online, 11), std::pair(0, 1));
    EXPECT_EQ(away(LoggedOut, 11), std::pair(1, 0));
    EXPECT_EQ(away(Offline, 11), std::pair(0, 0));
}

TEST_F(RunState, TheEnergyNotificationNeedsTenMissingPoints) {
    // A reference to the live list, so changes made by later calls show here. The cast throws if
    // another kind of notification service is installed.
    const auto& pending =
        dynamic_cast<Platform::DesktopNotifications&>(Engine::Service<Platform::LocalNotifications>()).Pending();
    Data().DataHolder.EnergyIncreaseTime = 300;
    Player().Energy = 10;
    Data().SendEnergyNotification();
    Data().SendDailyRewardNotification();
    const DateTime now = Engine::Service<Base::Clock>().Now();
    // Ten points are missing from 20 at 300 seconds each, which makes 3000. The exact comparison
    // relies on a clock that stands still between sending and this check.
    EXPECT_EQ(pending.at(1).FireTime, now.AddSeconds(3000));
    EXPECT_EQ(pending.at(2).FireTime, now.AddDays(1));

    // With nine points missing nothing new is sent, and the notification already pending is
    // withdrawn too.
    Player().Energy = 11;
    Data().SendEnergyNotification();
    EXPECT_FALSE(pending.contains(1));
}

TEST_F(RunState, TheWorldCacheIsDroppedWhenAnOlderVersionWroteItOrItCannotBeRead) {
    Data().CreatePlayerData();
    Data().WorldLevelData = std::make_shared<WorldLevelData>();
    Data().WorldLevelData->WorldID = "World7";
    Data().WorldLevelData->PlayerDataPublic = Profile().Clone();
    Data().SaveWorldLevelData("worldData");
    // Forgets the data in memory, so the World7 checked below must come from the file.
    Data().WorldLevelData.reset();
    ASSERT_TRUE(Data().GetSavedWorldData("worldData"));
    EXPECT_EQ(Data().WorldLevelData->WorldID, "World7");

    // The bytes are those of the file just accepted, so the refusal depends on the name they are
    // stored under and not on their content.
    ASSERT_TRUE(Folder().Write("/older.dat", *Folder().Read("/worldData.dat")));
    EXPECT_FALSE(Data().GetSavedWorldData("older"));
    EXPECT_FALSE(Folder().Exists("/older.dat"));

    // This time the name is the accepted one and the content is damaged. In both cases the file is
    // deleted as well as refused.
    ASSERT_TRUE(Folder().Write("/worldData.dat", "AAAA"));
    EXPECT_FALSE(Data().GetSavedWorldData("worldData"));
    EXPECT_FALSE(Folder().Exists("/worldData.dat"));
}

TEST_F(RunState, ANewProfilePictureReplacesTheCachedOneAndAnUnknownCountryHasTheDefaultFlag) {
    const auto flag = GameDataManager::GetReference<const Engine::Sprite>(nullptr, "Flags/fr");
    Data().SetProfilePicture(flag->Texture);
    const auto first = Data().ProfilePictureSprite;
    // Even the same texture gets a new sprite, and the entry cached under the player's ID has to
    // change with it.
    Data().SetProfilePicture(flag->Texture);
    EXPECT_NE(Data().ProfilePictureSprite, first);
    EXPECT_EQ(GameDataManager::Instance->DownloadedProfilePictures.at("ADA"), Data().ProfilePictureSprite);

    int detections = 0;
    Links().DetectCountryCode = [&] { return Count(detections); };
    // An upper-case code finds the sprite stored under "Flags/fr".
    Data().SetFlag("FR");
    EXPECT_EQ(Data().CountryFlag, flag);
    // An unknown code is still kept in the profile; only the picture falls back to the default.
    // The call after it leaves that code in place, and the three calls together start one
    // detection.
    Data().SetFlag("??");
    Data().SetFlag("");
    EXPECT_EQ(Data().CountryFlag, Data().DefaultFlag);
    EXPECT_EQ(Profile().CountryCode, "??");
    EXPECT_EQ(detections, 1);
}

TEST_F(RunState, PreferencesAreSavedAtOnceAndGoWithThePlayer) {
    PrefsManager::SetRatingLevel(20);
    // A second object reads the preferences from the folder, which shows that the value was
    // written out and is not just held in memory.
    EXPECT_EQ(Platform::Preferences(Folder().Path()).GetInt("RatingLevel"), 20);
    Engine::Service<Platform::Preferences>().SetInt("Outlines", 2);
    // A stored 2 doesn't count as true, and neither is it the default, which is true as the check
    // after the deletion shows.
    EXPECT_FALSE(PrefsManager::GetOutlines());

    ASSERT_TRUE(Folder().Write("/tmpData.dat", "x"));
    Data().DeletePlayerData();
    EXPECT_EQ(PrefsManager::GetRatingLevel(), 10);
    EXPECT_TRUE(PrefsManager::GetOutlines());
    EXPECT_FALSE(Folder().Exists("/tmpData.dat"));
}

TEST_F(RunState, FlagsThatNoScreenUsesKeepTheirStoredKeys) {
    using Prefs = PrefsManager;
    // Some keys differ from the names of their methods. A key must stay as it is, or flags that
    // players have already stored would read as unset.
    const std::tuple<const char*, bool (*)(), void (*)(bool)> flags[] = {
        {"ArmorMinigame", Prefs::GetArmorRepairTutorial, Prefs::SetArmorRepairTutorial},
        {"WeldingMinigame", Prefs::GetWeldingTutorial, Prefs::SetWeldingTutorial},
        {"ConnectTheWires", Prefs::GetWiresTutorial, Prefs::SetWiresTutorial},
        {"AutoBattle", Prefs::GetAutoBattle, Prefs::SetAutoBattle},
        {"InitPurchases", Prefs::GetInitPurchases, Prefs::SetInitPurchases},
        {"LinkedAppleAccount", Prefs::GetLinkedAppleAcc, Prefs::SetLinkedAppleAcc},
        {"MongoDBInitialData", Prefs::GetInitialMongoDBData, Prefs::SetInitialMongoDBData},
        {"NewYearPromotionPopup", Prefs::GetNewYearPromotion, Prefs::SetNewYearPromotion},
        {"LocalSaveLoaded", Prefs::GetLocalSaveLoaded, Prefs::SetLocalSaveLoaded}};
    for (const auto& [key, get, set] : flags) {
        EXPECT_FALSE(get()) << key;
        set(true);
        EXPECT_TRUE(get()) << key;
        EXPECT_EQ(Platform::Preferences(Folder().Path()).GetInt(key), 1) << key;
    }
}

} // namespace
} // namespace Quorvex
