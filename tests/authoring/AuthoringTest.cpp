/*
 * Opens the authoring workshop inside a running game and checks what its benches put into the
 * scene. Most tests go through Open, which starts from an empty game and returns once the
 * workshop's scene has loaded, and then look up the components they need by type. Input comes from
 * scripts passed to Play, from simulated drags or from direct changes to transforms, and a step or
 * a wait has to pass before the effect is read. Log lines are gathered for the whole life of the
 * fixture, because two tests find their result there.
 */
#include "base/Log.h"
#include "data/GameDataManager.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "tests/support/GameTest.h"
#include "tools/authoring/components/ComponentConnectorHolder.h"
#include "tools/authoring/components/ComponentConnectorLine.h"
#include "tools/authoring/components/CustomLine.h"
#include "tools/authoring/components/NormalSmoothing.h"
#include "tools/authoring/components/PredictiveGunnary.h"
#include "tools/authoring/components/ShipDataApply_Editor.h"
#include "tools/authoring/components/ShipEquipperTest.h"
#include "tools/authoring/components/UIFieldsEditor.h"
#include "tools/authoring/workshop/Workshop.h"
#include "tools/drive/Sight.h"

#include <gmock/gmock.h>

namespace Quorvex::Authoring {
namespace {

class Authoring : public GameTest {
protected:
    // The workshop is taken by value so that a test can name just the settings it cares about. The
    // two steps after the scene has loaded give its objects frames to run in before a test looks
    // at them. An exception on the way reaches the caller, which the unknown hull test relies on.
    void Open(Workshop work) {
        StartEmpty();
        Workshop::Open(std::make_shared<Workshop>(std::move(work)));
        Game().WaitForScene(Workshop::SceneName);
        Game().Step(2);
    }

    template <class T>
    static std::vector<T*> All() {
        return PersonalUtility::FindComponentsInScene<T>();
    }

    template <class T>
    static T& The() {
        // With no such component in the scene, at(0) throws and fails the test, where an unchecked
        // index would be undefined behaviour.
        return *All<T>().at(0);
    }

    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_LT(glm::distance(actual, expected), 0.001f) << actual.x << ", " << actual.y << ", " << actual.z;
    }

    std::vector<std::string> Logged;

private:
    // Declared after Logged and therefore destroyed before it, so a line logged during teardown
    // cannot be appended to a vector that is already gone.
    Base::Log::Subscription _log{[this](Base::Log::Level, std::string_view line) { Logged.emplace_back(line); }};
};

TEST_F(Authoring, AHullGetsOneOverlayForEachSlot) {
    Open({.Hull = "Kestrel"});
    Play("tap ShowFields");
    const ShipData& hull = *GameDataManager::Instance->FindTemplate("Kestrel");
    const auto overlays = All<UI_ShipField>();
    // This has to stop the test on a mismatch, since the loop uses the overlay's index to read the
    // hull's fields.
    ASSERT_EQ(overlays.size(), hull.Fields.size());
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        const Vector3 slot = hull.Fields[i].LocalPosition;
        // Position and width are packed into one vector so that a single distance covers both. The
        // slot's x and z become the overlay's x and y.
        ExpectNear({overlays[i]->RTransform->AnchoredPosition(), overlays[i]->RTransform->Width()},
                   {slot.x, slot.z, hull.UIFieldSize});
        EXPECT_FALSE(overlays[i]->IsEnabled());
    }
}

TEST_F(Authoring, ADraggedOverlaySnapsTowardsZero) {
    Open({.Hull = "Dart"});
    const UI_ShipField& overlay = The<UI_ShipField>();
    const float width = overlay.RTransform->Width();
    // The drop point is chosen to tell the roundings apart on a grid of half a width. Rounding to
    // the nearest step would take 1.3 to 1.5, and rounding down would take -0.7 to -1.0, while
    // cutting towards zero gives 1.0 and -0.5.
    const Vector3 drop = Engine::Camera::Main()->WorldToViewportPoint(Vector3(1.3f, 0.0f, -0.7f) * width);
    // Viewport y grows upwards but the drag counts its percentage from the top, hence the
    // subtraction: a y of 0.25 becomes 75%.
    Game().Drag("WeaponSlot", fmt::format("{}%,{}%", drop.x * 100.0f, 100.0f - drop.y * 100.0f));
    ExpectNear(overlay.GetTransform().LocalPosition(), Vector3(1.0f, -0.5f, 0.0f) * width);
    Play("expect-text \"x 0.270\"\n tap 5%,95%");
    // A tap elsewhere must leave the dropped overlay where it snapped.
    ExpectNear(overlay.GetTransform().LocalPosition(), Vector3(1.0f, -0.5f, 0.0f) * width);
}

TEST_F(Authoring, NormalsAreSharedAtACubesCorner) {
    StartEmpty();
    const auto cube = [] {
        return &Engine::Object::Create("Cube").Add<Engine::MeshRenderer>(
            Engine::MeshBuilder().Box({}, Engine::Vector3(1)).Build());
    };
    const Engine::MeshRenderer* averaged = cube();
    const Engine::MeshRenderer* recalculated = cube();
    averaged->GetObject().Add<SmoothNormals>();
    recalculated->GetObject().Add<MeshNormalRecalculator>();
    Game().Step();
    // Six faces with four vertices each: the corners are not shared between faces, so three
    // vertices meet at each corner, each starting with its own face's normal.
    ASSERT_EQ(averaged->Mesh->Vertices().size(), 24U);
    for (const Engine::Vertex& vertex : averaged->Mesh->Vertices()) {
        // The plain mean of three perpendicular unit normals is not a unit vector. At the corner
        // where all coordinates are positive it is (1/3, 1/3, 1/3), with a length of about 0.58.
        ExpectNear(vertex.Normal, glm::sign(vertex.Position) / 3.0f);
    }
    // Here the result does have unit length, about 0.58 on each axis at that same corner.
    for (const Engine::Vertex& vertex : recalculated->Mesh->Vertices()) {
        ExpectNear(vertex.Normal, glm::normalize(vertex.Position));
    }
}

TEST_F(Authoring, LinksFollowTheirComponents) {
    Open({.Bench = Bench::Research});
    const auto& root = The<ComponentConnectorHolder>();
    EXPECT_EQ(root.GetObject().Name(), root.Data->Name);
    EXPECT_EQ(root.ComponentName->GetText(), root.Data->Name);
    const auto& link = The<ComponentConnectorLine>();
    root.GetTransform().SetPosition({1, 2, 3});
    Game().Step();
    // The first point has followed the moved root, while the second stays with the other
    // component.
    EXPECT_THAT(link.line->Points, testing::ElementsAre(Vector3(1, 2, 3), link.point2->Position()));
    root.GetObject().DestroyNow();
    Game().Step();
    // Once one end is destroyed, both points collapse to zero, so no line is left pointing at the
    // old place.
    EXPECT_THAT(link.line->Points, testing::ElementsAre(Vector3(0), Vector3(0)));
}

TEST_F(Authoring, TheShipOnTrialAttacksWithItsFit) {
    Open({.Bench = Bench::Trial, .Hull = "Dart", .Fit = {"Railgun", "Railgun"}});
    const Ship& ship = *The<ShipEquipperTest>().ship;
    // The ship exists before it is assembled, so its owner, components and targets are read after
    // this wait.
    Game().WaitUntil([&] { return ship.IsInitialized(); }, "the assembly");
    EXPECT_EQ(ship.Owner(), PersistentData::Instance->AllPlayerData->PlayerDataPublic);
    EXPECT_EQ(ship.Components().size(), 2U);
    const Ship& target = *ship.Targets.at(0);
    Game().WaitUntil([&] { return target.Health < target.StartHealth; }, "a hit");
}

TEST_F(Authoring, TheLedShotMeetsItsTarget) {
    Open({.Bench = Bench::Lead});
    // Transforming the unit forward vector gives the line's far end, so position, rotation and
    // length are checked together.
    ExpectNear(The<CustomLine>().GetTransform().TransformPoint(Engine::Axis::Forward), {10, 0, 6});
    const auto& gunnery = The<PredictiveGunnary>();
    // The second round shows that a shot can be fired again after the first one has met its
    // target.
    for (int shot = 0; shot < 2; ++shot) {
        Play("key Space");
        Game().WaitUntil(
            [&] { return glm::distance(gunnery.Bullet->Position(), gunnery.TargetObject->Position()) < 0.3f; },
            "the bullet to meet the target", 3.0f);
    }
    EXPECT_THAT(Logged, testing::Contains("32250"));
    ExpectNear(PredictiveGunnary::PredictiveGunnaryFunc(1, 2, {0, 0, 9}, {1, 0, 0}, {}), {});
    EXPECT_GT(PredictiveGunnary::PredictiveGunnaryFunc(1, 0.05f, {0, 0, 9}, {1, 0, 0}, {}).x, 0.3f);
}

TEST_F(Authoring, NamesAreLoggedAsJson) {
    // CR LF, a lone CR and a lone LF each end a name, and the blank line and the trailing break
    // add no empty entry. The quotes inside a name come out escaped in the JSON.
    Open({.Names = "Nova\r\n\r\nThe \"Owl\"\rVega\n"});
    EXPECT_THAT(Logged, testing::Contains(R"(["Nova","The \"Owl\"","Vega"])"));
}

TEST_F(Authoring, AnUnknownHullIsRefused) {
    EXPECT_THROW(Open({.Hull = "Teapot"}), std::runtime_error);
}

TEST_F(Authoring, EveryBenchOpensAndBrowses) {
    Open({});
    for (const std::string bench : {"Trial", "Research", "Normals", "Slots"}) {
        Play("tap " + bench + "Bench\n wait 0.5\n tap Previous\n wait 0.5\n expect-texts-fit");
    }
    // This bench is handled apart from the loop because its script taps Shoot instead of Previous.
    Play("tap LeadBench\n tap Shoot\n wait 0.5");
}

} // namespace
} // namespace Quorvex::Authoring
