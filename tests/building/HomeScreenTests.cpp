/*
 * Brings up the home screen from prepared records and checks what it shows, what it keeps between
 * visits and when its attack button starts a battle. Tests mostly change records or flags first
 * and then call GoHome, so that the visit meets the new state; the language is the exception,
 * since the open screen has to follow it by itself. Geometry is checked in screen pixels, with
 * hulls, name tags and controls turned into rectangles or outlines that must keep apart.
 */
#include "battle/flow/BattleSceneManager.h"
#include "building/fleet/home/FleetSceneCamRotator.h"
#include "building/fleet/home/FleetSceneManager.h"
#include "building/fleet/preview/FleetPickUI.h"
#include "building/fleet/preview/NameTagLayout.h"
#include "building/fleet/preview/StatsUI.h"
#include "core/loading/LoadingScreen.h"
#include "core/localization/Localization.h"
#include "data/GameDataManager.h"
#include "data/PrefsManager.h"
#include "data/records/WorldLevelData.h"
#include "engine/camera/Camera.h"
#include "engine/ui/UiInspector.h"
#include "progression/rewards/effects/ItemBurstEffect.h"
#include "ships/Ship.h"
#include "tests/support/HomeTest.h"
#include "tools/drive/StagedBattle.h"

namespace Quorvex {
namespace {

/// The corners of a hull's box on the screen, without the empty edges and ends that name tags may cover too.
std::vector<Vector2> OutlineOnScreen(const Ship& ship) {
    // Half of the box, cut to 80 % along x, 60 % along y and 96 % along z, since the corners are
    // counted from its middle.
    const Vector3 half = ship.ShipData->ModelBounds * Vector3(0.8f, 0.6f, 0.96f) / 2.0f;
    std::vector<Vector2> corners;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the number picks the sign of one axis: 5, binary 101, gives (1, -1, 1).
        const Vector3 sign((corner & 1) != 0 ? 1 : -1, (corner & 2) != 0 ? 1 : -1, (corner & 4) != 0 ? 1 : -1);
        corners.emplace_back(
            Engine::Camera::Main()->WorldToScreenPoint(ship.GetTransform().TransformPoint(half * sign)));
    }
    return corners;
}

/// Whether the shapes that two sets of points span are apart: some line between two points of one is then at right
/// angles to a line that parts the shapes.
bool Apart(std::span<const Vector2> one, std::span<const Vector2> other) {
    const auto spread = [](std::span<const Vector2> points, Vector2 axis) {
        // Starts inside out, so the first point sets both ends.
        std::pair range(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
        for (const Vector2& point : points) {
            range = {std::min(range.first, glm::dot(point, axis)), std::max(range.second, glm::dot(point, axis))};
        }
        return range;
    };
    for (const std::span<const Vector2> shape : {one, other}) {
        for (const Vector2& from : shape) {
            for (const Vector2& to : shape) {
                // The line between the two points, turned by a right angle. As all pairs of both
                // shapes are tried, their outer edges are among them, and the points need not be
                // sorted into a hull first.
                const Vector2 axis(from.y - to.y, to.x - from.x);
                const auto [a, b] = spread(one, axis);
                const auto [c, d] = spread(other, axis);
                // A point paired with itself gives a zero axis, on which nothing can be told
                // apart. Ranges that just touch, such as 0 to 1 and 1 to 2, do not count as apart.
                if (axis != Vector2(0.0f) && (b < c || d < a)) {
                    return true;
                }
            }
        }
    }
    return false;
}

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
    // With both records gone from memory the next visit has to read the opponent back; the equal
    // text shows that no new one was made.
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
    // An id that belongs to no ship, put first: the preview has to pass over it and go on to the
    // two real ships.
    fleet->ShipsList.insert(fleet->ShipsList.begin(), {.ShipDataUniqueID = "sold"});
    fleet->ShipsList.back().LocalPosition = {2.0f, -3.0f, 7.0f};
    std::vector<std::size_t> reports;
    // Notes how many ships are listed at each report. The single 2 expected below says that the
    // report came once, and after both ships were there.
    OwnPreview().AssignData(fleet, Records().PlayerDataPublic, [&] { reports.push_back(OwnPreview().Ships.size()); });
    Game().Step(5);

    EXPECT_EQ(reports, std::vector<std::size_t>{2});
    EXPECT_EQ(OwnPreview().GetObject().ChildCount(), 3);
    const Vector3 place = OwnPreview().Ships.back()->GetTransform().LocalPosition();
    // The grid lies flat in the preview: its y becomes the scene's z.
    EXPECT_EQ(Vector2(place.x, place.z), Vector2(2.0f, -3.0f));
    const Engine::Object& labels = *Engine::Scenes::Get().FindWithTag(FleetPickUI::LabelCanvasTag);
    // As many tags as there are ships in the scene, so those of the preview's former ships must
    // have gone with them.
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
        // The border of a tag, a quarter of its height, may overlap something; the part inside it
        // may not. Tags that were checked are kept at full size, so later ones are tested against
        // them whole.
        const Engine::Rect letters = tag.Expanded(-tag.Height() / 4);
        EXPECT_TRUE(std::ranges::none_of(taken, [&](const auto& other) { return letters.Overlaps(other); })) << i;
        taken.push_back(tag);
    }
}

TEST_F(HomeScreen, AFullFleetOfTheLargestHullsKeepsItsShipsApartOnScreenAndOffTheControls) {
    struct Placed {
        const char* Hull;
        /// Of the middle, from the middle of the grid, as the fleet editor stores it.
        Vector2 Place;
    };
    using Fleet = std::vector<Placed>;
    // Side by side as close as the grid allows, and as many as the largest command points allow.
    const std::pair<const char*, Fleet> fleets[] = {{"dreadnoughts",
                                                     {{"Sovereign", {-3.5f, 1.5f}},
                                                      {"Leviathan", {-0.5f, 1.5f}},
                                                      {"Sovereign", {2.5f, 1.5f}},
                                                      {"Dart", {4.5f, -4}}}},
                                                    {"cruisers",
                                                     {{"Paladin", {-3.5f, 2.5f}},
                                                      {"Aviary", {-0.5f, 2.5f}},
                                                      {"Aviary", {-3.5f, -2.5f}},
                                                      {"Paladin", {-0.5f, -2.5f}}}},
                                                    {"both",
                                                     {{"Leviathan", {-3.5f, 1.5f}},
                                                      {"Paladin", {-0.5f, 2.5f}},
                                                      {"Sovereign", {2.5f, 1.5f}},
                                                      {"Halberd", {-1, -3.5f}}}}};
    // A hull 3 cells wide with its middle at -3.5 touches the border of the grid at -5, and the
    // next one at -0.5 touches the first at -2.
    for (const auto& [what, ships] : fleets) {
        auto fleet = std::make_shared<FleetConfigurationData>();
        // Ships and fleet are replaced together, because a fleet names its ships by id and would
        // otherwise point at none of them.
        Public().PlayerShips.clear();
        for (const Placed& placed : ships) {
            Public().PlayerShips.push_back(
                std::make_shared<PlayerShipData>(*GameDataManager::Instance->FindTemplate(placed.Hull)));
            fleet->ShipsList.push_back({.LocalPosition = Vector3(placed.Place, 0.0f),
                                        .ShipDataUniqueID = Public().PlayerShips.back()->UniqueID});
        }
        Public().PlayerFleeets = {fleet};
        for (const char* size : {"1280x720", "960x720", "1680x720"}) {
            SCOPED_TRACE(fmt::format("{} at {}", what, size));
            // The size changes before the visit, so the screen comes up in the new shape: 16:9,
            // 4:3 and 21:9 in turn.
            Play(fmt::format("resize {}", size));
            GoHome();
            Game().Wait(1);
            const Engine::Rect screen{{}, Vector2(Engine::Camera::Main()->PixelSize())};
            const Engine::Object& labels = *Engine::Scenes::Get().FindWithTag(FleetPickUI::LabelCanvasTag);
            std::vector<Engine::Rect> controls;
            for (const Engine::UiInspector::Item& item : Engine::UiInspector::Visible()) {
                if (!item.Owner->IsUnder(labels)) {
                    controls.push_back(item.Place);
                }
            }
            std::vector<std::vector<Vector2>> outlines;
            for (const Ship* ship : Ship::All()) {
                const Engine::Rect hull = NameTagLayout::HullOnScreen(*ship);
                // Cutting the hull's rectangle to the screen leaves it unchanged only if it lies
                // wholly inside.
                EXPECT_EQ(hull.Intersection(screen), hull) << ship->ShipData->Name;
                for (const Engine::Rect& control : controls) {
                    EXPECT_FALSE(hull.Overlaps(control))
                        << ship->ShipData->Name << " and a control at " << control.Min.x << "," << control.Min.y;
                }
                // Upright rectangles around slanted hulls can overlap where the hulls do not, so
                // ships are compared with each other by outline.
                const std::vector<Vector2> outline = OutlineOnScreen(*ship);
                EXPECT_TRUE(std::ranges::all_of(outlines, [&](const auto& other) { return Apart(outline, other); }))
                    << ship->ShipData->Name;
                outlines.push_back(outline);
            }
        }
    }
}

TEST_F(HomeScreen, StatisticsAreSummedAndEvasionIsAveraged) {
    GoHome();
    EXPECT_FALSE(Shows("PlayerStats"));
    Game().Tap("OpenStats");
    EXPECT_EQ(TextOf("PlayerStats/Health/Value"), "2,000");

    for (float chance = 0.1f; const auto& ship : OwnPreview().Ships) {
        // Measures the chance that one point gives, then sets as many points as the wanted chance
        // needs, which takes the chance to grow in proportion. The two ships get 10 % and 20 %,
        // and the mean is 15 %.
        ship->Evasion = 1.0f;
        ship->Evasion = chance / ship->EvasionChance();
        chance += 0.1f;
    }
    // Hands the ships over again, as the panel was opened with the values from before.
    All<StatsUI>().front()->SetData(OwnPreview().Ships);
    EXPECT_EQ(TextOf("PlayerStats/Evasion/Value"), "15.00%");
    Game().Tap("CloseStats");
    EXPECT_FALSE(Shows("EnemyStats"));
}

TEST_F(HomeScreen, PendingFlagsActOnceOnArrival) {
    Player().ProgressLevel = 10;
    PrefsManager::SetLevelUpFlag(true);
    PrefsManager::SetProgressRewardFlag(true);
    // The flags are set once, before the loop. If an arrival did not clear them, the second pass
    // would show the level-up screen and the rewards again.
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
    // The same part in every slot, whatever the slot takes, makes the ship invalid. It is listed
    // among the player's ships but not in the fleet, and still has to stop the attack before a
    // request goes out.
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
    // Pointers compare by address, so the battle must hold the very opponent that the home screen
    // had, not another one with equal data.
    EXPECT_EQ(BattleSceneManager::Instance->PlayersInGame, std::vector({Records().PlayerDataPublic, opponent}));
    EXPECT_EQ(Stored<PlayerData>("PlayerData").Energy, 18);
}

TEST_F(HomeScreen, AnAttackWithoutEnergyStaysHome) {
    Player().Energy = 1;
    // The stored record gets the low energy too, so that it agrees with the one in memory.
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
    // If both were one object, edits would change the fleet in use before they are saved.
    EXPECT_NE(Data().FleetEditConfigurationData, Public().PlayerFleeets.front());
    EXPECT_EQ(Base::ToJsonText(*Data().FleetEditConfigurationData), Base::ToJsonText(*Public().PlayerFleeets.front()));
}

TEST_F(HomeScreen, OnlyADragThatStartsInSpaceTiltsTheCamera) {
    GoHome();
    const Engine::Transform& rig = All<FleetSceneCamRotator>().front()->GetTransform();
    const float pitch = rig.EulerAngles().x;
    // Starts on the button and ends away from it, so a camera that looked at the end of the drag
    // alone would tilt.
    Play("drag AttackButton 50%,40%");
    EXPECT_EQ(rig.EulerAngles().x, pitch);
    Play("drag 30%,40% 60%,50%");
    EXPECT_GT(rig.EulerAngles().x, pitch + 5.0f);
    // The drag also runs 30 % of the screen sideways, which must not turn the rig.
    EXPECT_NEAR(rig.EulerAngles().y, 0.0f, 0.01f);
}

TEST_F(HomeScreen, EveryTextFitsInEveryLanguage) {
    const std::pair<const char*, const char*> arenaRewards[] = {
        {"EN", "Get +1 Arena Battle"},      {"DE", "Erhalte +1 Arenagefecht"}, {"FR", "Obtenez +1 combat d'arène"},
        {"RU", "Получите +1 бой на арене"}, {"JP", "アリーナバトル+1"},
    };
    for (const auto& [language, arenaReward] : arenaRewards) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        // Set anew in each pass, since the level-up flag lasts for one visit and its panel has to
        // be up for the first check of the texts.
        Data().OpenDailyLoginPanel = true;
        PrefsManager::SetLevelUpFlag(true);
        GoHome();
        EXPECT_EQ(TextOf("ArenaReward/Description"), arenaReward);
        Play("wait 0.3\n expect-texts-fit\n tap LevelUpContinue\n tap ClaimLoginReward\n tap OpenStats\n"
             "tap QuestCard/Title\n wait 0.3\n expect-texts-fit");
    }
}

TEST_F(HomeScreen, TheLevelsFollowAChangeOfLanguage) {
    Records().PlayerDataPublic->Level = 1;
    GoHome();
    EXPECT_EQ(TextOf("PlayerLevel"), "1 LVL");
    Localization::SetLanguage("DE");
    // One step and no new visit: the labels have to follow the change by themselves. The map tab
    // writes its level in capitals, the player's label does not.
    Game().Step();
    EXPECT_EQ(TextOf("PlayerLevel"), "Stufe 1");
    EXPECT_TRUE(TextOf("MapTab/Level").ends_with("STUFE 3")) << TextOf("MapTab/Level");
    Localization::SetLanguage("EN");
}

} // namespace
} // namespace Quorvex
