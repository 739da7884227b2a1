/*
 * Plays the fleet editor on a board of 10 x 10 cells, partly by calling the grid directly and
 * partly through fed pointer input and scripted taps, and compares the outcome with the screen,
 * the profile in memory and the stored one. Two ways of counting meet here: the scene counts from
 * the lower left corner of the board, a stored fleet from its middle, which is 5 less on both
 * axes. The main fixture empties the fleet before the editor opens, so ships reach the board by
 * Place, by Slide or from a working copy that a test prepares.
 */
#include "building/fleet/editor/FleetGrid.h"
#include "building/fleet/editor/GridShip.h"
#include "building/fleet/editor/ShipFleetMenu.h"
#include "building/fleet/editor/SlotCards.h"
#include "building/fleet/editor/UIShipCard.h"
#include "core/localization/Localization.h"
#include "core/ui/RefusalNote.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputFeed.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiInspector.h"
#include "tests/support/FleetEditorTest.h"

namespace Quorvex {
namespace {

namespace Feed = Engine::InputFeed;

/// The board is empty. Cards 0 and 1 are the starters, 1 x 3; card 2 is a hull of 2 x 3.
class FleetEditor : public FleetEditorTest {
protected:
    void SetUp() override {
        FleetEditorTest::SetUp();
        Own("Halberd");
        FleetInUse().ShipsList.clear();
    }

    static FleetGrid& Grid() { return *FleetGrid::Instance; }
    static UIShipCard& Card(std::size_t index) { return *Editor().UIShipCards.at(index); }
    static Vector2 PlaceOf(std::size_t card) { return Card(card).GridShip->GetTransform().Position(); }
    static Vector2 OnCard(std::size_t index) { return Engine::RectOf(Card(index)).ScreenRect().Center(); }
    static Vector2 OnBoard(Vector2 point) { return Engine::Camera::Main()->WorldToScreenPoint({point, 0.0f}); }
    static Engine::ScrollRect& List() { return *Card(0).GetObject().GetInParents<Engine::ScrollRect>(); }

    static GridShip& Hold(std::size_t card, Vector2 position) {
        GridShip& ship =
            Card(card).GridShip ? *Card(card).GridShip : ShipFleetMenu::Instance->InstantiateGridShip(Card(card));
        // IsValidPosition and SetShipPosition are given no position: they go by where the ship was
        // last held. A ship must therefore be held at its new place before either is called.
        Grid().HighlightFields(position.x, position.y, ship);
        return ship;
    }
    static void Place(std::size_t card, Vector2 position) { Grid().SetShipPosition(Hold(card, position)); }

    /// Drags a finger, or else the mouse, between two screen points.
    void Slide(Vector2 from, Vector2 to, bool finger = true, int frames = 12) {
        // The mouse has to be at the start before its button goes down, while a finger brings its
        // position along.
        finger ? Feed::FingerDown(0, from) : (Feed::MouseMove(from), Feed::MouseButton(true));
        for (int frame = 1; frame <= frames; ++frame) {
            Game().Step();
            // The last frame has a share of exactly 1, so the drag ends on the target itself. With
            // 12 frames the third point lies a quarter of the way along.
            const Vector2 point = glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames));
            finger ? Feed::FingerMove(0, point) : Feed::MouseMove(point);
        }
        // Lets the editor see the pointer at the target before the release; otherwise both would
        // arrive in the same step.
        Game().Step();
        finger ? Feed::FingerUp(0) : Feed::MouseButton(false);
        Game().Step(3);
    }
};

TEST_F(FleetEditor, SnapsAndStoresExactly) {
    struct Case {
        const char* What;
        std::size_t Card;
        Vector2 Held;
        /// None when the drop is refused.
        std::optional<Vector2> Stored;
    };
    // The results follow from rounding the lower left corner of the hull to a grid line. The 2 x 3
    // hull held at (3.4, 2.6) has that corner at (2.4, 1.1), which goes to (2, 1); its middle is
    // then (3, 2.5), stored as (-2, -2.5). Held at (3.5, 3.0) the corner is at (2.5, 1.5), and
    // both halves go down. Held at (9.6, 5.0) the corner at 8.6 would go to 9 and the right side
    // to 11, past the edge at 10.
    const Case cases[] = {
        {"to the nearer lines", 2, {3.4f, 2.6f}, {{-2.0f, -2.5f}}},
        {"upwards", 2, {3.6f, 3.1f}, {{-1.0f, -1.5f}}},
        {"a tie goes down", 2, {3.5f, 3.0f}, {{-2.0f, -2.5f}}},
        {"an odd width", 0, {5.2f, 5.2f}, {{0.5f, 0.5f}}},
        {"the lower left corner", 2, {1.0f, 1.5f}, {{-4.0f, -3.5f}}},
        {"the upper right corner", 2, {9.5f, 9.0f}, {{4.0f, 3.5f}}},
        {"a hair over the left edge", 2, {0.96875f, 1.5f}, {{-4.0625f, -3.5f}}},
        {"over the left edge", 2, {0.7f, 5.0f}, {}},
        {"over the bottom", 2, {5.0f, 1.4f}, {}},
        {"over the right edge", 2, {9.6f, 5.0f}, {}},
        {"over the top", 2, {5.0f, 9.1f}, {}},
    };
    Open();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.What);
        GridShip& ship = Hold(row.Card, row.Held);
        ASSERT_EQ(Grid().IsValidPosition(ship), row.Stored.has_value());
        if (!row.Stored) {
            continue;
        }
        Grid().SetShipPosition(ship);
        FleetConfigurationData fleet;
        Grid().SaveFleetData(fleet);
        ASSERT_EQ(fleet.ShipsList.size(), 1u);
        // Compared without tolerance: the row a hair over the left edge must keep its -4.0625 and
        // not be pulled to -4.
        EXPECT_EQ(fleet.ShipsList[0].LocalPosition, Vector3(*row.Stored, 0.0f));
        EXPECT_EQ(fleet.ShipsList[0].ShipDataUniqueID, ship.ShipData->PlayerShipID);

        // Takes the ship off and moves it to the origin, so that its final place can come only
        // from the stored position.
        Grid().ClearFields(ship);
        ship.GetTransform().SetPosition({});
        Grid().SetGridShipPosition(ship, fleet.ShipsList[0].LocalPosition);
        EXPECT_EQ(PlaceOf(row.Card), *row.Stored + 5.0f);
    }
}

TEST_F(FleetEditor, AShipTakesExactlyItsOwnCells) {
    Open();
    // The hull covers x from 4 to 6 and y from 3 to 6. In the first list the 1 x 3 ship touches
    // one of its four sides; in the second it reaches one row into the hull, covering y from 1 to
    // 4 or from 5 to 8.
    Place(2, {5.0f, 4.5f});
    // A ship's own cells must not count as taken, or it could not be set down again where it
    // stands.
    EXPECT_TRUE(Grid().IsValidPosition(*Card(2).GridShip));
    for (const Vector2& beside : {Vector2(3.5f, 4.5f), {6.5f, 4.5f}, {4.5f, 1.5f}, {5.5f, 7.5f}}) {
        EXPECT_TRUE(Grid().IsValidPosition(Hold(0, beside)));
    }
    for (const Vector2& overlapping : {Vector2(4.5f, 2.5f), {5.5f, 6.5f}}) {
        EXPECT_FALSE(Grid().IsValidPosition(Hold(0, overlapping)));
    }
}

TEST_F(FleetEditor, AStoredShipBeyondTheEdgeCanBeTakenBack) {
    // Only in the working copy: the backend would not store the second.
    Data().FleetEditConfigurationData = std::make_shared<FleetConfigurationData>(FleetInUse());
    // With its middle at (9.5, 9.5) on the board, the first ship, 3 cells high, reaches y = 11.
    // The second lies so far out that its cell number would not fit in an int of 32 bits.
    Data().FleetEditConfigurationData->ShipsList = {{{4.5f, 4.5f, 0.0f}, Profile().PlayerShips[0]->UniqueID},
                                                    {{-1e12f, 1e12f, 0.0f}, Profile().PlayerShips[1]->UniqueID}};
    Open();
    EXPECT_EQ(TextOf("CommandPointsUsed"), "180/270");
    Play("tap ClearGrid\n tap Prompt/OK\n tap Save\n expect-text \"Fleet Empty!\"");
    EXPECT_TRUE(All<GridShip>().empty());
}

TEST_F(FleetEditor, DragsLandOnTheCellUnderThePointerOnEveryScreen) {
    Open();
    for (const Vector2Int& size : {Vector2Int(1280, 720), {1024, 768}, {2520, 1080}}) {
        for (const bool finger : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", size.x, finger));
            Game().Resize(size);
            Game().Step(3);
            Slide(OnCard(0), OnBoard({0.55f, 1.55f}), finger);
            Slide(OnCard(2), OnBoard({9.45f, 8.95f}), finger);
            EXPECT_EQ(PlaceOf(0), Vector2(0.5f, 1.5f));
            EXPECT_EQ(PlaceOf(2), Vector2(9.0f, 8.5f));

            // Gripped near its lower left corner, the hull still centres on the pointer. If it
            // kept its distance from the grip, its middle would be let go at (2.95, 3.05).
            Slide(OnBoard({8.05f, 7.05f}), OnBoard({2.0f, 1.6f}), finger);
            EXPECT_EQ(PlaceOf(2), Vector2(2.0f, 1.5f));
            // The target lies inside the hull that now covers x from 1 to 3, so the smaller ship
            // leaves the board instead of going back to its former cells.
            Slide(OnBoard({0.95f, 2.95f}), OnBoard({1.5f, 2.5f}), finger);
            EXPECT_FALSE(Card(0).GridShip) << "dropped on another ship";
            // Letting go over the list takes the ship off, which leaves the board empty for the
            // next pointer and screen size.
            Slide(OnBoard({2.0f, 1.5f}), OnCard(1), finger);
            EXPECT_EQ(TextOf("CommandPointsUsed"), "0/270");
            Play("expect-texts-fit");
        }
    }
}

TEST_F(FleetEditor, ARefusedDropSaysWhyWhereTheShipLanded) {
    // Less than cards 0 and 2 cost together, so the last drop below goes over the limit.
    Data().DataHolder.CommandPointsList = {200};
    Open();
    Slide(OnCard(0), OnBoard({2.5f, 2.5f}));
    EXPECT_EQ(RefusalNote::Shown(), "");

    Slide(OnCard(1), OnBoard({2.5f, 2.5f}));
    EXPECT_FALSE(Card(1).GridShip) << "dropped on another ship";
    EXPECT_EQ(RefusalNote::Shown(), "Another ship already holds that place.");
    const auto notes = Engine::UiInspector::FindByName("RefusalNote");
    ASSERT_EQ(notes.size(), 1u);
    const Vector2 drop = OnBoard({2.5f, 2.5f});
    EXPECT_LT(std::abs(notes[0].Place.Center().x - drop.x), notes[0].Place.Width() / 2.0f);
    EXPECT_GT(notes[0].Place.Min.y, drop.y);

    // Placed all the same, since another may yet be taken off; saving refuses it.
    Slide(OnCard(2), OnBoard({7.0f, 7.5f}));
    EXPECT_EQ(PlaceOf(2), Vector2(7.0f, 7.5f));
    EXPECT_EQ(RefusalNote::Shown(), "Your fleet has too much command points. Remove some ships to continue.");
}

TEST_F(FleetEditor, TheListScrollsUnderAFingerUnlessAShipIsPulledOut) {
    for (int ship = 0; ship < 6; ++ship) {
        Own("Dart");
    }
    Open();
    EXPECT_TRUE(All<UnlockShipCard>().empty());
    Slide(OnCard(4), OnBoard({8.5f, 8.0f}));
    EXPECT_EQ(PlaceOf(4), Vector2(8.5f, 8.0f));
    EXPECT_EQ(List().VerticalNormalizedPosition(), 1.0f);

    // The same card dragged along the list scrolls it, though its ship is already on the board and
    // has to stay there.
    Slide(OnCard(4), OnCard(2));
    EXPECT_LT(List().VerticalNormalizedPosition(), 0.6f);
    EXPECT_EQ(PlaceOf(4), Vector2(8.5f, 8.0f));
}

TEST_F(FleetEditor, SavesAFleetAtTheLimitButNotOver) {
    // The three ships cost 300, 180 for the starters and 120 for the third, which is one more than
    // allowed. With the third taken off and the limit at 180 the fleet just fits.
    Data().DataHolder.CommandPointsList = {299};
    Open();
    Place(0, {0.5f, 1.5f});
    Place(1, {1.5f, 1.5f});
    Place(2, {5.0f, 5.5f});
    Play("tap Save\n expect-text \"Fleet too big!\"\n tap InfoBox/OK");
    EXPECT_TRUE(FleetInUse().ShipsList.empty());

    Grid().ClearFields(*Card(2).GridShip);
    Data().DataHolder.CommandPointsList = {180};
    // Two letters but four bytes in UTF-8, so a check that counted bytes would let the name
    // through.
    Editor().ActiveFleet->FleetName = "Яр";
    Play(R"(tap Save
            expect-text "The name must be at least 3 characters long."
            type x
            key Backspace
            tap InputTextPrompt/OK
            expect-text "Please input a valid name!"
            tap TextInput
            type Ray
            tap InputTextPrompt/OK
            wait-scene FleetScene)");
    const auto stored = StoredProfile().PlayerFleeets.at(0);
    EXPECT_EQ(stored->FleetName, "Ray");
    ASSERT_EQ(stored->ShipsList.size(), 2u);
    EXPECT_EQ(stored->ShipsList[1].LocalPosition, Vector3(-3.5f, -3.5f, 0.0f));
}

TEST_F(FleetEditor, TheLayoutSurvivesEveryTripAndIsDroppedOnClosing) {
    Open();
    // Each trip gets a new column, 2 to 5, so a layout left from an earlier trip cannot pass for
    // the current one. Whole numbers suit a hull two cells wide, whose middle lies on a grid line.
    float x = 1.0f;
    for (const char* trip :
         {"tap EditShip\n wait-scene ShipEditScene\n tap Back", "tap BuyShipCard\n wait-scene ShipShopScene\n tap Back",
          "tap BuyShipSlot\n wait-scene ShipShopScene\n tap Back",
          "tap UnlockShipCard\n tap Prompt/OK\n wait-for BuyShipCard#2"}) {
        SCOPED_TRACE(trip);
        if (Card(2).GridShip) {
            Grid().ClearFields(*Card(2).GridShip);
        }
        Place(2, {++x, 5.5f});
        Play(std::string(trip) + "\n wait-for ShipCard");
        EXPECT_EQ(PlaceOf(2), Vector2(x, 5.5f));
        EXPECT_EQ(Editor().GetFleetCommandPoints(), 120);
    }
    Play("tap Back\n tap Prompt/OK\n wait-scene FleetScene");
    EXPECT_TRUE(FleetInUse().ShipsList.empty());
}

TEST_F(FleetEditor, AnUnpoweredShipIsRed) {
    std::vector<int>& fit = Profile().PlayerShips[0]->AssignedComponentIntegerIDs;
    const ShipData& hull = *GameDataManager::Instance->FindTemplate("Kestrel");
    // Keeps the weapons and empties the other slots, so nothing is left that could supply power.
    // The slots of the hull and the ids of the ship share their index.
    for (std::size_t slot = 0; slot < fit.size(); ++slot) {
        fit[slot] = hull.Fields[slot].FieldTypes == FieldType::Weapon ? fit[slot] : EmptySlot;
    }
    Open();
    Slide(OnCard(0), OnBoard({5.0f, 5.0f}));
    EXPECT_EQ(TextOf("ShipCard/State"), "Needs refitting");
    EXPECT_EQ(Card(0).GridShip->GetObject().GetInChildren<Engine::MeshRenderer>()->Values.Tint,
              Engine::Color(1, 0, 0, 1));
}

TEST_F(FleetEditor, TheSellButtonOnlyClearsTheShipDuringTheTutorial) {
    auto& tasks = TutorialTaskManager::Instance->TutorialTasks;
    // With the task before it open too, no hint takes the first drop for the lesson's end.
    for (const char* id : {"ShowPowerAndMassRequirement", "PlaceShipsInFleet"}) {
        std::ranges::find(tasks, id, &TutorialTaskData::ID)->Completed = false;
    }
    Open();
    Place(0, {0.5f, 1.5f});
    const auto sell = Engine::RectOf(*Card(0).GetObject().Root().FindDescendant("Sell")).ScreenRect().Center();
    Slide(OnCard(0), sell, true, 1);
    EXPECT_FALSE(Card(0).GridShip);
    EXPECT_FALSE(Shows("Prompt"));
}

TEST_F(FleetEditor, AFailingBackendChangesNothingAndLeavesTheScreenUsable) {
    Open();
    const int coins = Player().Coins;
    for (const char* state : {"down", "refuse", "slow"}) {
        // One purchase spends coins and the other brings them in, so a change kept too early would
        // show in either direction.
        for (const char* purchase : {"tap UnlockShipCard", "drag ShipCard FleetPanel/Sell"}) {
            SCOPED_TRACE(fmt::format("{}: {}", state, purchase));
            PlayWithBackend(state, fmt::format("{}\n tap Prompt/OK", purchase));
            EXPECT_EQ(Player().Coins, coins);
            EXPECT_EQ(Player().ShipSlots.size(), 4u);
            EXPECT_EQ(Profile().PlayerShips.size(), 3u);
        }
    }
    // Now the sale goes through on the same screen. Four slots and three ships leave one card to
    // buy a ship with; after the sale there are two.
    Play("drag ShipCard FleetPanel/Sell\n tap Prompt/OK\n wait-for BuyShipCard#2");
    EXPECT_EQ(Player().Coins, coins + 2500);
    EXPECT_EQ(StoredCoins(), coins + 2500);
    EXPECT_EQ(StoredProfile().PlayerShips.size(), 2u);
}

TEST_F(FleetEditor, PromptsPutPricesAndNamesWhereEachLanguageWantsThem) {
    struct Case {
        const char* Language;
        int SlotPrice;
        const char* Unlock;
        const char* SellTitle;
        const char* Receive;
    };
    // Russian picks the noun by the number: 1001 takes the singular, 1002 the form for two to
    // four, and 1011 the one for many although it ends in 1. The ship's name stands last in some
    // titles and first in others, so it needs a placeholder.
    const std::array cases{
        Case{"EN", 1001, "Spend 1001 coins to unlock slot.", "Sell {}", "You will receive 2500 Credits."},
        Case{"DE", 1001, "Zahle 1001 Münzen, um den Slot freizuschalten.", "{} verkaufen", "Du erhältst 2500 Münzen."},
        Case{"RU", 1001, "Потратьте 1001 монету, чтобы открыть слот.", "Продать {}", "Вы получите 2500 монет."},
        Case{"RU", 1002, "Потратьте 1002 монеты, чтобы открыть слот.", "Продать {}", "Вы получите 2500 монет."},
        Case{"RU", 1011, "Потратьте 1011 монет, чтобы открыть слот.", "Продать {}", "Вы получите 2500 монет."},
        Case{"JP", 1001, "解放には1001コインを消費します。", "{}を売却", "受取額：2500コイン"},
    };
    Player().SetCoins(100000);
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} {}", test.Language, test.SlotPrice));
        Localization::SetLanguage(test.Language);
        for (int& price : Data().DataHolder.ShipSlotPrices) {
            // Slots that are free stay free; the others get the same price, so it does not matter
            // which one is offered.
            price = price > 0 ? test.SlotPrice : 0;
        }
        Open();
        Play("tap UnlockShipCard");
        EXPECT_EQ(TextOf("Prompt/Message"), test.Unlock);
        Play("tap Prompt/Cancel\n drag ShipCard FleetPanel/Sell");
        EXPECT_EQ(TextOf("Prompt/Header/Label"), fmt::format(fmt::runtime(test.SellTitle), Card(0).ShipData->Name));
        EXPECT_TRUE(TextOf("Prompt/Message").ends_with(test.Receive)) << TextOf("Prompt/Message");
        Play("tap Prompt/Cancel");
    }
    Localization::SetLanguage("EN");
}

using TypedNames = FleetEditorTest;

TEST_F(TypedNames, ThatLookLikeMarkupShowAsTheyWereTyped) {
    // Tags, an unclosed one, lone angle brackets and an ampersand: a label that read them as
    // markup would swallow or change part of a name.
    const std::array<std::string, 5> ships{"<b>Bold", "<color=red>x", "a<b", "<lt>b> & 1>0", "</size><br>"};
    Own("Halberd");
    Own("Kestrel");
    Own("Pike");
    for (std::size_t i = 0; i < ships.size(); ++i) {
        Profile().PlayerShips.at(i)->Name = ships[i];
    }
    Profile().PlayerName = "<size=50%>Ace";
    const auto expectShown = [](std::span<const std::string> names, std::string_view where) {
        const std::string shown = Drive::Sight::Describe();
        for (const std::string& name : names) {
            // The quotes are part of the search, so a name shown with a character too many or too
            // few at either end is not found.
            EXPECT_NE(shown.find(fmt::format("\"{}\"", name)), std::string::npos) << where << " hides " << name;
        }
    };

    // The home screen shows the two ships of the fleet.
    Open(SceneNames::Fleet);
    Game().Wait(1);
    expectShown(std::span(ships).first(2), "home");
    expectShown({{Profile().PlayerName}}, "home");
    Play("tap Profile\n wait-for EditNickname");
    expectShown({{Profile().PlayerName}}, "profile");
    Open();
    expectShown(ships, "fleet editor");
}

} // namespace
} // namespace Quorvex
