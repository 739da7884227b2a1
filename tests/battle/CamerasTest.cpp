/*
 * Drives the battle cameras through the same taps, drags and scrolls that a player makes, and
 * reads the result from the main camera and from the virtual camera that its brain has live. A
 * change of camera mode reaches the brain only when a frame runs, so the tests step or wait
 * between a switch and a check. The later tests cover flying a ship by hand and which main camera
 * serves when there are several.
 */
#include "battle/cameras/CameraManager.h"
#include "battle/cameras/CinematicCameraController.h"
#include "battle/cameras/FlightController.h"
#include "battle/cameras/LookAtCamera.h"
#include "core/display/MainCamera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"
#include "ships/Ship.h"
#include "ships/ShipAgent.h"
#include "ships/models/ShipModel.h"
#include "tests/support/BattleTest.h"

namespace Quorvex {
namespace {

using Engine::Object;
namespace Feed = Engine::InputFeed;

/// A progress battle that waits to be begun.
class CamerasTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Drive::StagedBattle::Launch(BattleSceneManager::TemplateOf<BattleFleetSceneManager>(), Unarmed(2), Unarmed(2));
        Play("wait-for BattleButton\n wait 2");
    }

    static CameraManager& Cameras() { return *CameraManager::Instance; }
    static Engine::Camera& Camera() { return *Engine::Camera::Main(); }
    // The camera that draws. During a blend it stands between two virtual cameras, so it can
    // differ from Live().
    static Engine::Transform& Eye() { return Camera().GetTransform(); }
    static Engine::CameraBrain& Brain() { return *Camera().GetObject().Get<Engine::CameraBrain>(); }
    static Engine::VirtualCamera& Live() { return *Brain().LiveCamera(); }
    static std::string LiveName() { return Live().GetObject().Name(); }
    // Measured from the origin of the live camera's parent, so it is the zoom only while the orbit
    // camera is live.
    static float OrbitDistance() { return glm::length(Live().GetTransform().LocalPosition()); }

    // The ship has to be selected before the button for full control is tapped, since that
    // selection decides which ship is flown.
    void Fly() {
        Play("tap BattleButton\n wait 0.2");
        Battle().SelectShip(&Own());
        Play("tap FullControlButton");
    }
};

TEST_F(CamerasTest, TheFirstViewKeepsEveryShipBetweenTheCardLists) {
    Play("tap BattleButton");
    // One has strayed from the battle space, and one is further off than the camera can back away.
    Own().GetTransform().SetPosition({0, Battlefield::Current()->Space().Max.y + 4, 0});
    Enemy().GetTransform().SetPosition({20, 0, 20});
    // The shapes are 16:9, 4:3 and 21:9; the camera gets five seconds after each change to find
    // its new place.
    for (const Vector2Int& size : {Vector2Int(1280, 720), Vector2Int(1024, 768), Vector2Int(1680, 720)}) {
        Game().Resize(size);
        Game().Wait(5);
        for (const Ship* ship : Ship::All()) {
            const Vector3 place = Camera().WorldToViewportPoint(ship->GetTransform().Position());
            // Allows 0.17 to 0.83 of the width, which leaves the sides to the lists, and 0.1 to
            // 0.9 of the height.
            EXPECT_NEAR(place.x, 0.5f, 0.33f) << size.x;
            EXPECT_NEAR(place.y, 0.5f, 0.4f) << size.x;
        }
    }
}

TEST_F(CamerasTest, TheOrbitZoomsWithinItsLimitsEvenWhenPaused) {
    Engine::Time::SetScale(0);
    // Far more scroll than the range holds, so the distance has to stop at its outer limit of 30;
    // the scroll at the end does the same for the inner limit of 1.
    Play("scroll 50%,20% -99");
    EXPECT_NEAR(OrbitDistance(), 30, 0.001f);

    const Vector2 middle = Vector2(Engine::Screen::Size()) * Vector2(0.5f, 0.75f);
    Feed::FingerDown(1, middle);
    Feed::FingerDown(2, middle + Vector2(50, 0));
    Game().Step(2);
    EXPECT_NEAR(OrbitDistance(), 30, 0.001f);
    // The fingers go from 50 to 150 pixels apart, and those 100 pixels take 5 off the distance.
    // Putting them down must not zoom by itself, as the check before this shows.
    Feed::FingerMove(2, middle + Vector2(150, 0));
    Game().Step(2);
    EXPECT_NEAR(OrbitDistance(), 25, 0.001f);
    // Without this both fingers would still be down during the scroll that follows.
    Feed::ReleaseAll();

    Engine::Time::SetScale(1);
    Play("wait 0.1\n scroll 50%,20% 99\n wait 1");
    EXPECT_NEAR(OrbitDistance(), 1, 0.001f);
}

TEST_F(CamerasTest, ADragTurnsTheOrbitWithoutTiltingItUnlessItIsOnAControl) {
    const Quaternion first = Eye().Rotation();
    // These presses begin on a control, so they must not turn the orbit. Three of them leave the
    // view where it was, which fits the cycle of three cameras in the switching test.
    Play("hold CameraButton 0.1\n tap CameraButton\n tap CameraButton\n wait 1");
    EXPECT_LT(Engine::Angle(Eye().Rotation(), first), 0.1f);

    Play("drag 40%,15% 60%,30%");
    const Quaternion turned = Eye().Rotation();
    EXPECT_GT(Engine::Angle(turned, first), 20);
    // The drag is diagonal, yet the right axis has to stay level: the view may not roll.
    EXPECT_NEAR(Eye().Right().y, 0, 0.001f);
    Play("wait 0.5");
    EXPECT_LT(Engine::Angle(Eye().Rotation(), turned), 0.1f);
}

TEST_F(CamerasTest, ATapSelectsTheShipUnderItAndTheOrbitChasesThat) {
    Play("tap 50%,12%");
    EXPECT_FALSE(Battle().CurrentSelectedShip);
    const Vector3 place = Camera().WorldToScreenPoint(Own().GetTransform().Position());
    // Screen points count y from the bottom and the tap counts it from the top, hence the
    // subtraction.
    Game().Tap(fmt::format("{:.0f},{:.0f}", place.x, static_cast<float>(Engine::Screen::Height()) - place.y));
    ASSERT_TRUE(Battle().CurrentSelectedShip);
    Game().Wait(6);
    const Vector3 toShip = Battle().CurrentSelectedShip->GetTransform().Position() - Eye().Position();
    EXPECT_LT(Engine::Angle(Eye().Forward(), toShip), 1);
}

TEST_F(CamerasTest, SwitchingCyclesAndTheFollowCameraKeepsToItsShipsTarget) {
    EXPECT_EQ(Cameras().SwichCamera(), "Follow");
    Game().Step();
    // Without a target the camera looks at the ship that it follows.
    EXPECT_EQ(Live().LookAt, &Own().GetTransform());
    EXPECT_FLOAT_EQ(Live().Body->CameraDistance, Own().ShipData->ModelCameraDistance * 2.5f);
    Own().Target = Battle().EnemyShips.back();
    Game().Step();
    EXPECT_EQ(Live().LookAt, &Battle().EnemyShips.back()->GetTransform());

    EXPECT_EQ(Cameras().SwichCamera(), "Cinematic");
    EXPECT_EQ(Cameras().SwichCamera(), "Orbital");
    Cameras().ActivateFlyFollow();
    // Leaving the fly camera by a switch gives a name outside the cycle, and the fly camera stays
    // live.
    EXPECT_EQ(Cameras().SwichCamera(), "Default");
    Game().Step();
    EXPECT_EQ(LiveName(), "FlyFollowCamera");
    EXPECT_EQ(Engine::VirtualCamera::All().size(), 1u);
}

TEST_F(CamerasTest, CinematicShotsAlternateAndOnlyTheFirstBlendsIn) {
    // So heavy a crowd leaves no ship a whole percent of the draw.
    for (Ship* ship : Ship::All()) {
        ship->ShipData->SizeClass = 200;
    }
    Cameras().ActivateCinematic();
    Game().Step();
    EXPECT_TRUE(Brain().IsBlending());
    for (int cut = 0; cut < 4; ++cut) {
        const std::string shot = LiveName();
        if (shot == "StaticShot") {
            // A static shot stands between 4 and 8 away from its ship.
            EXPECT_NEAR(glm::distance(Live().GetTransform().Position(), Live().LookAt->Position()), 6, 2.001f);
        }
        const float start = Engine::Time::Now();
        Game().WaitUntil([&] { return LiveName() != shot; }, "the next shot");
        // A static shot lasts 3.5 seconds and the others 6. The first is timed from one frame
        // after its start, which the tolerance covers.
        EXPECT_NEAR(Engine::Time::Now() - start, shot == "StaticShot" ? 3.5f : 6.0f, 0.1f);
        EXPECT_FALSE(Brain().IsBlending());
    }

    const std::string last = LiveName();
    // A ship that is made inactive leaves the list, so the front is a new one each time and the
    // loop ends.
    while (!Ship::All().empty()) {
        Ship::All().front()->GetObject().SetActive(false);
    }
    // Longer than the longest shot, so a cut would have come by now; with no ship to show, the
    // last shot stays.
    Game().Wait(7);
    EXPECT_EQ(LiveName(), last);
}

TEST_F(CamerasTest, TheZoomShotClosesInOnAShipFromAfar) {
    Cameras().ActivateCinematic();
    auto& cinematic = *PersonalUtility::FindComponentInScene<CinematicCameraController>();
    // Asks for this shot directly instead of waiting for it to come up among the others.
    cinematic.CameraSwich(std::make_shared<CinematicCameraController::CameraSwichAction>(
        1.0f, 9.0f, [&cinematic] { cinematic.ZoomCameraSetup(); }));
    Game().Wait(8);
    EXPECT_EQ(LiveName(), "ZoomShot");
    EXPECT_NEAR(glm::length(Eye().Position()), 50, 0.01f);
    EXPECT_LT(Engine::Angle(Eye().Forward(), Live().LookAt->Position() - Eye().Position()), 1);
    EXPECT_LT(Camera().FieldOfView, 20);
}

TEST_F(CamerasTest, TheJoystickFliesTheShipUntilItIsHandedBack) {
    Fly();
    Ship& ship = Own();
    // Out of everybody's way.
    Engine::Transform& hull = ship.GetTransform();
    hull.Translate({0, 6, 0});
    EXPECT_FALSE(ship.AutoBattle);
    const Vector3 ahead = hull.Forward();
    // One second's flight straight ahead. It has to be worked out before the wait, while the hull
    // is still at its start.
    const Vector3 expected = hull.Position() + ahead * ship.ShipAgent->MoveSpeedCalculated;
    // Cleared so that the check after the wait shows the ship finding a target by itself.
    ship.Target = nullptr;
    Game().Wait(1);
    EXPECT_LT(glm::distance(hull.Position(), expected), 0.1f);
    EXPECT_TRUE(ship.Target);

    Play("press Joystick\n move 50%,81%\n wait 0.6\n release");
    EXPECT_GT(Engine::Angle(ahead, hull.Forward()), 10);
    EXPECT_GT(glm::cross(ahead, hull.Forward()).y, 0);
    // Euler angles may come as 350 where -10 is meant; the remainder brings them into -180 to 180,
    // so that a bank to either side has its own sign.
    const auto roll = [&] { return std::remainder(ship.ShipModel->GetTransform().LocalEulerAngles().z, 360.0f); };
    EXPECT_LT(roll(), -10);
    const float climb = hull.Forward().y;
    Play("press Joystick\n move 11%,40%\n wait 0.3\n release");
    EXPECT_GT(hull.Forward().y, climb + 0.1f);

    Play("tap ExitFullControlButton\n wait 8\n wait-for CameraButton");
    EXPECT_TRUE(ship.AutoBattle);
    EXPECT_EQ(Cameras().GetCurrentCameraName(), "Orbital");
    EXPECT_NEAR(roll(), 0, 2);
}

TEST_F(CamerasTest, ADestroyedShipIsNotFlownOn) {
    Fly();
    Ship& ship = Own();
    ship.DestroyShip();
    Game().Step(3); // It is seen to finish its last step.
    // Taken only after the last step has finished, so any later movement would be the controls
    // still flying the wreck.
    const Vector3 place = ship.GetTransform().Position();
    Game().Wait(0.2f);
    EXPECT_FALSE(FlightController::Instance->Enabled);
    EXPECT_FALSE(ship.AutoBattle);
    EXPECT_EQ(ship.GetTransform().Position(), place);
    EXPECT_EQ(Cameras().GetCurrentCameraName(), "Orbital");
}

TEST_F(CamerasTest, TheLastMainCameraServesAndHandsOverWhenItIsDisabled) {
    const Engine::Transform& billboard = Object::Create("Billboard").Add<LookAtCamera>().GetTransform();
    Game().Step(2);
    EXPECT_LT(Engine::Angle(billboard.Forward(), -Eye().Forward()), 0.1f);

    const Engine::Ref<MainCamera> first = MainCamera::Instance;
    Object& other = Object::Create("Other");
    other.Add<Engine::Camera>();
    other.Add<MainCamera>();
    // A new object stands at the origin, so a zero position shows that the newest main camera has
    // taken over.
    EXPECT_EQ(MainCamera::Position(), Vector3());
    other.SetActive(false);
    EXPECT_EQ(MainCamera::Instance, first);
    first->SetEnabled(false);
    // No other main camera is active to hand over to, so the disabled one stays in place.
    EXPECT_EQ(MainCamera::Instance, first);
}

} // namespace
} // namespace Quorvex
