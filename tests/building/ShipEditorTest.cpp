/*
 * Drives the ship editor through scripted steps and raw finger input and checks the outcome in
 * three places: Fit reads the ship on the screen, Record the one in memory and StoredShip the
 * stored one. The difference matters, since moving a part changes the first alone until a save or
 * an upgrade. Edit opens the editor on a hull with a list of parts in slot order, and slots that
 * the list does not reach start out empty.
 */
#include "tests/support/ShipEditorTest.h"

#include "building/ship/picker/ComponentUI.h"
#include "building/ship/picker/ComponentsPanel.h"
#include "core/localization/Localization.h"
#include "core/ui/RefusalNote.h"
#include "engine/assets/Assets.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInspector.h"
#include "ships/components/ShipComponent.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using testing::ElementsAre;
namespace Feed = Engine::InputFeed;

// The Dart has two weapon slots, four utility slots and one for an engine.
constexpr int Autocannon = 101;
constexpr int Laser = 201;
constexpr int Reactor = 701;
constexpr int None = EmptySlot;

// Slots count from 0 over the whole hull: 0 and 1 for weapons, 2 to 5 for utilities and 6 for the
// engine. Scripted steps count from 1 within a kind, so WeaponSlot#2 is index 1 and UtilitySlot#2
// is index 3.
Vector2 PlaceOfSlot(const UIShip& ship, int index) {
    return ship.uI_ShipFields[index]->RTransform->ScreenRect().Center();
}

TEST_F(ShipEditorTest, AShipIsFittedRefusedUpgradedNamedAndSaved) {
    Edit("Dart");
    const int coins = Player().Coins;
    int saves = 0;
    Editor().OnShipSave.AddUnowned([&saves] { ++saves; });

    Play("include common/fit-ship.journey");

    PlayerShipData stored = StoredShip();
    EXPECT_EQ(stored.Name, "Nova");
    EXPECT_EQ(stored.ShipLevel, 1);
    EXPECT_EQ(stored.MovementTactic, RangeTactic::LongRange);
    EXPECT_NE(stored.AssignedComponentIntegerIDs.front(), None);
    EXPECT_TRUE(stored.IsShipValid());
    EXPECT_EQ(Base::ToJsonText(stored), Base::ToJsonText(Record()));
    EXPECT_EQ(Player().Coins, coins - 7 * 10 - 1000);
    EXPECT_EQ(saves, 1);
}

TEST_F(ShipEditorTest, WhereAComponentIsDroppedDecidesWhatBecomesOfIt) {
    struct Case {
        const char* Steps;
        int First;
        int Second;
        float Power;
    };
    // The Autocannon counts 6 and the Laser 9, together 15; the Missile Launcher counts 5, hence
    // 11 beside the Autocannon. A part pulled from its slot takes the place of what a fitting slot
    // holds, and is lost over a slot of the wrong kind or empty space. A card from the list that
    // is dropped on a wrong slot changes nothing.
    const Case cases[] = {
        {"drag WeaponSlot#1 WeaponSlot#2", None, Autocannon, 6},
        {"drag WeaponSlot#1 UtilitySlot#2", None, Laser, 9},
        {"drag WeaponSlot#1 50%,14%", None, Laser, 9},
        {"tap Missiles\n tap \"Missile Launcher\"\n press WeaponSlot#1\n move 50%,14%\n move WeaponSlot#1\n release",
         Autocannon, Laser, 15},
        {"tap Missiles\n drag \"Missile Launcher\" WeaponSlot#2", Autocannon, 301, 11},
        {"tap Missiles\n drag \"Missile Launcher\" UtilitySlot#2", Autocannon, Laser, 15},
        {"tap Missiles\n tap \"Missile Launcher\"\n tap EngineSlot\n tap WeaponSlot#1", Autocannon, Laser, 15},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Steps);
        Edit("Dart", {Autocannon, Laser, Reactor});
        Play(test.Steps);
        Play(fmt::format("wait 0.3\n expect-text {}/32\n expect-no Carried", test.Power));
        EXPECT_THAT(Fit(), ElementsAre(test.First, test.Second, Reactor, None, None, None, None));
        EXPECT_EQ(Record().AssignedComponentIntegerIDs.front(), Autocannon) << "stored without a save";
    }
}

TEST_F(ShipEditorTest, AMovedComponentCountsOnceWhenItsAssetArrivesLate) {
    Edit("Dart", {Autocannon, None, Reactor});
    // The button stays down while the templates are released below, so the drop has to fit a part
    // whose template must be loaded again.
    Play("press WeaponSlot#1\n move WeaponSlot#2");
    for (const int id : {Autocannon, Reactor}) {
        const Engine::AssetReference<Engine::Template<ShipComponent>> prefab(
            GameDataManager::Instance->FindComponent(id)->ComponentPrefab);
        Engine::Assets::Get().Release(prefab.Key());
        // If the template could still be found, the drop would get it at once and no late arrival
        // would be tested.
        ASSERT_FALSE(Engine::Assets::Get().Find(prefab));
    }
    Play("release\n wait 0.3\n expect-text 6/32\n expect-text 15/70");
    EXPECT_THAT(Fit(), ElementsAre(None, Autocannon, Reactor, None, None, None, None));
    // A single 10 of damage and two parts: the Autocannon must not be added once for the drop and
    // again when its template arrives.
    EXPECT_EQ(Shown().BallisticDamage, 10);
    EXPECT_EQ(Shown().Components().size(), 2u);
}

TEST_F(ShipEditorTest, AFingerCarriesACardExactlyAndASecondFingerCancelsAMove) {
    Edit("Dart", {Autocannon});
    Play("tap Missiles\n wait 0.3");
    const Vector2 slot = PlaceOfSlot(Shown(), 1);
    Feed::FingerDown(0, Engine::RectOf(*ComponentsPanel::Instance->ComponentUIs.front()).ScreenRect().Center());
    Game().Step(2);
    // A press alone could still become a scroll, so the card is lifted only when the finger leaves
    // the list.
    EXPECT_EQ(Editor().DragComponentContainer->ChildCount(), 0) << "picked up inside the list";
    Feed::FingerMove(0, slot);
    Game().Step();
    EXPECT_LT(glm::distance(Engine::RectOf(Editor().DragComponentContainer->Child(0)).ScreenRect().Center(), slot), 1);
    Feed::FingerUp(0);
    Game().Wait(0.2f);
    EXPECT_EQ(Fit()[1], 301);

    // A part let go in empty space is lost. Finding the Autocannon in its first slot at the end
    // therefore shows that the second finger called the move off.
    const Vector2 aside = slot + Vector2(-150.0f, 20.0f);
    Feed::FingerDown(0, PlaceOfSlot(Shown(), 0));
    Game().Step();
    Feed::FingerMove(0, aside);
    Game().Step();
    // A part lifted from a slot hangs in a different container from a card taken off the list.
    const Engine::Object& carried = Editor().DragComponentWorldContainer->Child(0);
    EXPECT_LT(glm::distance(carried.Get<Engine::RectTransform>()->ScreenRect().Center(), aside), 1);
    Feed::FingerDown(1, slot);
    Game().Step(2);
    Feed::ReleaseAll();
    Game().Wait(0.2f);
    EXPECT_EQ(Fit()[0], Autocannon);
    EXPECT_EQ(Editor().DragComponentWorldContainer->ChildCount(), 0);
}

TEST_F(ShipEditorTest, ASidewaysDragScrollsTheCardsAndOneTowardsTheShipDoesNot) {
    // Ten unlocked parts make the row of cards longer than its panel, so there is something to
    // scroll.
    Player().UnlockedResearchID = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110};
    Edit("Dart");
    Play("tap \"Ballistic Weapons\"\n wait 0.3");
    const Engine::RectTransform& card = Engine::RectOf(*ComponentsPanel::Instance->ComponentUIs.front());
    const float start = card.ScreenRect().Min.x;

    Play("drag \"Components/Minigun II\" WeaponSlot#1\n wait 0.3");
    EXPECT_EQ(Fit().front(), 106);
    // The drag led towards the ship and lifted the card, so the row must not have moved at all.
    EXPECT_EQ(card.ScreenRect().Min.x, start);

    // 88 % of the way down is still on the row of cards, so this drag runs along it and fits
    // nothing.
    Play("drag Components/Railgun 30%,88%");
    EXPECT_LT(card.ScreenRect().Min.x, start);
    EXPECT_EQ(Fit().front(), 106);
}

TEST_F(ShipEditorTest, ARefusedDropSaysWhyWhereThePartLanded) {
    constexpr int ArmorAmplifier = 1001;
    Player().UnlockedResearchID = {Autocannon, ArmorAmplifier};
    Edit("Dart");
    // Kept for the check of the note after the loop: the last case drops its part on the engine
    // slot.
    const Vector2 engine = PlaceOfSlot(*Editor().ActiveShip, 6);
    struct Case {
        const char* Steps;
        const char* Reason;
    };
    const Case cases[] = {
        {"tap \"Fleet Support\"\n drag \"Armor Amplifier\" UtilitySlot#2", "This hull has no Support slot."},
        {"tap WeaponSlot\n tap \"Ballistic Weapons\"\n drag Components/Autocannon EngineSlot",
         "This part fits only a Weapon slot."},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Steps);
        Play(row.Steps);
        EXPECT_EQ(RefusalNote::Shown(), row.Reason);
        EXPECT_THAT(Fit(), testing::Each(None));
    }
    // At the drop, and in front of the editor.
    const auto notes = Engine::UiInspector::FindByName("RefusalNote");
    // One note after two refusals: the second must take the place of the first, not pile up on it.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_FALSE(notes[0].Covered);
    EXPECT_LT(std::abs(notes[0].Place.Center().x - engine.x), notes[0].Place.Width() / 2.0f);
    EXPECT_GT(notes[0].Place.Min.y, engine.y);

    Play("wait 3");
    EXPECT_EQ(RefusalNote::Shown(), "") << "it fades";
    Play("drag Components/Autocannon 50%,88%");
    EXPECT_EQ(RefusalNote::Shown(), "") << "a drop back on the list is no refusal";
}

TEST_F(ShipEditorTest, CardsAreOrderedByLevelAndASecondTapTellsMore) {
    // Levels 6, 6 and 1: the sort turns the equal two round.
    Player().UnlockedResearchID = {106, 107, Autocannon, Reactor};
    Edit("Dart");
    Play("tap WeaponSlot\n expect-no Reactors\n tap \"Ballistic Weapons\"");
    std::vector<int> listed;
    for (const auto& card : ComponentsPanel::Instance->ComponentUIs) {
        listed.push_back(card->Data().ID);
    }
    EXPECT_THAT(listed, ElementsAre(Autocannon, 107, 106));

    // The first tap selects the card and the second opens its details. The long press at the end
    // must leave the selection alone; the short tap on the same spot that follows clears it.
    Play(R"(tap Components/Autocannon
            expect-no ComponentInfo
            tap Components/Autocannon
            wait-text "Fires short bursts"
            expect-text +10
            expect-text -6
            tap ComponentInfo/Close
            wait 0.3
            hold 50%,14% 0.5)");
    EXPECT_TRUE(ComponentUI::CurrentActive) << "a long press on empty space cleared the selection";
    Play("tap 50%,14%\n wait-for Categories/Reactors");
    EXPECT_FALSE(ComponentUI::CurrentActive);
    Play("tap Missiles\n wait-text \"Nothing of this kind\"");
}

TEST_F(ShipEditorTest, AnUpgradeStoresTheEquipmentAndTheLastLevelHidesTheEntry) {
    // The exact sum of the four upgrades, 21500, so the last one leaves 0 and equipping after it
    // has to be refused.
    Player().Coins = 1000 + 2500 + 6000 + 12000;
    Edit("Dart", {Autocannon, None, Reactor});
    Play("drag WeaponSlot#1 WeaponSlot#2\n tap ActionPanel/Upgrade\n expect-text 84");
    const DataHolder& tables = Data().DataHolder;
    Play(fmt::format("expect-text {}",
                     tables.FindTemplateStats("Dart")->ShipHealth + tables.GetUpgradeStats(1).HealthUpgrade));
    Play("tap Buy\n wait-text 15/84\n expect-text 2500");
    // The move was not saved on its own: buying the upgrade also stores the parts as they stand on
    // the screen.
    EXPECT_EQ(StoredShip().AssignedComponentIntegerIDs[1], Autocannon);
    EXPECT_EQ(Record().AssignedComponentIntegerIDs[1], Autocannon);

    // The label counts from 1 and the stored ShipLevel from 0, so the first upgrade above led to
    // Level 2. These three lead to Level 5, the last, where the entry has to go.
    for (int level = 3; level <= 5; ++level) {
        Play(fmt::format("tap ActionPanel/Upgrade\n tap Buy\n wait-text \"Level: {}\"", level));
    }
    Play("expect-no ActionPanel/Upgrade\n tap AutoEquip\n expect-text \"Not enough currency!\"");
    EXPECT_EQ(Player().Coins, 0);
    EXPECT_EQ(Editor().GraphicRaycaster->GetObject().ChildCount(), 7);
}

TEST_F(ShipEditorTest, AFailingBackendLeavesCoinsAndShipAsTheyWereAndTheScreenUsable) {
    Edit("Dart", {Autocannon, None, Reactor});
    const int coins = Player().Coins;
    const std::string before = Base::ToJsonText(Record());
    // Makes the screen differ from the record before the faults begin, so the loop can tell that a
    // failure neither stores the move nor undoes it.
    Play("allow-error \"\"\n drag WeaponSlot#1 WeaponSlot#2");
    const std::vector<int> fit = Fit();

    for (const char* fault : {"refuse", "down"}) {
        for (const char* steps : {"tap AutoEquip\n tap Prompt/OK", "tap ActionPanel/Upgrade\n tap Buy", "tap Save"}) {
            SCOPED_TRACE(fmt::format("{}: {}", fault, steps));
            Play(fmt::format("backend {}\n {}\n wait 1\n backend up\n wait 7", fault, steps));
            // Which box is up depends on the fault and on the steps, so each is closed only if it
            // is there.
            Play("tap-if NetworkConnectivityInfoBox/Retry 0.3\n tap-if InfoBox/OK 0.3\n tap-if UpgradePanel/Close 0.3");
            EXPECT_EQ(Player().Coins, coins);
            EXPECT_EQ(Base::ToJsonText(Record()), before);
            EXPECT_EQ(Fit(), fit);
        }
    }
    // With the backend up again, the move that was kept through the failures gets stored, and the
    // level shows that no upgrade slipped in.
    Play("tap Save\n wait-scene FleetEditScene");
    EXPECT_EQ(StoredShip().AssignedComponentIntegerIDs, fit);
    EXPECT_EQ(StoredShip().ShipLevel, 0);
}

TEST_F(ShipEditorTest, AChallengeShipIsEditedWithoutTheBackend) {
    Data().ChallengePlayerData = std::make_shared<AllPlayerData>(Records());
    const int coins = Player().Coins;
    Edit("Dart", {}, SceneNames::ShipEditChallenge);
    Backend().Requests.clear();
    // Back drops the fitted parts, while the Save further down keeps them in memory. In neither
    // case may a request be sent or a coin be spent.
    Play("expect-no ActionPanel/Upgrade\n tap AutoEquip\n wait-no-text 0/0\n tap Back");
    Game().WaitForScene(SceneNames::FleetEditChallenge);
    EXPECT_THAT(Record().AssignedComponentIntegerIDs, testing::Each(None));

    Play("load-scene ShipEditScene_Challenge\n wait-text 0/0\n tap AutoEquip\n wait-no-text 0/0\n tap Save");
    Game().WaitForScene(SceneNames::FleetEditChallenge);
    EXPECT_NE(Record().AssignedComponentIntegerIDs.front(), None);
    EXPECT_THAT(Backend().Requests, testing::IsEmpty());
    EXPECT_EQ(Player().Coins, coins);
}

TEST_F(ShipEditorTest, ATestShipIsShownButNeverSent) {
    const ShipData& hull = *GameDataManager::Instance->FindTemplate("Pike");
    // The test ship is set inside the scene's builder, right after the editor is made, so it is
    // there when the script waits for the slots. A copy keeps changes away from the template.
    Engine::Scenes::Get().Register("Trial", [&hull] {
        ShipBuildManager::BuildScene();
        ShipBuildManager& editor = *PersonalUtility::FindComponentsInScene<ShipBuildManager>().at(0);
        editor.Test = true;
        editor.TestShipData = hull.GetCopy();
    });
    Play("load-scene Trial\n wait-for WeaponSlot");
    EXPECT_EQ(Shown().uI_ShipFields.size(), hull.Fields.size());

    Backend().Requests.clear();
    Play("tap Save\n tap ActionPanel/Upgrade\n tap UpgradePanel/Buy");
    EXPECT_THAT(Backend().Requests, testing::IsEmpty());
}

TEST_F(ShipEditorTest, ATacticThatTheListLacksOutlastsASave) {
    Edit("Dart");
    Record().MovementTactic = RangeTactic::SuperCloseRange;
    // The record was changed behind the open editor, so the scene is left and loaded again for the
    // editor to meet the new tactic.
    Play("tap Back\n wait-scene FleetEditScene\n load-scene ShipEditScene\n wait-for WeaponSlot");
    Play("tap Save\n wait-scene FleetEditScene");
    // The save has to write back a value that its list does not offer, rather than an entry from
    // the list.
    EXPECT_EQ(StoredShip().MovementTactic, RangeTactic::SuperCloseRange);
}

TEST_F(ShipEditorTest, OutsideTheEditorASlotIsOnlyAPicture) {
    Edit("Dart", {Autocannon});
    // Taken before the editor is destroyed, since the ship is still needed afterwards for its
    // slots and its parts.
    const auto ship = Editor().ActiveShip;
    Editor().DestroyComponentNow();
    Play("tap WeaponSlot#1\n drag WeaponSlot#1 WeaponSlot#2\n expect-no Carried");
    EXPECT_EQ(ship->ShipData->ComponentIDs().front(), Autocannon);
}

TEST_F(ShipEditorTest, TextsFitAndTheLevelsReadInEveryLanguage) {
    for (const ShipComponentData& component : GameDataManager::Instance->ShipComponents) {
        // Buys every part, so that the categories opened below have cards whose texts can be
        // checked.
        component.OnBuy();
    }
    const std::pair<const char*, const char*> levels[] = {
        {"EN", "Level 2"}, {"DE", "Stufe 2"}, {"FR", "Niveau 2"}, {"RU", "Уровень 2"}, {"JP", "レベル2"},
    };
    for (const auto& [language, nextLevel] : levels) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        Edit("Dart", {109, 109, 408, 408, 408, 408});
        Play(fmt::format("wait 0.3\n expect-texts-fit\n tap ActionPanel/Upgrade\n expect-texts-fit\n"
                         "expect-text \"{}\"\n tap UpgradePanel/Close",
                         nextLevel));
        for (const ResearchCateroryData& category : GameDataManager::Instance->ResearchCaterories) {
            // Opened by a call and not by a tap, so the loop does not depend on how a category is
            // called in the current language.
            ComponentsPanel::Instance->Open(category);
            Play("wait 0.2\n expect-texts-fit");
        }
    }
}

} // namespace
} // namespace Quorvex
