/*
 * Picks hulls in the ship shop and buys them, checking how they are framed, which clicks count and
 * what a purchase changes. A click on an open card starts a load, and until it ends the shop takes
 * neither another card nor a purchase. The purchase tests compare the player's data in memory with
 * what was stored, and the last one repeats the purchase against a challenge's budget instead of
 * coins.
 */
#include "building/fleet/shop/ShipShopCard.h"
#include "building/fleet/shop/ShipShopManager.h"
#include "building/ship/UIShip.h"
#include "building/ship/UI_ShipField.h"
#include "core/localization/Localization.h"
#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "progression/challenge/ChallengeManager.h"
#include "ships/models/ShipModel.h"
#include "tests/support/FleetEditorTest.h"

namespace Quorvex {
namespace {

class ShipShop : public FleetEditorTest {
protected:
    // The slot a bought hull goes into. SetUp makes it the active one before a test opens the
    // shop, and the purchase tests look for the new ID there.
    static constexpr int FreeSlot = 2;

    void SetUp() override {
        FleetEditorTest::SetUp();
        Data().ActiveSlotIndex = FreeSlot;
    }

    static ShipShopManager& Shop() { return *ShipShopManager::Instance; }

    // Clicks and then waits for the load to end, so callers never measure a half-loaded hull. A
    // locked card starts no load, so the wait ends at once and the former hull stays on show.
    void Choose(ShipShopCard& card) {
        card.OnPointerClick({});
        Game().WaitUntil([] { return Shop().CanClickCard; }, "the hull");
        Game().Step(2);
    }

    static void ExpectFramed() {
        const Engine::Object& screen = ShipShopCard::CurrentActive->GetObject().Root();
        const Engine::Rect stage = Engine::RectOf(*screen.FindDescendant("Stage")).ScreenRect();
        const UIShip& ship = *ShipShopCard::ActiveShip;
        const Engine::Bounds hull = ship.ShipModel->GetObject().GetInChildren<Engine::MeshRenderer>()->WorldBounds();
        const Vector2 stern = Engine::Camera::Main()->WorldToScreenPoint(hull.Min);
        const Vector2 bow = Engine::Camera::Main()->WorldToScreenPoint(hull.Max);
        EXPECT_TRUE(stage.Contains(stern) && stage.Contains(bow));
        // The projected corners may come out in either order, hence the absolute value. On an 800
        // by 600 stage a hull of 480 by 200 pixels has shares of 0.6 and 0.33. The larger one
        // counts, so a long, thin hull passes while one drawn too small fails.
        const Vector2 share = glm::abs(bow - stern) / stage.Size();
        EXPECT_GT(std::max(share.x, share.y), 0.55f);
        for (const auto& slot : ship.uI_ShipFields) {
            const Engine::Rect area = slot->RTransform->ScreenRect();
            // The overlap with the stage equals the slot's own area only if no part of the slot
            // sticks out.
            EXPECT_EQ(area.Intersection(stage), area);
        }
        // Counts the slots of the whole scene, so any left over from a previously shown hull would
        // fail here.
        EXPECT_EQ(All<UI_ShipField>().size(), ship.ShipData->Fields.size());
    }
};

// With QUORVEX_PICTURES=folder it leaves a picture of each.
TEST_F(ShipShop, EveryHullIsFramedWhole) {
    // A card still locked at this level would leave the previous hull on show, and that one would
    // be measured again under the wrong name.
    Profile().Level = 20;
    Open(SceneNames::ShipShop);
    for (ShipShopCard* card : All<ShipShopCard>()) {
        Choose(*card);
        // The hull is chosen once and the window resized afterwards, so the framing has to follow
        // a hull already on show.
        for (const Vector2Int& size : {Vector2Int(1280, 720), {1024, 768}, {1680, 720}}) {
            const std::string name = fmt::format("{}-{}", card->ShipData->TemplateID, size.x);
            SCOPED_TRACE(name);
            Game().Resize(size);
            Game().Step(2);
            ExpectFramed();
            if (const char* folder = std::getenv("QUORVEX_PICTURES")) {
                Game().Shoot(fmt::format("{}/shop-{}.png", folder, name));
            }
        }
    }
}

TEST_F(ShipShop, IgnoresLockedCardsAndClicksWhileAHullLoads) {
    Profile().Level = 2;
    Open(SceneNames::ShipShop);
    const std::vector<ShipShopCard*> cards = All<ShipShopCard>();
    // Locked at level 2, so the hull shown at opening stays the active one.
    Choose(*cards.at(4));
    EXPECT_EQ(Shop().ActiveShipData->Name, "Dart");

    cards.at(3)->OnPointerClick({});
    // The steps below mean nothing unless a hull is loading, so the test stops here if none is.
    ASSERT_FALSE(Shop().CanClickCard);
    // Drops the requests made so far, so that the check below sees only what buying during the
    // load would send.
    Backend().Requests.clear();
    Shop().Button_Buy();
    // This click falls into the load of card 3 and is ignored. Choose then waits for that load, so
    // the figures below belong to card 3.
    Choose(*cards.at(1));
    EXPECT_TRUE(Backend().Requests.empty());
    EXPECT_EQ(All<UIShip>().size(), 1u);
    EXPECT_EQ(TextOf("HullPrice"), "4000");
    // The health is looked up in the template, but price, mass and grid size are written out here
    // and must be changed along with the hull's data.
    EXPECT_EQ(TextOf("Health/Value"), fmt::format("{}", Data().DataHolder.FindTemplateStats("Halberd")->ShipHealth));
    EXPECT_EQ(TextOf("Mass/Value"), "120");
    EXPECT_EQ(TextOf("Grid size/Value"), "2x3");
}

TEST_F(ShipShop, ALockedCardNamesItsLevelInTheOrderOfEachLanguage) {
    Profile().Level = 1;
    // The placeholder stands last in some languages and inside the sentence in others, so a text
    // glued together from prefix and number would fail.
    const std::pair<const char*, const char*> forms[] = {{"EN", "UNLOCKS AT LEVEL {}"},
                                                         {"DE", "FREI AB STUFE {}"},
                                                         {"FR", "DÉBLOQUÉ AU NIVEAU {}"},
                                                         {"JP", "レベル{}で解放"}};
    for (const auto& [language, form] : forms) {
        Localization::SetLanguage(language);
        // The scene is opened anew after each change of language, so the cards are built with the
        // new texts.
        Open(SceneNames::ShipShop);
        const std::vector<ShipShopCard*> cards = All<ShipShopCard>();
        const auto locked = std::ranges::find_if(cards, &ShipShopCard::isLocked);
        ASSERT_NE(locked, cards.end());
        // The inner format puts in the level and the outer one the quotes, so German at level 5
        // gives expect-text "FREI AB STUFE 5". The pattern is chosen at run time, which fmt
        // accepts only through fmt::runtime.
        Play(fmt::format("expect-text \"{}\"",
                         fmt::format(fmt::runtime(form), (*locked)->ShipData->TemplateStats()->LevelUnlock)));
    }
    // The language is not tied to the scene, so it is put back for the tests that follow.
    Localization::SetLanguage("EN");
}

TEST_F(ShipShop, ChargesOnlyForAPurchaseThatGoesThrough) {
    // Too little for Mantis but enough for Dart, which costs 1200 and so leaves the 599 checked at
    // the end.
    Player().SetCoins(1799);
    Open(SceneNames::ShipShop);
    Play(R"(tap Mantis
            tap OfferPanel/Buy
            wait-text "Not enough currency!"
            tap Prompt/Cancel
            tap Dart)");
    // Each state must leave coins, fleet and slot as they were, which also gives the next round
    // the same start.
    for (const char* state : {"down", "refuse", "slow"}) {
        SCOPED_TRACE(state);
        PlayWithBackend(state, "tap OfferPanel/Buy");
        EXPECT_EQ(Player().Coins, 1799);
        EXPECT_EQ(Profile().PlayerShips.size(), 2u);
        EXPECT_EQ(Player().ShipSlots[FreeSlot].AssignedID, "");
    }

    Play("tap OfferPanel/Buy\n wait-scene ShipEditScene");
    EXPECT_EQ(StoredCoins(), 599);
    EXPECT_EQ(Data().ActiveShipData->Name, "Corvette MK3");
    // The slot, the active ship and the stored profile must all agree on one unique ID.
    EXPECT_EQ(Player().ShipSlots[FreeSlot].AssignedID, Data().ActiveShipData->UniqueID);
    EXPECT_TRUE(StoredProfile().FindShip(Data().ActiveShipData->UniqueID));
}

TEST_F(ShipShop, APlayerWhoIsShortOfCoinsIsLedToTheStore) {
    Player().SetCoins(0);
    Open(SceneNames::ShipShop);
    // The hull on show at opening already costs more than 0 coins, so no card has to be tapped
    // first.
    Play("tap OfferPanel/Buy\n wait-text \"Not enough currency!\"\n tap Prompt/OK\n wait-scene ShopScene");
}

TEST_F(ShipShop, AHullIsFreeOnlyWhileTheTutorialSaysSo) {
    Player().SetCoins(0);
    Open(SceneNames::ShipShop);
    EXPECT_FALSE(Shop().TutorialActive);
    // Set only after the scene is open, because the flag belongs to the shop instance. Without it,
    // a purchase with 0 coins would end at the currency prompt.
    Shop().TutorialActive = true;
    Play("tap OfferPanel/Buy\n wait-scene ShipEditScene");
    EXPECT_EQ(StoredProfile().PlayerShips.size(), 3u);
}

TEST_F(ShipShop, TheChallengeShopSellsFittedHullsToTheLastCoinOfItsBudget) {
    // An empty scene is enough here: the purchase moves on to it, and the test looks at nothing
    // inside.
    Engine::Scenes::Get().Register(SceneNames::FleetEditChallenge, [] {});
    Data().ChallengeData = std::make_shared<ChallengeData>();
    ChallengeManager& challenge = ChallengeManager::Build();
    challenge.Initialize();
    Game().Step(2);
    challenge.InitChallenge();
    // The first template comes from the player's own ship, so its components can be compared with
    // those of the bought hull.
    challenge.ShipTemplates = {Profile().PlayerShips[0]->ToShipData()->GetCopy(),
                               GameDataManager::Instance->FindTemplate("Pike")->GetCopy()};
    // One short of the first hull's price of 2500. The exact price is set further down and must
    // leave 0.
    challenge.ShipsBudget = 2499;
    Open(SceneNames::ShipShopChallenge);
    Play("tap OfferPanel/Buy\n expect-text \"Not enough currency.\"\n tap InfoBox/OK\n expect-texts-fit");
    EXPECT_NE(TextOf("Ballistic/Value"), "0");
    if (const char* folder = std::getenv("QUORVEX_PICTURES")) {
        Game().Shoot(fmt::format("{}/shop-challenge.png", folder));
    }

    challenge.ShipsBudget = 2500;
    // A reference to the live list, so the same name shows it empty now and filled after the
    // purchase.
    const auto& ships = Data().ChallengePlayerData->PlayerDataPublic->PlayerShips;
    // No frame passes between this click and the purchase, so the load is still running and
    // nothing may be bought.
    All<ShipShopCard>().at(1)->OnPointerClick({});
    Shop().Button_Buy();
    EXPECT_TRUE(ships.empty()) << "bought while another hull was loading";

    // The wait lets the other hull finish loading, since the shop would ignore the tap before
    // that. The tap then returns to the first template.
    Play("wait 0.2\n tap HullCard#1\n tap OfferPanel/Buy\n wait-scene FleetEditScene_Challenge");
    EXPECT_EQ(challenge.ShipsBudget, 0);
    ASSERT_EQ(ships.size(), 1u);
    EXPECT_EQ(ships[0]->Name, "Corvette MK1");
    EXPECT_EQ(ships[0]->AssignedComponentIntegerIDs, Profile().PlayerShips[0]->AssignedComponentIntegerIDs);
    // The challenge keeps its ships in a list of its own, so the player's fleet stays at two.
    EXPECT_EQ(Profile().PlayerShips.size(), 2u);
}

} // namespace
} // namespace Quorvex
