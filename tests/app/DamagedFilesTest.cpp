#include "base/Random.h"
#include "core/loading/SceneNames.h"
#include "data/PersistentData.h"
#include "engine/scene/Scenes.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Script.h"
#include "tools/drive/Sight.h"
#include "tools/drive/Veteran.h"

#include <iostream>
#include <sstream>

namespace Quorvex {
namespace {

namespace fs = std::filesystem;

constexpr int Crystals = 777;

constexpr std::string_view PlaysOn = "plays on";
constexpr std::string_view TellsAndStartsAnew = "tells of the damage and starts a new game";
constexpr std::string_view StartsAnew = "starts a new game";
constexpr std::string_view AsksWhoPlays = "shows the login screen";
constexpr std::string_view TellsAndAsksWhoPlays = "tells of the damage and shows the login screen";
constexpr std::string_view NamesTheFile = "ends with a message that names the file";

enum class Damage { CutShort, Scrambled };

/// Damages each file of a data folder in turn, and starts the game on a copy.
class DamagedFiles : public testing::TestWithParam<Damage> {
protected:
    static AppOptions OptionsFor(const std::string& folder) {
        AppOptions options;
        options.DataFolder = options.ConfigurationFolder = folder;
        return options;
    }

    void MakeFolder(const std::string& opening) {
        ASSERT_TRUE(Base::Files::Write(_sound.Path() + "/settings.json", R"({"ServerUrl": ""})"));
        Drive::DrivenGame game(OptionsFor(_sound.Path()));
        std::istringstream lines(opening);
        Drive::Script(game, std::cout).Run(lines, "opening");
        Drive::SetPlayerFigures(game, {.Crystals = Crystals});
    }

    /// With a file that is not listed, the game must play on with the same player.
    void ExpectOutcomes(std::map<std::string, std::string_view> outcomes) const {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_sound.Path())) {
            const std::string file = fs::relative(entry, _sound.Path());
            if (entry.is_regular_file() && file != "driver-clock") {
                const auto listed = outcomes.extract(file);
                EXPECT_EQ(StartWithDamaged(file), listed ? listed.mapped() : PlaysOn) << file;
            }
        }
        EXPECT_TRUE(outcomes.empty()) << "the game has written no " << outcomes.begin()->first;
    }

private:
    static void Spoil(const std::string& path) {
        std::string bytes = *Base::Files::Read(path);
        if (GetParam() == Damage::CutShort) {
            bytes.resize(bytes.size() / 2);
        } else {
            // Swapping keeps the file's alphabet, so that Base64 still decodes.
            Base::Random random(1);
            for (std::size_t swaps = bytes.size() / 4; swaps > 0; --swaps) {
                std::swap(random.Pick(bytes), random.Pick(bytes));
            }
        }
        ASSERT_TRUE(Base::Files::Write(path, bytes));
    }

protected:
    std::string StartWithDamaged(const std::string& file, const std::string& alsoDamaged = {}) const {
        const Base::Files::TemporaryFolder copy;
        fs::copy(_sound.Path(), copy.Path(), fs::copy_options::recursive);
        Spoil(copy.Path() + "/" + file);
        if (!alsoDamaged.empty()) {
            Spoil(copy.Path() + "/" + alsoDamaged);
        }
        try {
            Drive::DrivenGame game(OptionsFor(copy.Path()));
            return std::string(Watch(game));
        } catch (const std::exception& error) {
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
        game.Wait(1.0f);
        if (isIn(SceneNames::Login)) {
            return Drive::Sight::HasText("Damaged save") ? TellsAndAsksWhoPlays : AsksWhoPlays;
        }
        if (PersistentData::Instance->AllPlayerData->PlayerData.Crystals == Crystals) {
            return PlaysOn;
        }
        return Drive::Sight::HasText("Damaged save") ? TellsAndStartsAnew : StartsAnew;
    }

    Base::Files::TemporaryFolder _sound;
};

TEST_P(DamagedFiles, OfAnOfflinePlayer) {
    MakeFolder("include common/tutorial-battle.journey");
    ExpectOutcomes({{"tmpData.dat", TellsAndStartsAnew},
                    {"tmpPublicData.dat", TellsAndStartsAnew},
                    {"tutData.dat", PlaysOn},
                    {"worldData.dat", PlaysOn},
                    {"preferences.json", AsksWhoPlays},
                    {"settings.json", NamesTheFile},
                    {"backend/quorvex.sqlite3", NamesTheFile}});
}

TEST_P(DamagedFiles, OfAnOnlinePlayer) {
    MakeFolder("veteran\n tap ShopTab\n wait-scene ShopScene");
    ExpectOutcomes({{"settings.json", NamesTheFile}, {"backend/quorvex.sqlite3", NamesTheFile}});
    // Without the id the account cannot be reached from this device, but perhaps by another login.
    EXPECT_EQ(StartWithDamaged("device/id", "device/id.copy"), TellsAndAsksWhoPlays);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFiles, testing::Values(Damage::CutShort, Damage::Scrambled),
                         [](const auto& test) { return test.param == Damage::CutShort ? "CutShort" : "Scrambled"; });

using OddSaves = GameTest;

TEST_F(OddSaves, APlayerWithoutAFleetAndWithImpossibleProgressCanPlay) {
    constexpr int Impossible = std::numeric_limits<int>::min();
    Drive::BecomeVeteran(Start());
    AllPlayerData& records = *PersistentData::Instance->AllPlayerData;
    records.PlayerDataPublic->PlayerFleeets.clear();
    records.PlayerDataPublic->Level = Impossible;
    records.PlayerData.Experience = Impossible;
    records.PlayerQuestData.ActiveDailyQuests.at(0).CompletionValue = Impossible;

    ASSERT_TRUE(PersistentData::Instance->LoadPlayer(records.PlayerData.GetPlayerDataJson(),
                                                     records.GetPlayerPublicDataJson(),
                                                     Base::ToJsonText(records.PlayerQuestData)));
    EXPECT_EQ(records.PlayerDataPublic->Level, 1);
    EXPECT_EQ(records.PlayerData.Experience, 0);
    EXPECT_EQ(records.PlayerQuestData.ActiveDailyQuests.at(0).CompletionValue, 0);
    Play("load-scene FleetScene\n tap EditFleet\n wait-for ShipCard");
}

} // namespace
} // namespace Quorvex
