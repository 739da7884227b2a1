/*
 * Plays the game once to make a sound data folder, then starts it on changed copies and compares a
 * phrase that says how each start went. StartWith copies the folder, applies the change and lets
 * Watch read the outcome from the active scene, the messages on screen and the crystal balance.
 * MakeFolder must run first, as the copies are taken from what it leaves. Some tests spoil the
 * bytes of the files, others keep them readable but put wrong content in them, and the last one
 * loads impossible records into a running game.
 */
#include "base/Random.h"
#include "core/loading/SceneNames.h"
#include "data/EncryptionManager.h"
#include "data/PersistentData.h"
#include "data/records/AllRewardsData.h"
#include "data/records/WorldLevelData.h"
#include "engine/scene/Scenes.h"
#include "online/backend/PlayfabManager.h"
#include "platform/Settings.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Script.h"
#include "tools/drive/Sight.h"
#include "tools/drive/Veteran.h"

#include <iostream>
#include <sstream>

namespace Quorvex {
namespace {

namespace fs = std::filesystem;

// The mark of the original player: a start that shows this balance has loaded the old save, and
// one that shows another has begun a new game.
constexpr int Crystals = 777;

constexpr std::string_view PlaysOn = "plays on";
constexpr std::string_view TellsAndPlaysOn = "tells of the damage and plays on";
constexpr std::string_view TellsItCannotSave = "tells that it cannot save and plays on";
constexpr std::string_view TellsAndStartsAnew = "tells of the damage and starts a new game";
constexpr std::string_view StartsAnew = "starts a new game";
constexpr std::string_view AsksWhoPlays = "shows the login screen";
constexpr std::string_view TellsAndAsksWhoPlays = "tells of the damage and shows the login screen";
constexpr std::string_view NamesTheFile = "ends with a message that names the file";

// CutShort keeps the first half of the bytes. Scrambled keeps the length and the bytes themselves,
// but changes their order.
enum class Damage { CutShort, Scrambled };

/// A data folder made by playing, and starts of the game on copies of it that have been changed.
class DataFolders : public testing::Test {
public:
    using Change = std::function<void(const std::string& folder)>;
    /// Looks at the running game after the start.
    using Inspect = std::function<void(Drive::DrivenGame& game, const std::string& folder)>;

protected:
    static AppOptions OptionsFor(const std::string& folder) {
        AppOptions options;
        // Settings and saved data share one folder, so a single copy holds both and either can be
        // damaged in it.
        options.DataFolder = options.ConfigurationFolder = folder;
        return options;
    }

    void MakeFolder(const std::string& opening, Drive::PlayerFigures figures = {}) {
        ASSERT_TRUE(Base::Files::Write(_sound.Path() + "/settings.json", R"({"ServerUrl": ""})"));
        // The game is destroyed when this function returns, so StartWith never copies the folder
        // while this game is still writing to it.
        Drive::DrivenGame game(OptionsFor(_sound.Path()));
        std::istringstream lines(opening);
        Drive::Script(game, std::cout).Run(lines, "opening");
        // Replaces whatever the caller passed, because Watch tells the old player from a new one
        // by this balance.
        figures.Crystals = Crystals;
        Drive::SetPlayerFigures(game, figures);
    }

    const std::string& Sound() const { return _sound.Path(); }

    /// How the game starts on a copy of the folder that `change` has changed.
    std::string StartWith(const std::string& file, const Change& change, const Inspect& inspect = {}) const {
        // The change is made to a copy, so the sound folder stays as it was and one case cannot
        // affect the next. The copy is declared before the game and so outlives it.
        const Base::Files::TemporaryFolder copy;
        fs::copy(_sound.Path(), copy.Path(), fs::copy_options::recursive);
        change(copy.Path());
        try {
            Drive::DrivenGame game(OptionsFor(copy.Path()));
            // Taken before the inspection, which may wait while the game moves on to another
            // scene.
            std::string outcome(Watch(game));
            if (inspect) {
                inspect(game, copy.Path());
            }
            return outcome;
        } catch (const std::exception& error) {
            // An error that mentions the damaged file counts as the expected refusal. Any other
            // text is returned whole, so that the failed comparison shows it. An exception thrown
            // by the inspection ends up here too.
            return std::string_view(error.what()).find(file) != std::string::npos ? std::string(NamesTheFile)
                                                                                  : error.what();
        }
    }

private:
    static std::string_view Watch(Drive::DrivenGame& game) {
        const auto isIn = [](std::string_view scene) { return Engine::Scenes::Get().Active().Name() == scene; };
        game.Errors().AllowAllButExceptions();
        game.SetFrameRate(30);
        game.WaitUntil([&] { return !isIn(SceneNames::PreSplash) && !isIn(SceneNames::Splash); }, "the start-up", 120);
        // The screen is searched only once for each message, so this leaves time for one to appear
        // after the scene has changed.
        game.Wait(1.0f);
        const bool told = Drive::Sight::HasText("Damaged save");
        // The login screen is ruled out first: a start that stops there must not be judged by a
        // balance.
        if (isIn(SceneNames::Login)) {
            return told ? TellsAndAsksWhoPlays : AsksWhoPlays;
        }
        if (PersistentData::Instance->AllPlayerData->PlayerData.Crystals == Crystals) {
            // If both messages are on screen, the one about damage decides the outcome.
            return told ? TellsAndPlaysOn : Drive::Sight::HasText("Saving failed") ? TellsItCannotSave : PlaysOn;
        }
        return told ? TellsAndStartsAnew : StartsAnew;
    }

    Base::Files::TemporaryFolder _sound;
};

/// Damages each file of a data folder in turn.
class DamagedFiles : public DataFolders, public testing::WithParamInterface<Damage> {
protected:
    /// With a file that is not listed, the game must play on with the same player.
    void ExpectOutcomes(std::map<std::string, std::string_view> outcomes) const {
        // The loop goes by what the game has really written, so a new kind of file is tested
        // without being listed.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Sound())) {
            const std::string file = fs::relative(entry, Sound());
            if (entry.is_regular_file() && file != "driver-clock") {
                // Taking the entry out of the map leaves behind those whose file was never met. If
                // seven files are listed and six are found, one entry remains and the check after
                // the loop fails.
                const auto listed = outcomes.extract(file);
                EXPECT_EQ(StartWithDamaged(file), listed ? listed.mapped() : PlaysOn) << file;
            }
        }
        // The message is put together only when the check fails, so begin() is not read from an
        // empty map.
        EXPECT_TRUE(outcomes.empty()) << "the game has written no " << outcomes.begin()->first;
    }

    // Only the first name is passed on to StartWith, so an error that mentions just the second
    // file does not count as naming the file.
    std::string StartWithDamaged(const std::string& file, const std::string& alsoDamaged = {}) const {
        return StartWith(file, [&](const std::string& folder) {
            Spoil(folder + "/" + file);
            if (!alsoDamaged.empty()) {
                Spoil(folder + "/" + alsoDamaged);
            }
        });
    }

private:
    static void Spoil(const std::string& path) {
        std::string bytes = *Base::Files::Read(path);
        // A file of 101 bytes keeps its first 50.
        if (GetParam() == Damage::CutShort) {
            bytes.resize(bytes.size() / 2);
        } else {
            // Swapping keeps the file's alphabet, so that Base64 still decodes.
            Base::Random random(1);
            // A file of 400 bytes gets 100 swaps, which move at most 200 of its bytes, and one of
            // fewer than four bytes stays as it is. The fixed seed repeats the same damage in each
            // run.
            for (std::size_t swaps = bytes.size() / 4; swaps > 0; --swaps) {
                std::swap(random.Pick(bytes), random.Pick(bytes));
            }
        }
        ASSERT_TRUE(Base::Files::Write(path, bytes));
    }
};

TEST_P(DamagedFiles, OfAnOfflinePlayer) {
    MakeFolder("include common/tutorial-battle.journey");
    // The private and the public record belong together, so damage to either costs the player the
    // game. The star-system cache is listed although its outcome is the default one, because a
    // listed file must also exist.
    ExpectOutcomes({{"tmpData.dat", TellsAndStartsAnew},
                    {"tmpPublicData.dat", TellsAndStartsAnew},
                    {"tutData.dat", TellsAndPlaysOn},
                    {"worldData.dat", PlaysOn},
                    {"preferences.json", TellsAndAsksWhoPlays},
                    {"settings.json", NamesTheFile},
                    {"backend/quorvex.sqlite3", TellsAndPlaysOn}});
}

TEST_P(DamagedFiles, OfAnOnlinePlayer) {
    MakeFolder("veteran\n tap ShopTab\n wait-scene ShopScene");
    // The accounts were in the database: the player begins again on a new one, and the old one is kept.
    ExpectOutcomes({{"settings.json", NamesTheFile},
                    {"preferences.json", TellsAndPlaysOn},
                    {"backend/quorvex.sqlite3", TellsAndStartsAnew}});
    // Without the id the account cannot be reached from this device, but perhaps by another login.
    EXPECT_EQ(StartWithDamaged("device/id", "device/id.copy"), TellsAndAsksWhoPlays);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFiles, testing::Values(Damage::CutShort, Damage::Scrambled),
                         [](const auto& test) { return test.param == Damage::CutShort ? "CutShort" : "Scrambled"; });

/// Edits the JSON in an encrypted file of the folder.
void EditEncrypted(const std::string& path, bool world, const std::function<void(Base::Json&)>& edit) {
    const Platform::Settings defaults;
    // The star-system cache has a phrase of its own. The edited text must be encrypted with the
    // phrase it was decrypted with, or the game would meet an unreadable file instead of wrong
    // content.
    const std::string& phrase = world ? defaults.WorldPassPhrase : defaults.SavePassPhrase;
    Base::Json json = *Base::Json::Parse(*EncryptionManager::Decrypt(*Base::Files::Read(path), phrase));
    edit(json);
    ASSERT_TRUE(Base::Files::Write(path, EncryptionManager::Encrypt(json.Dump(), phrase)));
}

DataFolders::Change Edit(std::string file, std::function<void(Base::Json&)> edit) {
    // The closure owns both values, because it runs long after this call has returned, when
    // StartWith applies the change.
    return [file = std::move(file), edit = std::move(edit)](const std::string& folder) {
        EditEncrypted(folder + "/" + file, file == "worldData.dat", edit);
    };
}

DataFolders::Change Replace(std::string file, std::string withFile) {
    // Used for the two player records, which share one pass phrase: the file that is put in place
    // still decrypts and parses, and only its content is wrong.
    return [=](const std::string& folder) {
        fs::copy_file(folder + "/" + withFile, folder + "/" + file, fs::copy_options::overwrite_existing);
    };
}

void ExpectSetAside(const std::string& folder, std::initializer_list<std::string_view> files) {
    for (const std::string_view file : files) {
        EXPECT_TRUE(fs::exists(fmt::format("{}/{}.damaged", folder, file))) << file << " has not been set aside";
    }
}

/// The game is at home, facing an opponent with a fleet, and the star-system cache on disk holds one too.
void ExpectAnOpponent(Drive::DrivenGame& game, const std::string& folder) {
    game.WaitUntil([] { return Engine::Scenes::Get().Active().Name() == SceneNames::Fleet; }, "the home screen", 30);
    const auto& enemy = PersistentData::Instance->EnemyData;
    // A fatal check, because the next line reads the first fleet. It leaves this function only,
    // not the test that called it.
    ASSERT_TRUE(enemy && !enemy->PlayerFleeets.empty());
    EXPECT_FALSE(enemy->PlayerFleeets.front()->ShipsList.empty());
    const Platform::Settings defaults;
    const auto cached = Base::FromJsonText<WorldLevelData>(
        *EncryptionManager::Decrypt(*Base::Files::Read(folder + "/worldData.dat"), defaults.WorldPassPhrase));
    ASSERT_TRUE(cached && cached->PlayerDataPublic);
    EXPECT_FALSE(cached->PlayerDataPublic->PlayerFleeets.empty());
}

struct WellFormedDamage {
    std::string_view Name;
    // The name that StartWith looks for in an error. What is really damaged depends on the change
    // alone, so the two must be kept in step.
    std::string File;
    DataFolders::Change Change;
    std::string_view Outcome;
    // Runs only when the game has started without an exception.
    DataFolders::Inspect Inspect;
};

using WellFormedFiles = DataFolders;

/// Files that read as JSON, and even as records, but not as the ones that they must be.
TEST_F(WellFormedFiles, OfAnOfflinePlayerAreSetAsideOrBounded) {
    MakeFolder("include common/tutorial-battle.journey", {.Progress = 1});
    const auto player = [] { return PersistentData::Instance->AllPlayerData; };
    // Both records must be set aside even when only one is damaged, so that no half of the old
    // player is left beside the new one.
    const auto setAsidePair = [](Drive::DrivenGame&, const std::string& folder) {
        ExpectSetAside(folder, {"tmpData.dat", "tmpPublicData.dat"});
    };
    const std::vector<WellFormedDamage> cases{
        {"the private record holds the public one", "tmpData.dat", Replace("tmpData.dat", "tmpPublicData.dat"),
         TellsAndStartsAnew, setAsidePair},
        {"the public record holds the private one", "tmpPublicData.dat", Replace("tmpPublicData.dat", "tmpData.dat"),
         TellsAndStartsAnew, setAsidePair},
        {"the private record is empty", "tmpData.dat",
         Edit("tmpData.dat", [](Base::Json& json) { json = Base::Json::Object(); }), TellsAndStartsAnew, setAsidePair},
        {"a thousand ships", "tmpPublicData.dat",
         Edit("tmpPublicData.dat",
              [](Base::Json& json) {
                  // A copy rather than a reference, because the next line throws away the array
                  // that it comes from.
                  const Base::Json ship = json["PlayerShips"].Items().front();
                  json.Set("PlayerShips", Base::Json::Array());
                  for (int i = 0; i < 1000; ++i) {
                      json.Edit("PlayerShips").Push(ship);
                  }
              }),
         TellsAndStartsAnew, setAsidePair},
        {"a thousand slots", "tmpData.dat",
         Edit("tmpData.dat",
              [](Base::Json& json) {
                  // The slots are added to those already there, so the list ends up with at least
                  // a thousand.
                  for (int i = 0; i < 1000; ++i) {
                      json.Edit("ShipSlots").Push(Base::Json::Object());
                  }
              }),
         TellsAndStartsAnew, setAsidePair},
        {"the most coins that there can be, and a reward", "tmpData.dat",
         Edit("tmpData.dat", [](Base::Json& json) { json.Set("Coins", std::numeric_limits<int>::max()); }), PlaysOn,
         [&](Drive::DrivenGame& game, const std::string&) {
             (void)PlayfabManager::Instance->AddRewards(AllRewardsData{.Coins = 1000, .Experience = 10}, false);
             game.Wait(0.5f);
             // Adding 1000 to the largest int would overflow, so the balance must stay at that
             // limit instead of wrapping round to a negative number.
             EXPECT_EQ(player()->PlayerData.Coins, std::numeric_limits<int>::max());
         }},
        {"balances below nothing", "tmpData.dat",
         Edit("tmpData.dat",
              [](Base::Json& json) {
                  json.Set("Coins", -5000);
                  json.Set("Energy", -100);
                  json.Set("MaxEnergy", -1);
              }),
         PlaysOn,
         [&](Drive::DrivenGame&, const std::string&) {
             const PlayerData& records = player()->PlayerData;
             // The coins must come back from -5000 to exactly 0. For the energy only the lower
             // bounds are checked, so a value above them passes too.
             EXPECT_EQ(records.Coins, 0);
             EXPECT_GE(records.Energy, 0);
             EXPECT_GE(records.MaxEnergy, 1);
         }},
        {"a level that the experience does not reach", "tmpPublicData.dat",
         Edit("tmpPublicData.dat", [](Base::Json& json) { json.Set("Level", std::numeric_limits<int>::max()); }),
         PlaysOn,
         [&](Drive::DrivenGame&, const std::string&) {
             const auto records = player();
             // The expected level is worked out from the experience, so the test holds whatever
             // the opening battle has earned.
             EXPECT_EQ(records->PlayerDataPublic->Level,
                       PersistentData::Instance->DataHolder.LevelFor(records->PlayerData.Experience));
         }},
        // The player has won a progress battle, and so is past the tutorial's.
        {"the tutorial's states are an object", "tutData.dat",
         Edit("tutData.dat", [](Base::Json& json) { json = Base::Json::Object({{"ID", "StartBattle"}}); }),
         TellsAndPlaysOn,
         [](Drive::DrivenGame& game, const std::string& folder) {
             ExpectSetAside(folder, {"tutData.dat"});
             game.WaitUntil([] { return Engine::Scenes::Get().Active().Name() == SceneNames::Fleet; },
                            "the home screen", 30);
         }},
        {"the database is cut short", "backend/quorvex.sqlite3",
         [](const std::string& folder) { fs::resize_file(folder + "/backend/quorvex.sqlite3", 4096); }, TellsAndPlaysOn,
         [](Drive::DrivenGame&, const std::string& folder) {
             ExpectSetAside(folder, {"backend/quorvex.sqlite3"});
             // The file that was set aside still has the length it was cut to, which shows that it
             // was not filled up again before it was moved.
             EXPECT_EQ(fs::file_size(folder + "/backend/quorvex.sqlite3.damaged"), 4096);
         }},
        {"the backend's folder is a file", "backend",
         [](const std::string& folder) {
             // The folder has to go first, since a file cannot be written under a name that a
             // folder holds.
             fs::remove_all(folder + "/backend");
             ASSERT_TRUE(Base::Files::Write(folder + "/backend", "not a folder"));
         },
         TellsItCannotSave,
         [](Drive::DrivenGame&, const std::string& folder) {
             // The game must leave the file that is in its way untouched, and not replace it with
             // a folder.
             EXPECT_EQ(*Base::Files::Read(folder + "/backend"), "not a folder");
         }},
    };
    // The cases share the folder made above, but each starts on its own copy, so their order does
    // not matter.
    for (const WellFormedDamage& damage : cases) {
        EXPECT_EQ(StartWith(damage.File, damage.Change, damage.Inspect), damage.Outcome) << damage.Name;
    }
}

/// The cached star system must never stop a start: it is made anew.
TEST_F(WellFormedFiles, OfTheStarSystemCacheAreMadeAnew) {
    MakeFolder("veteran");
    const auto opponent = [](std::function<void(Base::Json&)> edit) {
        // Narrows an edit to the opponent's part of the cache, so that the cases below need not
        // reach into the whole star system.
        return Edit("worldData.dat", [edit](Base::Json& world) { edit(world.Edit("PlayerDataPublic")); });
    };
    const std::vector<std::pair<std::string_view, DataFolders::Change>> cases{
        // The first that the star-system fuzzer found.
        {"no opponent", Edit("worldData.dat", [](Base::Json& world) { world.Erase("PlayerDataPublic"); })},
        {"a null opponent", opponent([](Base::Json& enemy) { enemy = Base::Json(); })},
        {"an empty opponent", opponent([](Base::Json& enemy) { enemy = Base::Json::Object(); })},
        {"null fleets", opponent([](Base::Json& enemy) { enemy.Set("PlayerFleeets", Base::Json()); })},
        {"a fleet of ships that are not there",
         opponent([](Base::Json& enemy) { enemy.Set("PlayerShips", Base::Json::Array()); })},
        {"two thousand asteroids without a model",
         Edit("worldData.dat",
              [](Base::Json& world) {
                  for (int i = 0; i < 2000; ++i) {
                      world.Edit("Asteroids").Push(Base::Json::Object({{"Index", 99}}));
                  }
              })},
    };
    for (const auto& [name, change] : cases) {
        // Playing on is not enough, as the game could do so with no one to fight. The inspection
        // therefore asks for an opponent with a fleet, in memory and on disk.
        EXPECT_EQ(StartWith("worldData.dat", change, ExpectAnOpponent), PlaysOn) << name;
    }
}

using OddSaves = GameTest;

TEST_F(OddSaves, APlayerWithoutAFleetAndWithImpossibleProgressCanPlay) {
    // The lowest int lies below any valid level, experience or quest value, and overflows if it is
    // negated or reduced.
    constexpr int Impossible = std::numeric_limits<int>::min();
    Drive::BecomeVeteran(Start());
    // The reference is read again after LoadPlayer, so the test relies on that call filling this
    // same object.
    AllPlayerData& records = *PersistentData::Instance->AllPlayerData;
    records.PlayerDataPublic->PlayerFleeets.clear();
    records.PlayerDataPublic->Level = Impossible;
    records.PlayerData.Experience = Impossible;
    records.PlayerQuestData.ActiveDailyQuests.at(0).CompletionValue = Impossible;

    // The records are written out and loaded again, so that the odd values pass through the loader
    // as they would from a save. The three texts are complete before the call begins, so it may
    // overwrite the records they came from.
    ASSERT_TRUE(PersistentData::Instance->LoadPlayer(records.PlayerData.GetPlayerDataJson(),
                                                     records.GetPlayerPublicDataJson(),
                                                     Base::ToJsonText(records.PlayerQuestData)));
    // With the experience raised to 0, the level must be the first one.
    EXPECT_EQ(records.PlayerDataPublic->Level, 1);
    EXPECT_EQ(records.PlayerData.Experience, 0);
    EXPECT_EQ(records.PlayerQuestData.ActiveDailyQuests.at(0).CompletionValue, 0);
    // Shows that the fleet editor opens and lists ships even though the loaded player had no
    // fleet.
    Play("load-scene FleetScene\n tap EditFleet\n wait-for ShipCard");
}

} // namespace
} // namespace Quorvex
