/*
 * Plays the app from stop to stop in several views and looks for layout faults at each. The stops
 * of a tour build on each other: Tour runs a stop's Prepare and Script, waits, and has Look report
 * new faults and, if asked, take a picture. Look also notes the scenes and popups it meets in a
 * record that outlives the single test, and the last Screens test holds the registered scenes
 * against it. LayoutCheck stands apart: it builds a screen with known faults to prove that
 * FindLayoutFaults names them.
 */
#include "battle/results/BattleResultsScreen.h"
#include "building/ship/picker/ComponentInfo.h"
#include "core/framework/PopupKind.h"
#include "core/framework/SingletonRoot.h"
#include "core/loading/LoadingScreen.h"
#include "core/localization/Localization.h"
#include "core/startup/MajorUpdatePanel.h"
#include "core/ui/Kit.h"
#include "engine/scene/Scenes.h"
#include "online/accounts/NetworkConnectivityInfoBox.h"
#include "progression/arena/ArenaRewardGrant.h"
#include "progression/rewards/LevelUpScreen.h"
#include "progression/rewards/daily/DailyLoginRewardPanel.h"
#include "progression/store/energy/EnergyRewardTutorial.h"
#include "progression/store/shop/NewYearPromotionPopup.h"
#include "tests/app/screens/LayoutFaults.h"
#include "tests/support/FriendsTest.h"
#include "tools/drive/Pupil.h"
#include "tools/drive/Sight.h"
#include "tools/drive/UnlistedTexts.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Quorvex {
namespace {

struct View {
    // Serves both as the suffix of the test's name and as the folder of its pictures. It must be
    // unique and keep to letters, digits and underscores, as googletest demands of parameter
    // names.
    const char* Name;
    const char* Language;
    Vector2Int Size;
};

/// 16:9 leaves the least room, and 4:3 is no wider.
constexpr View Views[] = {
    {"EN", "EN", {1280, 720}}, {"EN_21x9", "EN", {1680, 720}}, {"FR_4x3", "FR", {1024, 768}},
    {"DE", "DE", {1280, 720}}, {"RU", "RU", {1280, 720}},      {"JP", "JP", {1280, 720}},
};

/// Something to look at, and the way there from the stop before: first `Prepare`, then `Script`. Scripts name objects,
/// never texts, since they run in every language.
struct Stop {
    // Opens the failure messages of the stop and names its picture. Two stops of the same name,
    // even in different tours, would write to one path within a view.
    std::string Name;
    // May be empty where Prepare does all the work; the wait and the look still follow.
    std::string Script;
    std::function<void()> Prepare{};
};

/// Walks through every scene and popup in each view. With QUORVEX_SHOTS set to a folder, it leaves a picture of each
/// stop in <folder>/<view>/.
class Screens : public FriendsTest, public testing::WithParamInterface<View> {
protected:
    // The size goes into Options before Start(), the language is set once Start() has returned.
    void SetUp() override {
        constexpr int FramesPerSecond = 20;
        Options.Size = GetParam().Size;
        Start().SetFrameRate(FramesPerSecond);
        Localization::SetLanguage(GetParam().Language);
    }

    // Each stop starts from what the one before left on the screen, so stops cannot be reordered
    // or removed alone. A script that fails ends the tour, since the later stops would start from
    // the wrong place; a layout fault is reported and the tour goes on.
    void Tour(const std::vector<Stop>& stops) {
        constexpr float SecondsToSettle = 0.6f;
        for (const Stop& stop : stops) {
            try {
                // Calling an empty std::function would throw std::bad_function_call, and stops
                // without a Prepare leave it empty.
                if (stop.Prepare) {
                    stop.Prepare();
                }
                Play(stop.Script);
                // Lets what the script has set moving come to rest, so that Look does not judge a
                // screen halfway through a change.
                Game().Wait(SecondsToSettle);
            } catch (const Drive::Failure& failure) {
                // FAIL returns from Tour at once, so neither Look for this stop nor the check for
                // unlisted texts below is reached.
                FAIL() << stop.Name << ": " << failure.what() << "\n" << Drive::Sight::Describe();
            }
            Look(stop.Name);
        }
        _unlisted.Check();
    }

    // A fault that stays on the screen over several stops is reported once, under the first stop
    // that shows it. The comparison is by the whole line, so the same fault with other wording
    // counts as a new one.
    void Look(const std::string& name) {
        Note();
        for (const std::string& fault : FindLayoutFaults()) {
            if (_reported.insert(fault).second) {
                ADD_FAILURE() << name << ": " << fault;
            }
        }
        // Unset gives null and no picture. With the folder "shots", the stop "home" in the wide
        // view goes to shots/EN_21x9/home.png.
        if (const char* folder = std::getenv("QUORVEX_SHOTS")) {
            Game().Shoot(std::filesystem::path(folder) / GetParam().Name / (name + ".png"));
        }
    }

    /// From the first sight of the home screen to a saved fleet of three.
    void FollowFirstHints() {
        // The tutorial must offer at least this many hints in a row. Whoever adds or removes a
        // hint has to change the number, or the next stop starts from another place. The pictures
        // run from hint-01 to hint-16, padded so that they sort in order.
        constexpr int Hints = 16;
        for (int hint = 1; hint <= Hints; ++hint) {
            Drive::Pupil::AwaitHint(Game());
            Game().Wait(0.6f);
            // Comes before FollowHint, which acts on the hint and so may take it off the screen.
            Look(fmt::format("hint-{:02}", hint));
            Drive::Pupil::FollowHint(Game());
        }
    }

    /// A friend in each state that a row can show.
    void MakeFriends() {
        // Ada is simply a friend, Ben has asked the player for friendship, Cleopatra has
        // challenged the player, Dov has been challenged by the player, and Eve has been asked for
        // friendship. The terms of a challenge carry the commander of whoever sends it:
        // Cleopatra's own in hers, the player's in the one to Dov.
        Friend("Ada");
        Stranger("Ben").Run(Protocol::SendFriendRequestArguments{.friendPlayFabId = OwnID()});
        const Other challenger = Friend("Cleopatra the Bold");
        Challenge(challenger, Terms(Commander(challenger.Id)));
        Finish(Client().SendChallengeRequest(Friend("Dov").Id, Terms(Commander(OwnID()))));
        Finish(Client().SendFriendRequest(Stranger("Eve").Id));
    }

    // For panels that an earlier stop has built and that the next has to put away. It takes the
    // first one found, and at() throws if there is none.
    template <class T>
    static T& Find() {
        return *PersonalUtility::FindComponentsInScene<T>().at(0);
    }

    /// What the tours of this process have come to: the scenes, and the popups that they showed or only passed by.
    struct Visits {
        std::set<std::string> Scenes;
        std::set<std::string> Shown;
        // Popups met while inactive. One that is opened at another stop stands in Shown as well,
        // so only the difference of the two sets tells what was missed.
        std::set<std::string> Passed;
    };
    static Visits& Visited() {
        // Static, because googletest makes a new fixture for each test, while the last test needs
        // what the tours in all views have gathered.
        static Visits visits;
        return visits;
    }

private:
    // Collects the roots of the loaded scenes and of the persistent one, then searches the
    // hierarchies below them for popups. Looking from the roots finds the inactive popups too,
    // which is what fills Passed.
    static void Note() {
        std::vector<const Engine::Object*> roots;
        for (const auto& scene : Engine::Scenes::Get().Loaded()) {
            Visited().Scenes.insert(scene->Name());
            std::ranges::copy(scene->Roots(), std::back_inserter(roots));
        }
        // Popups that live outside the loaded scenes are found here. The name of the persistent
        // scene itself is not noted.
        std::ranges::copy(Engine::Scenes::Get().Persistent().Roots(), std::back_inserter(roots));
        for (const Engine::Object* root : roots) {
            for (const SingletonRoot* singleton :
                 PersonalUtility::FindComponentsInHierarchyTopDown<SingletonRoot>(*root)) {
                // Other singletons give null here and are left out of the record.
                if (dynamic_cast<const PopupKind*>(singleton) != nullptr) {
                    const Engine::Object& popup = singleton->GetObject();
                    (popup.IsActive() ? Visited().Shown : Visited().Passed).insert(popup.Name());
                }
            }
        }
    }

    Drive::UnlistedTexts _unlisted;
    // Belongs to the fixture, so each test, and with it each view, reports its faults anew.
    std::set<std::string> _reported;
};

// Goes from the splash screen through language and sign-in to the home of a new player. The last
// stop runs the hints in its Prepare, so their sixteen looks come before its own.
TEST_P(Screens, OfTheFirstStart) {
    Tour({
        {"start-splash", "wait-scene SplashScene"},
        {"start-benchmark", "wait-scene BenchmarkWorld\n wait 2"},
        {"start-login", "wait-scene LoginScene 120\n tap-if LanguageScreen/Continue 1\n wait-for NewPlayer"},
        {"start-language", "tap ChooseLanguage"},
        {"start-account", "tap LanguageScreen/Continue\n tap OpenLogin"},
        {"start-sign-in", "tap LoginWithGoogle"},
        {"start-dialog", "allow-error \"Server Error\"\n tap Cancel\n tap-if InfoBox/Ok 1\n tap Back\n tap NewPlayer\n "
                         "wait-for DialogNext\n wait 3"},
        {"start-ending", "repeat 2 tap DialogNext\n tap DialogClose\n wait-for DialogNext 90\n wait 3"},
        {"start-home", "repeat 2 tap DialogNext\n tap DialogClose\n wait-scene FleetScene\n wait 1"},
        {"start-ready", "wait-scene FleetScene\n wait 1", [this] { FollowFirstHints(); }},
    });
}

// The scripts close one screen before they open the next. From home-daily on, the popups are
// opened straight from code, and each Prepare first puts away what the stop before has left.
TEST_P(Screens, OfTheHome) {
    Tour({
        {"home", "veteran level=7 coins=12400 crystals=85 energy=14 progress=23\n wait 1"},
        {"home-stats", "tap OpenStats"},
        {"home-quests", "tap CloseStats\n tap QuestCard/Title"},
        {"home-rewards", "tap QuestsScreen/Close\n tap DailyBonus\n wait 2"},
        {"home-energy", "tap CollectAll\n wait 2\n player energy=1\n tap EnergyCounter"},
        {"home-video", "tap WatchEnergyVideo"},
        {"home-profile", "tap LeaveAdvert\n tap-if EnergyBuyPanel/Close 1\n tap Profile"},
        {"home-nickname", "tap EditNickname"},
        {"home-avatars", "tap InputTextPrompt/Cancel\n tap EditAvatar"},
        {"home-flags", "tap ChangeYourAvatar/Close\n tap EditFlag"},
        {"home-settings", "tap ChangeYourFlag/Close\n tap SettingsTab"},
        {"home-register", "tap LinkEmail\n tap CreateAccount"},
        {"home-accounts", "tap RegisterScreen/Close\n tap ConnectAccounts"},
        {"home-prompt", "tap ConnectAccountsPanel/Close\n tap DeleteAccount"},
        {"home-quality", "tap Prompt/Cancel\n tap QualityMenu"},
        {"home-daily", "",
         [this] {
             // Played from Prepare instead of standing in Script, because Script runs after
             // Prepare and the scene has to be loaded before the panel opens.
             Play("load-scene FleetScene\n wait 1");
             DailyLoginRewardPanel::Instance->Open();
         }},
        {"home-level-up", "wait 1",
         [] {
             DailyLoginRewardPanel::Instance->Close();
             LevelUpScreen::Instance->Open();
         }},
        {"home-gift", "",
         [] {
             LevelUpScreen::Instance->Close();
             EnergyRewardTutorial::Instance->Open();
         }},
        {"home-arena-reward", "",
         [] {
             EnergyRewardTutorial::Instance->Close();
             ArenaRewardGrant::Instance->Open(1);
         }},
        {"home-new-year", "",
         [] {
             ArenaRewardGrant::Instance->Close();
             NewYearPromotionPopup::Instance->Open();
         }},
        {"home-update", "",
         [] {
             NewYearPromotionPopup::Instance->Close();
             // Built for this stop alone. The next stop reaches it through Find and switches it
             // off.
             MajorUpdatePanel::Build(Kit::Screen("Update").GetObject())
                 .Open("Quorvex 2", "New hulls have arrived.", {});
         }},
        {"home-results", "",
         [] {
             Find<MajorUpdatePanel>().GetObject().SetActive(false);
             auto& results = BattleResultsScreen::Build(Kit::Screen("Results").GetObject());
             results.GetObject().SetActive(true);
             // Default-made results stand in for those of a battle, so none has to be fought for
             // this stop.
             results.SetData({});
         }},
        {"home-offline", "",
         [] {
             Find<BattleResultsScreen>().GetObject().SetActive(false);
             NetworkConnectivityInfoBox::Instance->Open();
         }},
    });
}

// Passes through the fleet, the shop, the fitting of a ship, research and the store. The level is
// raised to 20 halfway, before the Leviathan is bought, and the store first cancels one purchase
// and then confirms another.
TEST_P(Screens, OfTheYard) {
    Tour({
        {"yard-fleet", "veteran level=9 coins=124000\n tap EditFleet\n wait-for BuyShipCard"},
        {"yard-shop", "tap BuyShipCard\n wait-scene ShipShopScene\n wait 1"},
        {"yard-ship", "tap Back\n wait-scene FleetEditScene\n tap EditShip\n wait-scene ShipEditScene\n wait 1"},
        {"yard-slot", "tap WeaponSlot#1"},
        {"yard-upgrade", "tap ActionPanel/Upgrade"},
        {"yard-component", "",
         [this] {
             Play("tap UpgradePanel/Close");
             // Takes the last component of the catalogue, which must not be empty.
             ComponentInfo::Instance->Open(GameDataManager::Instance->ShipComponents.back());
         }},
        {"yard-dreadnought", "tap ComponentInfo/Close\n player level=20\n load-scene FleetEditScene\n tap BuyShipCard\n"
                             "tap Leviathan\n wait 1"},
        {"yard-dreadnought-fitted",
         "tap OfferPanel/Buy\n wait-scene ShipEditScene\n tap AutoEquip\n tap Prompt/Ok\n wait 1"},
        {"yard-research", "load-scene ResearchScene\n wait 1"},
        {"yard-research-info", "tap Minigun"},
        {"store", "load-scene ShopScene\n wait 1"},
        {"store-purchase", "tap crystals_1"},
        {"store-message", "tap CancelPurchase"},
        {"store-end", "tap InfoBox/Ok\n tap skip_ads_1\n tap ConfirmPurchase\n tap CollectAll\n wait 2"},
        {"store-skip-video", "tap RewardedVideo\n wait-for SkipAd"},
    });
}

// One battle is left to run until its ReturnButton comes, a second one is surrendered. Both start
// from the arena, so the first has to be left before the second can begin.
TEST_P(Screens, OfTheMap) {
    Tour({
        {"map", "veteran level=11 crystals=15\n fleet 14 4 Paladin Trident Trident\n journeys 1\n"
                "tap MapTab\n wait-scene MapScene\n wait 1"},
        {"map-missions", "tap MissionsButton\n wait-scene MissionsScene\n wait 1"},
        {"map-mission-reward", "tap RewardNode#1"},
        {"map-arena", "load-scene ArenaScene\n wait 2"},
        {"map-opponent", "tap ArenaBattleButton\n wait-for SkipButton\n wait 1"},
        {"battle-ready", "tap AttackButton\n wait-for BattleButton\n wait 1"},
        {"battle", "tap BattleButton\n wait 6"},
        {"battle-pause", "tap PauseButton"},
        {"battle-ship", "tap ResumeButton\n tap PlayerShips/ShipCard\n wait 1"},
        {"battle-control", "tap FullControlButton\n wait 1"},
        {"battle-victory", "tap ExitFullControlButton\n wait-for ReturnButton 200\n wait 1"},
        {"battle-large", "tap ReturnButton\n wait-scene ArenaScene\n wait 1\n battle 12\n tap BattleButton\n wait 3"},
        {"battle-defeat",
         "tap PauseButton\n tap SurrenderButton\n tap-if Prompt/Ok 1\n wait-for ReturnButton\n wait 1"},
    });
}

// ChallengeScene is shown without friends first, then loaded again after MakeFriends has filled
// the list. The loading screen comes last, so no stop has to take it away.
TEST_P(Screens, OfTheChallenges) {
    Tour({
        {"friends-none", "veteran\n load-scene ChallengeScene\n wait 1"},
        {"friends", "load-scene ChallengeScene\n wait 2", [this] { MakeFriends(); }},
        {"friends-budgets", "tap ChallengeFriend\n wait-scene ResearchScene_Challenge\n wait 1"},
        {"friends-research", "tap AcceptBudgets\n tap Minigun"},
        {"friends-shop", "tap Next\n tap BuyShipCard\n wait-scene ShipShopScene_Challenge\n wait 1"},
        {"friends-fleet", "tap Buy\n wait-scene FleetEditScene_Challenge\n drag ShipCard#1 60%,50%"},
        {"friends-ship", "tap EditShip\n wait-scene ShipEditScene_Challenge\n wait 1"},
        {"loading", "", [] { LoadingScreen::Instance->Show(0.0f, [] {}, false); }},
    });
}

/// Runs after the tours when they share its process (app.Screens.WholeTour), so that a new scene or popup cannot be
/// left out of them.
TEST_P(Screens, LeaveNoSceneOrPopupUnseen) {
    // Googletest runs the tests of a suite in the order of their definition unless told to
    // shuffle, so this one must stay below the tours. It expects that they have all run: after a
    // single tour, the scenes of the others would count as unseen.
    if (Visited().Scenes.empty()) {
        GTEST_SKIP() << "it checks the tours that ran before it in this process";
    }
    // The first scene gives way to the splash screen in its first frame, and the review popup is never opened: the
    // platform's own sheet stands in for it.
    const std::set<std::string> neverShown = {"PreSplashScene", "InAppReviewPopup"};
    // Both names go into both sets, which does no harm: a name that only the second range of
    // set_difference holds is ignored. The record keeps them, and adding them again in the next
    // view changes nothing.
    Visited().Scenes.merge(std::set(neverShown));
    Visited().Shown.merge(std::set(neverShown));

    std::vector<std::string> unseen;
    // Both ranges must be sorted alike. With A, B and C registered and A and C visited, B is left
    // over.
    std::ranges::set_difference(Engine::Scenes::Get().RegisteredNames(), Visited().Scenes, std::back_inserter(unseen));
    EXPECT_THAT(unseen, testing::IsEmpty()) << "scenes that no stop shows";
    unseen.clear();
    // A popup is known here once some look has met it inactive. Being shown in one view is enough
    // for all.
    std::ranges::set_difference(Visited().Passed, Visited().Shown, std::back_inserter(unseen));
    EXPECT_THAT(unseen, testing::IsEmpty()) << "popups that no stop shows";
}

using LayoutCheck = GameTest;

// Each object placed here yields one expected fault or none, and the matcher accepts no surplus
// line. "Fits" and "Over" thus also prove that a sound text, and the second partner of an overlap,
// bring no line of their own.
TEST_F(LayoutCheck, NamesEachKindOfFault) {
    StartWithManagers();
    const Engine::RectTransform& screen = Kit::Screen("Faulty");
    const auto addText = [&screen](const char* text, float width, float left, float top) -> Engine::Text& {
        Engine::Text& made = Kit::Value(screen, "Text").SetText(text);
        made.GetRect().Place(Engine::Anchor::TopLeft, {left, -top}, {width, 40.0f});
        return made;
    };
    addText("Fits", 200.0f, 100.0f, 100.0f);
    addText("Far too long", 20.0f, 400.0f, 100.0f);
    // A screen that lets a text shrink further than the kit does.
    Engine::Text& shrinking = addText("Far too long", 100.0f, 600.0f, 100.0f);
    // The style is changed in a copy and set back. With the lower minimum the text can shrink into
    // its 100 units instead of overflowing, as the same words do in 20.
    Engine::TextStyle style = shrinking.Style();
    style.MinSize = 16.0f;
    shrinking.SetStyle(style);
    addText("\u0E01", 200.0f, 800.0f, 100.0f);
    addText("Tiny", 200.0f, 1100.0f, 100.0f).SetFontSize(20.0f);
    addText("Under", 200.0f, 100.0f, 300.0f);
    // Its box spans 120 to 320 across and 310 to 350 down, that of "Under" 100 to 300 and 300 to
    // 340, so they share 180 by 30 units.
    addText("Over", 200.0f, 120.0f, 310.0f);
    ThemedButton& card = Kit::Card(screen, "Badged", {300.0f, 120.0f});
    card.GetRect().Place(Engine::Anchor::TopLeft, {600.0f, -300.0f}, {300.0f, 120.0f});
    Kit::Value(card, "Name").SetText("Name").GetRect().Place(Engine::Anchor::Left, {8.0f, 0.0f}, {200.0f, 40.0f});
    // Covers 40 to 64 from the card's left edge, in the midst of the name, which takes 8 to 208.
    Kit::Fill(card, "Badge", Theme::Amber).GetRect().Place(Engine::Anchor::Left, {40.0f, 0.0f}, Vector2(24.0f));
    // Sits 8 units beyond the right edge; leaving the screen in part is enough for a fault.
    Kit::Card(screen, "Card", {}).GetRect().Place(Engine::Anchor::Right, {8.0f, 0.0f}, {100.0f, 100.0f});
    Game().Step();

    using testing::HasSubstr;
    EXPECT_THAT(FindLayoutFaults(),
                testing::UnorderedElementsAre(
                    HasSubstr("overflows"), HasSubstr("has shrunk"), HasSubstr("lacks a glyph"),
                    HasSubstr("\"Tiny\" is set below the text size"), HasSubstr("Card is off the screen"),
                    HasSubstr("\"Name\" runs into Faulty/Badged/Badge"),
                    HasSubstr("\"Under\" overlaps Faulty/Text \"Over\"")));
}

// With the empty prefix a test is called Screens.OfTheHome/EN, for example.
INSTANTIATE_TEST_SUITE_P(, Screens, testing::ValuesIn(Views), [](const auto& view) { return view.param.Name; });

} // namespace
} // namespace Quorvex
