/*
 * Operates the battle's controls through scripted taps and checks their effect on time, camera,
 * selection and flight. Ship cards select a ship, the full control button hands it to the player,
 * and its special actions then appear as numbered cards. Most tests start an unarmed fight so that
 * no ship is lost while they tap. Waits with a limit in seconds check not just that something
 * happens but that it happens soon enough.
 */
#include "battle/cameras/FlightController.h"
#include "battle/hud/SpecialActionButton.h"
#include "core/localization/Localization.h"
#include "engine/camera/Camera.h"
#include "ships/drives/FTLDriveComponent.h"
#include "tests/support/BattleTest.h"
#include "tools/drive/Sight.h"

namespace Quorvex {
namespace {

using Drive::Arena;
using Engine::Time;
using BattleHud = BattleTest;

TEST_F(BattleHud, PauseHoldsTheCountdownAndResumesAtTheFastForwardStep) {
    Data().DataHolder.BattleTime = 180;
    Fight();
    Play("expect-text 03:00");
    // The button steps through 2, 4 and back to 1. The fourth tap leaves it at 2, so that resuming
    // can be told apart from a plain return to normal speed.
    for (const float scale : {2.0f, 4.0f, 1.0f, 2.0f}) {
        Play(fmt::format("tap FastForwardButton\nexpect-text x{}", scale));
        EXPECT_EQ(Time::Scale(), scale);
    }
    Play("tap PauseButton\ncapture Before TimerText");
    // The place is compared exactly, so even a slight drift during the pause fails.
    const Vector3 place = Own().GetTransform().Position();
    Game().Wait(2.0f);
    EXPECT_EQ(Own().GetTransform().Position(), place);
    Play("expect-texts-fit\ntap ResumeButton");
    EXPECT_EQ(Time::Scale(), 2.0f);
    // Ten seconds of battle take five at double speed, which leaves a margin of 0.2.
    Play("wait-text 02:50 5.2");
}

TEST_F(BattleHud, SurrenderLosesOnlyThePlayersShipsAndCannotBePausedAgain) {
    Fight(Unarmed(2), Unarmed(2));
    Play("tap FastForwardButton\ntap PauseButton\ntap SurrenderButton");
    EXPECT_TRUE(Battle().PlayerShips.empty());
    EXPECT_EQ(Battle().EnemyShips.size(), 2u);
    // Surrendering drops the fast forward chosen before the pause and does not restore it.
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(Game().TryTap("PauseButton", 0.5f));
    AwaitResult();
    Play("wait-for DefeatPanel 0");
}

TEST_F(BattleHud, TheCameraButtonGoesRoundTheThreeViews) {
    Fight();
    Play("expect-text \"Camera: Orbital\"\ntap PlayerShips/ShipCard");
    // The round begins after Orbital and comes back to it. Each view has to move the camera by
    // more than one unit within the second, so a change of caption alone is not enough.
    for (const char* name : {"Follow", "Cinematic", "Orbital"}) {
        const Vector3 before = Engine::Camera::Main()->GetTransform().Position();
        Play(fmt::format("tap CameraButton\nexpect-text \"Camera: {}\"\nwait 1", name));
        EXPECT_GT(glm::distance(before, Engine::Camera::Main()->GetTransform().Position()), 1.0f) << name;
    }
}

TEST_F(BattleHud, OnlyAnOwnShipOffersActionsAndWeaponsOfOneCategoryShareAButton) {
    Fight({Arena::Fit("Halberd", {"Autocannon", "Minigun", "Pulse Laser", "Rocket Thruster"})}, Unarmed(1));
    Play("expect-no FullControlButton\ntap PlayerShips/ShipCard\nwait-for FullControlButton 0");
    // Four components give just two buttons. Tapping the same card again below must not add a
    // second set.
    EXPECT_EQ(PersonalUtility::FindComponentsInScene<SpecialActionButton>().size(), 2u);
    Play("tap PlayerShips/ShipCard\nexpect-texts-fit");
    EXPECT_EQ(PersonalUtility::FindComponentsInScene<SpecialActionButton>().size(), 2u);
    Play("tap EnemyShips/ShipCard\nexpect-no FullControlButton");
    EXPECT_EQ(Battle().CurrentSelectedShip.Get(), &Enemy());
}

TEST_F(BattleHud, ASpecialActionJumpsAndTheWeaponsSayThatTheyMustWait) {
    Fight({Arena::Fit("Kestrel", {"Autocannon", "Warp Drive"})}, Unarmed(1));
    Play("tap PlayerShips/ShipCard\ntap FullControlButton");
    const FTLDriveComponent& drive = *Own().ComponentsOf<FTLDriveComponent>().at(0);
    // The drive has to be ready here, otherwise a cooldown seen after the tap would not prove that
    // the tap caused the jump.
    ASSERT_LE(drive.Cooldown(), 0.0f);
    Play("tap SpecialAction#2");
    EXPECT_GT(drive.Cooldown(), 0.0f);
    EXPECT_TRUE(Own().Unhittable);
    // The refusal must show almost at once and disappear again by itself.
    Play(R"(tap SpecialAction#1
            wait-text "Action in progress!" 0.2
            wait-no-text "Action in progress!" 2)");
}

TEST_F(BattleHud, AnActionCardSaysWhatItUsesAndWhatATapDoesNow) {
    Fight({Arena::Fit("Kestrel", {"Autocannon", "Warp Drive"})}, Unarmed(1));
    Play("tap PlayerShips/ShipCard\ntap FullControlButton");
    const auto textOf = [](const std::string& target) {
        const Base::Result<std::string> text = Drive::Sight::TextOf(target);
        // A missing text becomes a readable placeholder, so the comparison fails with a clear
        // message and the remaining cards are still checked.
        return text ? *text : "(not shown)";
    };
    struct Card {
        const char* Name;
        const char* Type;
        const char* Action;
    };
    // The order has to match the cards on screen, because they are addressed by number. Targets
    // count from one and the array from zero.
    const Card cards[] = {{"Autocannon", "Weapon", "Tap to fire"}, {"Warp Drive", "Engines", "Tap to jump"}};
    for (int card = 1; card <= 2; ++card) {
        const Card& wanted = cards[card - 1];
        const auto part = [card](const char* name) { return fmt::format("SpecialAction/{}#{}", name, card); };
        EXPECT_EQ(textOf(part("Name")), wanted.Name);
        EXPECT_EQ(textOf(part("Type")), wanted.Type);
        EXPECT_EQ(textOf(part("Action")), wanted.Action);
    }

    Play("tap SpecialAction#2");
    const FTLDriveComponent& drive = *Own().ComponentsOf<FTLDriveComponent>().at(0);
    // Rounded up, so with 4.2 seconds left the card says 5 and does not reach 0 before the drive
    // is ready.
    EXPECT_EQ(textOf("SpecialAction/Action#2"),
              Localization::Format("Ready in {0} s", static_cast<int>(std::ceil(drive.Cooldown()))));
    EXPECT_EQ(textOf("SpecialAction/Action#1"), "Action in progress!") << "the jump switches the weapons off";
}

TEST_F(BattleHud, ManualFlightSteersRetargetsAndEndsWithTheShip) {
    Fight(Unarmed(2), Unarmed(2));
    Play("tap FastForwardButton\ntap PlayerShips/ShipCard\ntap FullControlButton\nexpect-no FastForwardButton");
    // Taking control resets the speed to normal and hides the button that could raise it again.
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(Own().AutoBattle);
    Play("expect-no FlownShip/ShipCard#2\nexpect-texts-fit");

    // Taken before steering: the ship's forward has no share in this direction at first, so a
    // positive product afterwards means a turn to the right.
    const Vector3 right = Own().GetTransform().Right();
    Play("press Joystick\nmove 50%,80%\nwait 0.5\nrelease");
    EXPECT_GT(glm::dot(Own().GetTransform().Forward(), right), 0.1f);

    // The second target is tapped first and then the first, so at least one tap has to change the
    // target, whichever one the ship had before.
    for (const std::size_t index : {1u, 0u}) {
        Game().Tap(fmt::format("TargetCard#{}", index + 1));
        EXPECT_EQ(Own().Target.Get(), &Enemy(index));
    }
    // While a ship is being flown, selecting another has no effect.
    Battle().SelectShip(&Own(1));
    EXPECT_EQ(Battle().CurrentSelectedShip.Get(), &Own(0));

    Play("tap ExitFullControlButton\nexpect-text x1");
    EXPECT_TRUE(Own().AutoBattle);

    Play("tap FullControlButton");
    // Losing the flown ship must end manual flight within 0.2 seconds, and a further tap on the
    // button must not start it again.
    Own().DestroyShip();
    Play("wait-for FastForwardButton 0.2\ntap FullControlButton");
    EXPECT_FALSE(FlightController::Instance->Enabled);
}

TEST_F(BattleHud, TextsFitInEveryLanguage) {
    // Each language gets a battle of its own, which the surrender ends so that the next can begin.
    // The texts are checked in three states: with a ship selected, in the pause during manual
    // flight, and on the result.
    for (const char* language : {"DE", "FR", "RU", "JP"}) {
        Localization::SetLanguage(language);
        Player().ProgressBoost = true;
        Fight({Arena::Fit("Kestrel", {"Autocannon", "Bubble Shield", "Warp Drive"})}, Unarmed(1));
        Play(R"(tap PlayerShips/ShipCard
                repeat 2 tap CameraButton
                expect-texts-fit
                tap FullControlButton
                tap PauseButton
                expect-texts-fit
                tap SurrenderButton
                wait-for ReturnButton
                expect-texts-fit)");
    }
}

} // namespace
} // namespace Quorvex
