#include "battle/flow/BattleSceneManager.h"
#include "building/fleet/home/FleetSceneCamRotator.h"
#include "building/fleet/home/FleetSceneManager.h"
#include "building/fleet/preview/FleetPickUI.h"
#include "building/fleet/preview/NameTagLayout.h"
#include "building/fleet/preview/StatsUI.h"
#include "core/loading/LoadingScreen.h"
#include "core/localization/Localization.h"
#include "data/PrefsManager.h"
#include "data/records/WorldLevelData.h"
#include "progression/rewards/effects/ItemBurstEffect.h"
#include "ships/Ship.h"
#include "tests/support/HomeTest.h"
#include "tools/drive/StagedBattle.h"

namespace Quorvex {
namespace {

class HomeScreen : public HomeTest {
protected:
    static PlayerDataPublic& Public() { return *Records().PlayerDataPublic; }
    static FleetPickUI& OwnPreview() { return *All<FleetPickUI>().front(); }
};

TEST_F(HomeScreen, TheOpponentStaysUntilTheProgressLevelChanges) {
    GoHome();
    const std::string first = Base::ToJsonText(*Data().EnemyData);
    EXPECT_EQ(Data().ActiveWorldLevelData, nullptr);

    // As after a restart, only the file is left.
    Data().WorldLevelData = nullptr;
    Data().EnemyData = nullptr;
    GoHome();
    EXPECT_EQ(Base::ToJsonText(*Data().EnemyData), first);
    EXPECT_EQ(Data().ActiveWorldLevelData, Data().WorldLevelData);

    ++Player().ProgressLevel;
    GoHome();
    EXPECT_NE(Base::ToJsonText(*Data().EnemyData), first);
    EXPECT_EQ(Data().WorldLevelData->WorldID, "World1");
    EXPECT_EQ(Data().ActiveWorldLevelData, nullptr);
}

TEST_F(HomeScreen, APreviewWithLoadedAssetsListsEveryShipBeforeItReportsEvenPastAMissingOne) {
    GoHome();
    const auto fleet = std::make_shared<FleetConfigurationData>(*Public().PlayerFleeets.front());
    fleet->ShipsList.insert(fleet->ShipsList.begin(), {.ShipDataUniqueID = "sold"});
    fleet->ShipsList.back().LocalPosition = {2.0f, -3.0f, 7.0f};
    std::vector<std::size_t> reports;
    OwnPreview().AssignData(fleet, Records().PlayerDataPublic, [&] { reports.push_back(OwnPreview().Ships.size()); });
    Game().Step(5);

    EXPECT_EQ(reports, std::vector<std::size_t>{2});
    EXPECT_EQ(OwnPreview().GetObject().ChildCount(), 3);
    const Vector3 place = OwnPreview().Ships.back()->GetTransform().LocalPosition();
    EXPECT_EQ(Vector2(place.x, place.z), Vector2(2.0f, -3.0f));
    const Engine::Object& labels = *Engine::Scenes::Get().FindWithTag(FleetPickUI::LabelCanvasTag);
    EXPECT_EQ(labels.ChildCount(), std::ssize(Ship::All()));
}

TEST_F(HomeScreen, NameTagsOfACrowdedFleetKeepOffTheHullsAndEachOther) {
    Drive::StagedBattle::GiveFleet(Public(), Drive::StagedBattle::MixedFleet(8));
    GoHome();
    Game().Wait(1);
    std::vector<Engine::Rect> taken;
    for (const Ship* ship : Ship::All()) {
        taken.push_back(NameTagLayout::HullOnScreen(*ship));
    }
    const Engine::Object& labels = *Engine::Scenes::Get().FindWithTag(FleetPickUI::LabelCanvasTag);
    for (int i = 0; i < labels.ChildCount(); ++i) {
        const Engine::Rect tag = Engine::RectOf(*labels.Child(i).FindDescendant("NameTag")).ScreenRect();
        const Engine::Rect letters = tag.Expanded(-tag.Height() / 4);
        EXPECT_TRUE(std::ranges::none_of(taken, [&](const auto& other) { return letters.Overlaps(other); })) << i;
        taken.push_back(tag);
    }
}

TEST_F(HomeScreen, StatisticsAreSummedAndEvasionIsAveraged) {
    GoHome();
    EXPECT_FALSE(Shows("PlayerStats"));
    Game().Tap("OpenStats");
    EXPECT_EQ(TextOf("PlayerStats/Health/Value"), "2,000");

    for (float chance = 0.1f; const auto& ship : OwnPreview().Ships) {
        ship->Evasion = 1.0f;
        ship->Evasion = chance / ship->EvasionChance();
        chance += 0.1f;
    }
    All<StatsUI>().front()->SetData(OwnPreview().Ships);
    EXPECT_EQ(TextOf("PlayerStats/Evasion/Value"), "15.00%");
    Game().Tap("CloseStats");
    EXPECT_FALSE(Shows("EnemyStats"));
}

TEST_F(HomeScreen, PendingFlagsActOnceOnArrival) {
    Player().ProgressLevel = 10;
    PrefsManager::SetLevelUpFlag(true);
    PrefsManager::SetProgressRewardFlag(true);
    for (const bool pending : {true, false}) {
        GoHome();
        Game().Wait(0.2f);
        EXPECT_EQ(Shows("LevelUpScreen"), pending);
        // The tenth battle of a stage pays crystals too.
        EXPECT_EQ(All<ItemBurstEffect>().size(), pending ? 2u : 0u);
    }
}

TEST_F(HomeScreen, AnInvalidShipOutsideTheFleetBlocksTheAttack) {
    const auto spare = std::make_shared<PlayerShipData>(*Public().PlayerShips.front());
    spare->UniqueID = "spare";
    std::ranges::fill(spare->AssignedComponentIntegerIDs, 101);
    Public().PlayerShips.push_back(spare);
    GoHome();
    Play("tap AttackButton\n wait-text \"Some ships not valid!\"");
    EXPECT_TRUE(Backend().Requests.empty());
}

TEST_F(HomeScreen, AnAttackSpendsEnergyAndFightsTheOpponentThatWasShown) {
    GoHome();
    const auto opponent = Data().EnemyData;
    Game().Tap("AttackButton");
    Game().WaitForScene(SceneNames::Battle);
    Game().Step(5);
    EXPECT_EQ(BattleSceneManager::Instance->PlayersInGame, std::vector({Records().PlayerDataPublic, opponent}));
    EXPECT_EQ(Stored<PlayerData>("PlayerData").Energy, 18);
}

TEST_F(HomeScreen, AnAttackWithoutEnergyStaysHome) {
    Player().Energy = 1;
    Save();
    GoHome();
    Game().Tap("AttackButton");
    Drain();
    Game().Wait(1.0f);
    EXPECT_FALSE(LoadingScreen::Instance->GetObject().IsActive());
    EXPECT_EQ(Engine::Scenes::Get().Active().Name(), SceneNames::Fleet);
    EXPECT_EQ(Player().Energy, 1);
}

TEST_F(HomeScreen, TheEditorGetsACopyOfTheFleet) {
    GoHome();
    FleetSceneManager::Instance->Button_Edit();
    EXPECT_NE(Data().FleetEditConfigurationData, Public().PlayerFleeets.front());
    EXPECT_EQ(Base::ToJsonText(*Data().FleetEditConfigurationData), Base::ToJsonText(*Public().PlayerFleeets.front()));
}

TEST_F(HomeScreen, OnlyADragThatStartsInSpaceTiltsTheCamera) {
    GoHome();
    const Engine::Transform& rig = All<FleetSceneCamRotator>().front()->GetTransform();
    const float pitch = rig.EulerAngles().x;
    Play("drag AttackButton 50%,40%");
    EXPECT_EQ(rig.EulerAngles().x, pitch);
    Play("drag 30%,40% 60%,50%");
    EXPECT_GT(rig.EulerAngles().x, pitch + 5.0f);
    EXPECT_NEAR(rig.EulerAngles().y, 0.0f, 0.01f);
}

TEST_F(HomeScreen, EveryTextFitsInEveryLanguage) {
    for (const char* language : {"EN", "DE", "FR", "RU", "JP"}) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        Data().OpenDailyLoginPanel = true;
        PrefsManager::SetLevelUpFlag(true);
        GoHome();
        Play("wait 0.3\n expect-texts-fit\n tap LevelUpContinue\n tap ClaimLoginReward\n tap OpenStats\n"
             "tap QuestCard/Title\n wait 0.3\n expect-texts-fit");
    }
}

TEST_F(HomeScreen, TheLevelsFollowAChangeOfLanguage) {
    Records().PlayerDataPublic->Level = 1;
    GoHome();
    EXPECT_EQ(TextOf("PlayerLevel"), "1 LVL");
    Localization::SetLanguage("DE");
    Game().Step();
    EXPECT_EQ(TextOf("PlayerLevel"), "Stufe 1");
    EXPECT_TRUE(TextOf("MapTab/Level").ends_with("STUFE 3")) << TextOf("MapTab/Level");
    Localization::SetLanguage("EN");
}

} // namespace
} // namespace Quorvex
