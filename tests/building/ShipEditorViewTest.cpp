/*
 * Opens hulls in the ship editor, resizes the window or plays scripted gestures, and checks where
 * the camera, the slots and the component cards end up. Positions in the gesture scripts are
 * percentages of the screen, while the checks work in pixels, world units or camera size. Layout
 * and camera follow a change over later frames, so each test steps or waits before it measures.
 */
#include "building/ship/camera/CameraOrtoPerspSwich.h"
#include "building/ship/picker/ComponentCategoryUI.h"
#include "building/ship/picker/ComponentsPanel.h"
#include "core/framework/PersonalUtility.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"
#include "engine/ui/Ui.h"
#include "tests/support/ShipEditorTest.h"

namespace Quorvex {
namespace {

using Engine::Camera;
namespace Feed = Engine::InputFeed;

class ShipEditorView : public ShipEditorTest {
protected:
    // Looks from the root of the panel's hierarchy, so Stage need not lie below the panel itself.
    // The result is dereferenced unchecked, so the scene must have an object of that name.
    static Engine::RectTransform& StageRect() {
        return Engine::RectOf(*ComponentsPanel::Instance->GetObject().Root().FindDescendant("Stage"));
    }
    static Engine::Rect Stage() { return StageRect().ScreenRect(); }

    // Measures the hull and slots as they stand now, so call it once a resize has settled.
    static void ExpectFramed() {
        const Engine::Rect stage = Stage();
        // Scales the bounds to two opposite corners, a hair inside the box so that rounding at the
        // stage's edge cannot fail the test. A length of 10 gives points at -4.99 and 4.99.
        for (const float side : {-0.499f, 0.499f}) {
            const Vector3 corner = Shown().GetTransform().TransformPoint(Shown().ShipData->ModelBounds * side);
            EXPECT_TRUE(stage.Contains(Vector2(Camera::Main()->WorldToScreenPoint(corner))));
        }
        // Turns pixels into canvas units, which keeps the minimum slot width the same at every
        // window size: 108 pixels at a scale of 1.5 are 72 units.
        const float unit = StageRect().GetObject().GetInParents<Engine::Canvas>()->ScaleFactor();
        std::vector<Engine::Rect> earlier;
        for (const auto& overlay : Shown().uI_ShipFields) {
            const Engine::Rect slot = overlay->RTransform->ScreenRect();
            EXPECT_GE(slot.Size().x / unit, 72.0f);
            // Pulls both corners in by one pixel, so a slot flush with the stage's edge still
            // counts as inside.
            EXPECT_TRUE(stage.Contains(slot.Min + 1.0f) && stage.Contains(slot.Max - 1.0f));
            for (const Engine::Rect& other : earlier) {
                // Square slots of equal size are clear of each other once their centres lie more
                // than one width apart on either axis. At width 80, an offset of (90, 0) passes
                // and (60, 60) fails.
                const Vector2 apart = glm::abs(slot.Center() - other.Center());
                EXPECT_GT(std::max(apart.x, apart.y), slot.Size().x);
            }
            earlier.push_back(slot);
        }
    }
};

// With QUORVEX_PICTURES=folder it leaves a picture of each.
TEST_F(ShipEditorView, EveryHullIsFramedWholeWithItsSlotsApart) {
    for (const ShipDataHolder& hull : GameDataManager::Instance->ShipTemplates) {
        Edit(hull.Data.TemplateID);
        Editor().Button_TutorialAutoEquip();
        for (const Vector2Int& size : {Vector2Int(1280, 720), Vector2Int(1024, 768), Vector2Int(1680, 720)}) {
            // The three widths differ, so the width alone keeps the pictures of one hull apart.
            const std::string name = fmt::format("{}-{}", hull.Data.TemplateID, size.x);
            SCOPED_TRACE(name);
            Game().Resize(size);
            Game().Step(6);
            ExpectFramed();
            if (const char* folder = std::getenv("QUORVEX_PICTURES")) {
                Game().Shoot(fmt::format("{}/editor-{}.png", folder, name));
            }
        }
    }
}

TEST_F(ShipEditorView, ZoomsWithinItsLimitsAndPansWithThePointer) {
    Edit("Sovereign");
    const float framed = Camera::Main()->OrthographicSize;
    // The framed size is also the upper limit, so scrolling out must leave it exactly unchanged.
    Play("scroll 50%,14% -5");
    EXPECT_EQ(Camera::Main()->OrthographicSize, framed);
    Play("scroll 50%,14% 4");
    // Each scroll unit takes 0.25 off the size, so 4 units take off 1.0.
    EXPECT_EQ(Camera::Main()->OrthographicSize, framed - 1.0f);

    const Engine::RectTransform& slot = *Shown().uI_ShipFields.front()->RTransform;
    const Vector2 before = slot.ScreenRect().Center();
    Play("drag 50%,12% 55%,16%");
    // Script percentages grow downwards but screen y grows upwards, hence the minus sign. On a
    // 1280 by 720 screen the drag is (64, -28.8) pixels, and the slot must keep up with it to
    // within 2.
    const Vector2 expected = Vector2(Engine::Screen::Size()) * Vector2(0.05f, -0.04f);
    EXPECT_LT(glm::distance(slot.ScreenRect().Center() - before, expected), 2.0f);

    Play("scroll 50%,14% 50");
    EXPECT_EQ(Camera::Main()->OrthographicSize, 0.6f);
}

TEST_F(ShipEditorView, TheInterfaceAnswersAgainAfterAPanThatBecameAPinch) {
    Edit("Dart");
    const float framed = Camera::Main()->OrthographicSize;
    const Vector2 start = Stage().Min + 20.0f;
    Feed::FingerDown(0, start);
    // Lets the first finger act alone for a while, so the gesture is a pan before the second
    // finger joins.
    Game().Step(2);
    Feed::FingerDown(1, start + 50.0f);
    Game().Step();
    // The offset applies to both axes, so the fingers go from about 71 to 283 pixels apart, and
    // spreading them must zoom in.
    Feed::FingerMove(1, start + 200.0f);
    Game().Wait(0.4f);
    Feed::ReleaseAll();
    Game().Step(2);
    EXPECT_LT(Camera::Main()->OrthographicSize, framed);
    // The tap only leads to ToCategories if the gesture has let go of the pointer.
    Play("tap Missiles\n wait-for ToCategories");
}

TEST_F(ShipEditorView, ThePerspectiveViewSwingsRoundTheShipAndBack) {
    Edit("Kestrel");
    const Engine::Transform& eye = Camera::Main()->GetTransform();
    // A copy of the starting position, whereas eye is a reference that follows the camera as it
    // moves.
    const Vector3 above = eye.Position();
    Play("tap View\n wait 1.5");
    EXPECT_FALSE(Camera::Main()->Orthographic);
    EXPECT_GT(eye.Position().y, 0.0f);
    // The dot product is the depth of the world origin along the view direction. With a
    // ModelCameraDistance of 10 it must be 7.
    EXPECT_NEAR(glm::dot(-eye.Position(), eye.Forward()), 0.7f * Shown().ShipData->ModelCameraDistance, 0.01f);

    const Vector3 facing = eye.Forward();
    Play("drag 50%,45% 60%,40%");
    // A dot product of 0.99 is an angle of about 8 degrees, so the drag must turn the view by more
    // than that.
    EXPECT_LT(glm::dot(facing, eye.Forward()), 0.99f);
    EXPECT_NEAR(eye.Right().y, 0.0f, 0.001f) << "the horizon has tilted";
    const Vector3 swung = eye.Forward();
    CameraOrtoPerspSwich::Instance->Refresh();
    Game().Step(2);
    EXPECT_GT(glm::dot(swung, eye.Forward()), 0.9999f) << "a refresh has turned the view";

    Play("tap View\n wait 0.5\n tap EngineSlot\n wait-no-text Reactors");
    EXPECT_TRUE(Camera::Main()->Orthographic);
    EXPECT_LT(glm::distance(eye.Position(), above), 0.001f);
}

TEST_F(ShipEditorView, TheCategoriesStandInTheMiddleOfTheStripAndTheComponentsAtItsLeft) {
    Player().UnlockedResearchID = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110};
    Edit("Dart");
    for (const Vector2Int& size : {Vector2Int(1280, 720), Vector2Int(960, 720), Vector2Int(1680, 720)}) {
        SCOPED_TRACE(size.x);
        Game().Resize(size);
        Game().Step(6);
        const float width = static_cast<float>(size.x);
        // The categories for an empty slot, then all of them.
        for (const char* lines : {"tap UtilitySlot#1", "tap Armor\n wait 0.3\n tap ToCategories"}) {
            SCOPED_TRACE(lines);
            Play(fmt::format("{}\n wait 0.3", lines));
            // Starts inside out, with its left at the screen's right edge and its right at 0, so
            // the first card sets both. Only x is used afterwards.
            Engine::Rect strip{{width, 0.0f}, {0.0f, 0.0f}};
            for (const ComponentCategoryUI* card : PersonalUtility::FindComponentsInScene<ComponentCategoryUI>()) {
                const Engine::Rect place = Engine::RectOf(*card).ScreenRect();
                strip = {glm::min(strip.Min, place.Min), glm::max(strip.Max, place.Max)};
            }
            // Compares the left and right margins: on a width of 1280, cards from 340 to 940 leave
            // 340 on each side.
            EXPECT_NEAR(strip.Min.x, width - strip.Max.x, 1.0f);
        }

        Play("tap \"Ballistic Weapons\"\n wait 0.3");
        Engine::Object& back = *ComponentsPanel::Instance->GetObject().FindDescendant("ToCategories");
        // The limit grows with the window: 30 pixels at a width of 960, 40 at 1280.
        EXPECT_LT(Engine::RectOf(back).ScreenRect().Min.x, width / 32.0f);
        // Goes back to the categories, so the next window size starts from the same panel.
        Play("tap ToCategories\n wait 0.3");
    }
}

} // namespace
} // namespace Quorvex
